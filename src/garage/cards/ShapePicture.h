#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace gb {

class GridLayout;
class Image;
struct Grid;

/// A part's shape as a small grid of cells.
class ShapePicture : public Component {
public:
    static constexpr bool IS_RECTANGULAR = true;
    GB_FIELDS(gridInfoLayout, gridInfo);

    /// The shape's cells are white; its gaps keep their place, unseen.
    void SetData(const Grid& shape);

    Handle<GridLayout> gridInfoLayout;
    /// Row by row; enough for the largest shape.
    std::vector<Handle<Image>> gridInfo;
};

}  // namespace gb
