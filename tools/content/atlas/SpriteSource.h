#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace gb {

/// One sprite of an SVG file, ready to rasterise.
struct SpriteSource {
    std::string name;
    std::filesystem::path file;
    /// Plain SVG that refers to no other file.
    std::string svg;
    /// Width and height in canvas units.
    std::array<float, 2> size{};
    /// Nine-slice borders in canvas units: left, bottom, right, top.
    std::array<float, 4> border{};
    /// Texels for each canvas unit.
    float scale = 1;
};

/// The sprites that an SVG file draws: one for each <variant> in its <metadata>, or else one named after the file.
/// Variables, <use> of other files and data-shade are expanded as docs/content.md describes; paints come from
/// "../Shared/paints.xml". Throws with the name of the file at fault.
std::vector<SpriteSource> ReadSprites(const std::filesystem::path& file);

}  // namespace gb
