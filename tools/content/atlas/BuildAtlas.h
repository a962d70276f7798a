#pragma once

#include <filesystem>

namespace gb {

/// Rasterises the sprites of every SVG file in the folder with rsvg-convert and packs them (see PackAtlas).
/// Throws with the name of the file at fault.
void BuildAtlas(const std::filesystem::path& sourceFolder, const std::filesystem::path& outputStem);

}  // namespace gb
