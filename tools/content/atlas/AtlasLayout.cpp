/*
 * Tries sheet widths from 32 to 4096 texels, fills each greedily and keeps the layout of least
 * area. Cells go in tallest first, so the strip left beside a cell is tall enough for those that
 * follow. The tried width is only a bound: the sheet's size comes from the cells placed.
 */
#include "content/atlas/AtlasLayout.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/common.hpp>

namespace gb {
namespace {

constexpr int WIDTH_STEP = 32;

struct Space {
    glm::ivec2 corner;
    glm::ivec2 size;
};

/// Puts each cell in the least tall free space that holds it, and keeps what is left beside and below it.
std::optional<AtlasLayout> LayOutInWidth(const std::vector<glm::ivec2>& cells, const std::vector<size_t>& order,
                                         int width) {
    AtlasLayout layout{.corners = std::vector<glm::ivec2>(cells.size())};
    std::vector<Space> spaces{{{0, 0}, {width, MAX_ATLAS_SIDE}}};
    for (const size_t index : order) {
        const glm::ivec2 cell = cells[index];
        // Sorted by height, so the first space that fits is the least tall.
        std::ranges::sort(spaces, {}, [](const Space& space) { return space.size.y; });
        const auto found = std::ranges::find_if(
            spaces, [&](const Space& space) { return space.size.x >= cell.x && space.size.y >= cell.y; });
        if (found == spaces.end()) {
            return std::nullopt;
        }
        // Copied out, as the next statement overwrites the space. A 40 x 20 cell in a 100 x 4096
        // space at (0, 0) leaves 60 x 20 at (40, 0) and 100 x 4076 at (0, 20).
        const auto [corner, size] = *found;
        *found = {{corner.x + cell.x, corner.y}, {size.x - cell.x, cell.y}};
        spaces.push_back({{corner.x, corner.y + cell.y}, {size.x, size.y - cell.y}});
        layout.corners[index] = corner;
        layout.size = glm::max(layout.size, corner + cell);
    }
    return layout;
}

int Area(const AtlasLayout& layout) {
    return layout.size.x * layout.size.y;
}

}  // namespace

AtlasLayout LayOutCells(const std::vector<glm::ivec2>& cells) {
    std::vector<size_t> tallestFirst(cells.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), size_t{0});
    std::ranges::sort(tallestFirst, std::greater{}, [&](size_t index) { return cells[index].y; });

    std::optional<AtlasLayout> best;
    for (int width = WIDTH_STEP; width <= MAX_ATLAS_SIDE; width += WIDTH_STEP) {
        std::optional<AtlasLayout> layout = LayOutInWidth(cells, tallestFirst, width);
        // On equal areas the narrower bound, tried earlier, stays.
        if (layout && (!best || Area(*layout) < Area(*best))) {
            best = std::move(layout);
        }
    }
    if (!best) {
        throw std::runtime_error(fmt::format("The sprites do not fit in {0} x {0} texels.", MAX_ATLAS_SIDE));
    }
    return *best;
}

}  // namespace gb
