/*
 * Carries a part from pick-up to drop. OnBeginDragPart sets up the floating shape, OnDragPart
 * moves it and picks the cell under its anchor, and OnEndDragPart fits the part or leaves it where
 * it is. The part stays in the inventory until PutPartToSlot, and LiftPart moves a fitted one
 * there first, so a failed drop has nothing to undo. The isDragging flag makes the move and end
 * handlers do nothing unless a drag has begun.
 */
#include <algorithm>
#include <utility>

#include "app/GameManager.h"
#include "app/assets/AssetManager.h"
#include "app/audio/SoundManager.h"
#include "app/audio/Sounds.h"
#include "app/copy/CopyEnum.h"
#include "app/copy/CopyText.h"
#include "app/db/DBManager.h"
#include "app/db/DBRecords.h"
#include "app/ui/UIManager.h"
#include "battle/bots/BotData.h"
#include "battle/bots/Grid.h"
#include "battle/robot/BotManager.h"
#include "battle/skills/SkillType.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "garage/build/BotCustomizationGrid.h"
#include "garage/build/BotPartImageModel.h"
#include "garage/build/BuildView.h"
#include "garage/build/GarageGesture.h"
#include "garage/build/StatsPanel.h"
#include "garage/cards/InformationView.h"
#include "garage/home/GaragePopup.h"
#include "garage/inventory/Inventories.h"
#include "garage/inventory/InventoryManager.h"
#include "garage/inventory/InventoryView.h"
#include "garage/inventory/ItemView.h"
#include "garage/inventory/PartType.h"

