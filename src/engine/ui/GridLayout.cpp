/*
 * Arranges a group's children in equal cells: Shape turns their number into columns and rows, and
 * both the measured extent and the placing follow from it.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>

#include "engine/scene/ComponentType.h"

namespace gb {

GB_COMPONENT(GridLayout);

glm::ivec2 GridLayout::Shape(int count) const {
    if (GrowsSideways()) return {(count + rows - 1) / rows, std::min(rows, count)};
    // The 0.01 keeps rounding from losing a column that just fits: 320 wide with cells of 100 and
    // spacing 10 gives 330.01 / 110, so 3.
    const float fitting = (InnerSize().x + spacing.x + 0.01f) / std::max(cellSize.x + spacing.x, 1.0f);
    const int across = columns > 0 ? columns : std::max(static_cast<int>(fitting), 1);
    return {across, (count + across - 1) / across};
}

Vec2 GridLayout::ContentExtent() {
    // With no children the height would come to minus one spacing, hence the floor.
    return glm::max(Vec2(Shape(static_cast<int>(LayoutChildren().size()))) * (cellSize + spacing) - spacing, 0.0f);
}

void GridLayout::Apply() {
    const Vec2 corner = AlignedCorner(ContentExtent());
    const std::span cells = LayoutChildren();
    const int count = static_cast<int>(cells.size());
    const glm::ivec2 shape = Shape(count);
    for (int i = 0; i < count; ++i) {
        glm::ivec2 cell = GrowsSideways() ? glm::ivec2(i / shape.y, i % shape.y) : glm::ivec2(i % shape.x, i / shape.x);
        if (startCorner == GridCorner::TopRight) cell.x = shape.x - 1 - cell.x;
        Place(*cells[i], corner + Vec2(cell) * (cellSize + spacing), cellSize);
    }
}

}  // namespace gb
