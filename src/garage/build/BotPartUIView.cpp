/*
 * Passes a tile's drag on to the build view, which moves the part's picture and decides on the
 * drop. During the drag the tile hangs under the drag zone and lets the pointer through. Init must
 * come first, since the drag handlers use the view and record it stores.
 */
#include "garage/build/BotPartUIView.h"

#include "app/GameManager.h"
#include "app/db/DBManager.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerHandler.h"
#include "garage/build/BuildView.h"

namespace gb {

GB_COMPONENT(BotPartUIView);

void BotPartUIView::Init(GameManager& gameManager, BuildView& inBuildView, const std::string& id) {
    buildView = &inBuildView;
    partsDB = &gameManager.db->GetPartsDb(id);
}

void BotPartUIView::OnBeginDrag(const PointerEvent&) {
    Object()->SetParent(buildView->dragZone);
    canvasGroup->blocksPointer = false;
    buildView->OnBeginDragPart(*partsDB);
}

void BotPartUIView::OnDrag(const PointerEvent&) {
    buildView->OnDragPart();
}

void BotPartUIView::OnEndDrag(const PointerEvent&) {
    buildView->OnEndDragPart();
    canvasGroup->blocksPointer = true;
}

}  // namespace gb