namespace gb {

namespace {

/// Pixels above the finger, which would otherwise hide the part.
constexpr float LIFT = 200;
constexpr float TINT_SECONDS = 0.5f;

}  // namespace

void BuildView::OnBeginDragPart(const PartsDB& dragged) {
    isDragging = true;
    // Drops what is left of the previous drag's tint timer, which would otherwise run on into this
    // one.
    imageModelResetDelay = 0;
    // Must come before the shape is chosen, as it may switch sides and so change
    // isShowingLeftSide, which decides on mirroring.
    AdjustSide(dragged);
    gameManager->soundManager->PlaySFX(SFX::UI_drag);
    draggedPart = &dragged;
    draggedPartGrid = isShowingLeftSide ? BotManager::FlipGrid(dragged.grid) : dragged.grid;
    imageModel->SetData(draggedPartGrid);
    imageModel->image->sprite = gameManager->asset->GetPartIcon(dragged);
    imageModel->Object()->SetPosition(Vec3(Input::PointerPosition() + Vec2(0, LIFT), 0));
    SetDragLook(true);
    // Has to follow SetData and the side switch: the anchor is one of the shape's own cells, and
    // which one depends on the side.
    raycastSource = FindAnchor();
    Layout::ApplyAll();
}

// Holds the part itself: putting it away may drop the caller's hold on it, and it is read afterwards.
void BuildView::LiftPart(std::shared_ptr<BotPartInUse> part) {  // NOLINT(performance-unnecessary-value-param)
    if (informationView->isShowing) informationView->HidePartInfo();
    // This also frees the cells the part covered and recounts the skills, so the part can go back
    // to its old place and its own skill does not count against the limit. The list is refreshed
    // only when the drag ends.
    isListStale = PutPartToInventory(part);
    OnBeginDragPart(gameManager->db->GetPartsDb(part->id));
}

void BuildView::SetDragLook(bool isOn) {
    SetActiveSlotPlacementMode(isOn);
    // Keeps the inventory list from scrolling while a part is being dragged.
    garagePopup->inventoryView->scrollArea->interactable = !isOn;
    imageModel->Object()->SetActive(isOn);
    informationView->itemView->itemIcon->SetAlpha(isOn ? 0.5f : 1);
    imageBotView->SetAlpha(isOn ? 0.3f : 1);
}

/// The corner that lies on the lowest-numbered cell, be it a gap in the shape; on the back, cells run right to left.
SceneObject* BuildView::FindAnchor() const {
    // For a shape 3 wide this is cell 2 on the back, the right end of its top row, and cell 0
    // elsewhere.
    return imageModel->gridInfo.at(currentType == PartType::Back ? draggedPartGrid.col - 1 : 0)->Object();
}

void BuildView::OnDragPart() {
    if (!isDragging) return;
    imageModel->Object()->SetPosition(Vec3(Input::PointerPosition() + Vec2(0, LIFT), 0));
    // Here selectedSlot is still the cell picked by the previous call. While there is one the
    // timer is refilled, and once the shape has left the grid it runs down and SetData redraws the
    // shape plain.
    if (selectedSlot) {
        imageModelResetDelay = TINT_SECONDS;
    } else if (imageModelResetDelay > 0) {
        imageModelResetDelay -= Time::Delta();
        if (imageModelResetDelay <= 0) imageModel->SetData(draggedPartGrid);
    }

    // The anchor cell of the shape is tested, not the finger, which is well below it.
    const Vec2 anchor = raycastSource->Position();
    const auto& cells = FindSide(currentType)->cells;
    const auto hit =
        std::ranges::find_if(cells, [&](const auto& cell) { return cell->Rect().ContainsWorldPoint(anchor); });
    SelectSlot(hit == cells.end() ? nullptr : hit->Get());
}

void BuildView::SelectSlot(BotCustomizationGrid* cell) {
    if (cell == selectedSlot.Get()) return;
    selectedSlot = cell;
    // Clears the previous preview from the cells before a new one is painted. When no cell is
    // picked, the shape itself keeps its tint until the timer in OnDragPart runs out.
    RefreshSlotColor(*FindSide(currentType));
    if (cell) ShowColorIndicator();
}

/// Where the dragged shape starts. The preview and the drop both ask here, so that they agree.
int BuildView::DropIndex() {
    // Needs a picked cell, so callers make sure that selectedSlot is set first.
    return BotManager::AdjustGridIndex(selectedSlot->gridId, FindSide(currentType)->gridData, draggedPartGrid);
}

void BuildView::ShowColorIndicator() {
    const Side& side = *FindSide(currentType);
    const Grid& taken = side.gridData;
    const Grid& shape = draggedPartGrid;
    const int top = DropIndex() / taken.col;
    const int left = DropIndex() % taken.col;
    // On a grid 4 wide, index 6 is row 1, column 2. A shape 3 wide would end at column 5 there,
    // past the edge, so the whole shape shows as blocked.
    const bool isOffGrid = top + shape.row > taken.row || left + shape.col > taken.col;
    for (int j = 0; j < std::ssize(shape.value); ++j) {
        if (!shape.value[j]) continue;
        const int row = top + j / shape.col;
        const int column = left + j % shape.col;
        // isOffGrid is tested first so that taken is not read outside the grid, or in the next row
        // by a column past the edge.
        const Color color = isOffGrid || taken.value[row * taken.col + column] ? blockedColor : fitsColor;
        imageModel->gridInfo.at(j)->color = color;
        // A shape that hangs over the edge may still cover some cells, so each is checked by
        // itself before it is tinted.
        if (row < taken.row && column < taken.col) side.cells.at(row * taken.col + column)->SetColor(color);
    }
}

// Shows a message when the skill limit is the obstacle, so it is meant for the drop and not for
// the preview. The other refusals return false without one.
bool BuildView::IsSlotAvailable(int slotIndex) {
    if (draggedPart->skill != SkillType::None && statsPanel->IsFullOfSkills()) {
        gameManager->ui->ShowFloatingText(CopyText(CopyEnum::FLOATINGTXT_SKILLEDPART_MAX), Vec2(0), &Rect(), 100, 65,
                                          0);
        return false;
    }
    return PlacementOn(draggedPart->placement) == PlacementOn(currentType) &&
           BotManager::CanFillGrid(slotIndex, draggedPartGrid, FindSide(currentType)->gridData);
}

void BuildView::OnEndDragPart() {
    // Clearing the flag here makes a second call harmless, and lets SetDragLook below give the
    // empty cells their normal colour.
    if (!std::exchange(isDragging, false)) return;
    InventoryView& list = *garagePopup->inventoryView;
    SetDragLook(false);
    list.TurnOffItemViewEffects();
    const bool fits = selectedSlot && IsSlotAvailable(DropIndex());
    if (fits) {
        gameManager->soundManager->PlaySFX(draggedPart->skill != SkillType::None ? SFX::partequipskill
                                                                                 : SFX::partequip);
        PutPartToSlot(DropIndex());
        list.selectedItem = nullptr;
    } else {
        gameManager->soundManager->PlaySFX(SFX::UI_fail);
    }
    // Comes after the fitting, which sets the flag too. A lifted part that was dropped elsewhere
    // also gets here, as LiftPart has already put it in the inventory.
    if (std::exchange(isListStale, false)) list.ChangePlacementTab(currentType);
    draggedPart = nullptr;
    // Cleared last, since the checks and the fitting above read it. SelectSlot then treats the
    // first cell of the next drag as a new one.
    selectedSlot = nullptr;
}

void BuildView::PutPartToSlot(int slotIndex) {
    // On the bottom, every column but the first counts as left: with 2 columns, slot 3 is in
    // column 1 and is left, slot 2 is in column 0 and is not.
    const bool isOnLeftOfBottom =
        currentType == PartType::Bottom && slotIndex % FindSide(currentType)->gridData.col > 0;
    gameManager->inventory->RemoveGarageItem(GarageInventoryType::Part, draggedPart->partsId, 1);
    // On the left flank the saved slot is the column where the mirrored shape ends: 2 wide and
    // dropped at slot 2, it is saved as 3. The part must go at the end of the list, because the
    // stats panel takes the last one as newly fitted.
    CurrentBot().botParts.push_back(std::make_shared<BotPartInUse>(BotPartInUse{
        .id = draggedPart->partsId,
        .placement = PlacementOn(draggedPart->placement),
        .isLeftSide = isShowingLeftSide || isOnLeftOfBottom,
        .slotIndex = isShowingLeftSide ? slotIndex + draggedPartGrid.col - 1 : slotIndex,
    }));
    isListStale = true;
    RefreshParts(true);
}

// Takes its own hold on the part, which the erase below may drop the last other hold on.
bool BuildView::PutPartToInventory(std::shared_ptr<BotPartInUse> part) {  // NOLINT(performance-unnecessary-value-param)
    // Compares pointers, so of two equal parts on a robot only this one goes. Stopping when
    // nothing was erased keeps the inventory from gaining a part that the robot did not have.
    if (std::erase(CurrentBot().botParts, part) == 0) return false;
    gameManager->inventory->AddToInventory(GarageInventoryType::Part, part->id, 1, false);
    RefreshParts(false);
    return true;
}

}  // namespace gb
