/*
 * Passes clicks and drags on a grid cell to the build view, and tints the cell's image. Init must
 * come first, since the other calls use the view.
 */
#include "garage/build/BotCustomizationGrid.h"

#include "battle/bots/BotData.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "garage/build/BuildView.h"

namespace gb {

GB_COMPONENT(BotCustomizationGrid);

void BotCustomizationGrid::Init(BuildView& inBuildView, int inGridId) {
    buildView = &inBuildView;
    gridId = inGridId;
}

void BotCustomizationGrid::SetColor(Color color) {
    gridImage->color = color;
    // The new colour brings its own alpha, so the mode's alpha is applied again.
    SetPlacementMode(placementMode);
}

void BotCustomizationGrid::SetPlacementMode(bool enable) {
    placementMode = enable;
    gridImage->SetAlpha(enable ? 1 : buildView->emptySlotColor.a);
}

void BotCustomizationGrid::OnPointerClick(const PointerEvent&) {
    if (!placementMode && currentPart) buildView->OnClickPart(currentPart);
}

bool BotCustomizationGrid::TakesDrags() const {
    // A drag under way stays with this cell, even if placement mode starts or the part leaves it.
    return isDraggingThis || (!placementMode && currentPart && !currentPart->isFixedPart);
}

void BotCustomizationGrid::OnBeginDrag(const PointerEvent&) {
    // Set before the lift, so TakesDrags already holds while the view reacts.
    isDraggingThis = true;
    buildView->LiftPart(currentPart);
}

void BotCustomizationGrid::OnDrag(const PointerEvent&) {
    buildView->OnDragPart();
}

void BotCustomizationGrid::OnEndDrag(const PointerEvent&) {
    isDraggingThis = false;
    buildView->OnEndDragPart();
}

}  // namespace gb
