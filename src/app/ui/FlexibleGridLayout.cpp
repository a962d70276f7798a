/*
 * Lays out children in equal cells. Apply first has CountRowsAndColumns settle the grid, then
 * sizes the cells and places them by index.
 */
#include "app/ui/FlexibleGridLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentType.h"

namespace gb {

GB_COMPONENT(OrvelAssetSerializer_FlexibleGridLayout);

void OrvelAssetSerializer_FlexibleGridLayout::CountRowsAndColumns() {
    using enum FitType;
    const int count = Object()->ChildCount();
    if (fitType == Uniform || fitType == Width || fitType == Height) {
        fitX = fitY = true;
        // Five children give 3 by 3; Width then cuts the rows to 2, and Height the columns.
        rows = columns = static_cast<int>(std::ceil(std::sqrt(count)));
    }
    // Rounds up, so a part-filled line counts. A length of 0 gives 0, which Apply treats as an
    // empty grid.
    const auto linesOf = [count](int length) { return length > 0 ? (count + length - 1) / length : 0; };
    if (fitType == Width || fitType == FixedColumns) rows = linesOf(columns);
    if (fitType == Height || fitType == FixedRows) columns = linesOf(rows);
}

void OrvelAssetSerializer_FlexibleGridLayout::Apply() {
    CountRowsAndColumns();
    const std::span<RectTransform* const> cells = LayoutChildren();
    if (cells.empty() || rows < 1 || columns < 1) {
        cellSize = Vec2(0);
        return;
    }
    const Vec2 lines(columns, rows);
    // Three columns have two gaps: 320 wide with spacing 10 gives (320 - 20) / 3 = 100.
    const Vec2 fitted = (InnerSize() - spacing * (lines - 1.0f)) / lines;
    if (fitX) cellSize.x = fitted.x;
    if (fitY) cellSize.y = fitted.y;
    for (int i = 0; i < std::ssize(cells); ++i) {
        const Vec2 place(i % columns, i / columns);
        Place(*cells[i], Vec2(padding.left, padding.top) + place * (cellSize + spacing), cellSize);
    }
}

}  // namespace gb
