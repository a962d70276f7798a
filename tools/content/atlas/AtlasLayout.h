#pragma once

#include <vector>

#include <glm/vec2.hpp>

namespace gb {

constexpr int MAX_ATLAS_SIDE = 4096;

struct AtlasLayout {
    glm::ivec2 size{};
    /// The top left corner of each cell, in the order given.
    std::vector<glm::ivec2> corners;
};

/// Lays cells out without overlap on the smallest sheet that it finds. Corners and the sheet's sides are sums of the
/// cells' sides, so they keep any alignment that those share. Throws when they need more than MAX_ATLAS_SIDE.
AtlasLayout LayOutCells(const std::vector<glm::ivec2>& cells);

}  // namespace gb
