#pragma once

#include "engine/ui/LayoutGroup.h"

namespace gb {

/// One row or one column of children, each of its own size.
class ListLayout : public LayoutGroup {
public:
    GB_DERIVED_FIELDS(LayoutGroup, axis, spacing, stretch, share);

    Axis axis = Axis::Vertical;
    float spacing = 0;
    /// Makes the children as wide as the column, or as high as the row.
    bool stretch = false;
    /// Divides the list's length equally among the children.
    bool share = false;

protected:
    void Apply() override;
    Vec2 ContentExtent() override;
};

}  // namespace gb
