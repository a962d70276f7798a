/*
 * Draws a part's grid by giving the layout its column count and colouring a fixed pool of cells.
 */
#include "garage/cards/ShapePicture.h"

#include "battle/bots/Grid.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"

namespace gb {

GB_COMPONENT(ShapePicture);

void ShapePicture::SetData(const Grid& shape) {
    gridInfoLayout->columns = shape.col;
    for (size_t i = 0; i < gridInfo.size(); ++i) {
        // Cells past the shape's end are switched off and never index its values.
        const bool isUsed = i < shape.value.size();
        gridInfo[i]->Object()->SetActive(isUsed);
        gridInfo[i]->color = isUsed && shape.value[i] ? WHITE : CLEAR;
    }
}

}  // namespace gb
