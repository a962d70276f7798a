#pragma once

#include "engine/core/Enum.h"
#include "engine/ui/LayoutGroup.h"

namespace gb {

/// A grid, filled row by row from the top left, whose cells may stretch to fill its rectangle. The first three fit
/// types aim for a square of all its children, active or not.
class OrvelAssetSerializer_FlexibleGridLayout : public LayoutGroup {
public:
    GB_NESTED_ENUM(FitType, Uniform, Width, Height, FixedRows, FixedColumns);
    GB_DERIVED_FIELDS(LayoutGroup, fitType, rows, columns, spacing, fitX, fitY, cellSize);

    FitType fitType = FitType::Uniform;
    int rows = 1;
    int columns = 1;
    Vec2 spacing;
    bool fitX = false;
    bool fitY = false;
    Vec2 cellSize;

private:
    void Apply() override;
    void CountRowsAndColumns();
};

}  // namespace gb
