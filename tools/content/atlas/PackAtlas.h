#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

namespace gb {

struct AtlasSprite {
    std::string name;
    /// Straight alpha.
    Bitmap image;
    /// Width and height in canvas units.
    std::array<float, 2> size{};
    /// Nine-slice borders in canvas units: left, bottom, right, top.
    std::array<float, 4> border{};
};

/// Writes <outputStem>.png and <outputStem>.json, which gives each name its "rect" (x, y, width, height in texels
/// from the top left), "size" and "border". Equal images share a rect. Each is padded with its own edge, and its
/// colours run on under its transparent texels, so that filtering shows no fringe down to the quarter-size mipmap.
/// Throws when two sprites have one name or they do not fit.
void PackAtlas(const std::vector<AtlasSprite>& sprites, const std::filesystem::path& outputStem);

}  // namespace gb
