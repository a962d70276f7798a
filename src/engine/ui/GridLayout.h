#pragma once

#include "engine/ui/LayoutGroup.h"

namespace gb {

GB_ENUM(GridCorner, TopLeft, TopRight);

/// Equal cells, filled row by row.
class GridLayout : public LayoutGroup {
public:
    GB_DERIVED_FIELDS(LayoutGroup, cellSize, spacing, columns, rows, startCorner);

    Vec2 cellSize{100};
    Vec2 spacing;
    /// 0 is as many as fit the width.
    int columns = 0;
    /// When set in place of `columns`, the grid is filled column by column and grows sideways.
    int rows = 0;
    GridCorner startCorner = GridCorner::TopLeft;

protected:
    void Apply() override;
    Vec2 ContentExtent() override;

private:
    bool GrowsSideways() const { return columns <= 0 && rows > 0; }
    /// The columns and rows that so many children take.
    glm::ivec2 Shape(int count) const;
};

}  // namespace gb
