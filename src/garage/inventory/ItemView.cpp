/*
 * Draws one part or blueprint as a tile and turns presses on it into a selection or a drag. Init
 * and then SetItem must run before a tile that is not empty is used, since clicks and drags read
 * the stored part. A press makes the tile the list's `hoverItem`, and from then on the list's
 * update drives DoUpdate, which watches the pointer and hands a drag to the build view. A click
 * toggles the list's single selection instead.
 */
#include "garage/inventory/ItemView.h"

#include <algorithm>

#include "app/GameManager.h"
#include "app/assets/AssetManager.h"
#include "app/audio/SoundManager.h"
#include "app/audio/Sounds.h"
#include "app/db/DBManager.h"
#include "app/db/DBRecords.h"
#include "battle/skills/SkillType.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Text.h"
#include "garage/build/BuildView.h"
#include "garage/build/GarageGesture.h"
#include "garage/home/GaragePopup.h"
#include "garage/inventory/Inventories.h"
#include "garage/inventory/InventoryManager.h"
#include "garage/inventory/InventoryView.h"
#include "garage/inventory/PartType.h"

namespace gb {

GB_COMPONENT(ItemView);

namespace {

/// Pixels up or down. Sideways is left to the scroll view.
constexpr float DRAG_DISTANCE = 150;

}  // namespace

void ItemView::Init(GameManager& inGameManager, GaragePopup& inGaragePopup) {
    gameManager = &inGameManager;
    garagePopup = &inGaragePopup;
}

// Keeps the address of `part`, so the record must outlive the tile's use of it. The name, amount,
// skill icon and placement are optional, and a tile laid out without them skips them.
void ItemView::SetItem(const PartsDB& part, const std::string& amount, GarageInventoryType type, bool inIsEquipped) {
    AssetManager& asset = *gameManager->asset;
    const bool isBlueprint = type == GarageInventoryType::Blueprint;
    inventoryType = type;
    partsDB = &part;
    isEquipped = inIsEquipped;
    // The sprite's name is built from the rarity enumerator in lower case, so renaming an
    // enumerator changes which sprite is looked up.
    plate->sprite = asset.GetUiFromAtlas(isBlueprint ? "blueprint_tile" : "tile_" + ToLower(EnumName(part.rarity)));
    itemIcon->sprite = isBlueprint ? asset.GetBlueprintIcon(part) : asset.GetPartIcon(part);
    if (textName) textName->text = part.partsName;
    if (textAmount) textAmount->text = amount;
    if (skillIconImage) {
        skillIconImage->Object()->SetActive(part.skill != SkillType::None);
        skillIconImage->sprite = asset.GetSkillIcon(part.partsName);
    }
    if (rootPlacement) {
        rootPlacement->SetActive(isBlueprint && part.placement != PartType::Body);
        textPlacement->text = gameManager->db->GetItemSlotCopy(part);
    }
}

void ItemView::ShowOutline(bool show) {
    if (rootOutlineEffect) rootOutlineEffect->SetActive(show);
}

void ItemView::OnPointerDown(const PointerEvent& event) {
    if (!interactable || isEmpty) return;
    isTouched = true;
    touchPosition = event.position;
    garagePopup->inventoryView->hoverItem = this;
}

// The empty tile has to return before ToggleSelection, which reads the stored part. Clicks are
// ignored during a drag, so that letting go of a part does not also select its tile.
void ItemView::OnPointerClick(const PointerEvent&) {
    if (!interactable || isInfo || garagePopup->buildView->isDragging) return;
    if (isEmpty) return garagePopup->inventoryView->ShowTooltip(Rect());
    gameManager->soundManager->PlaySFX(SFX::UI_buttonClick);
    ToggleSelection();
    garagePopup->inventoryView->HideTooltip();
}

// Compares tiles and not parts, so two copies of one part are chosen separately. All outlines go
// off first: a second tap on the same tile ends there with none, and any other tap lights just the
// new one.
void ItemView::ToggleSelection() {
    InventoryView& list = *garagePopup->inventoryView;
    list.TurnOffItemViewEffects();
    if (list.selectedItem == this) {
        list.selectedItem = nullptr;
        return list.HideInformation();
    }
    list.selectedItem = this;
    ShowOutline(true);
    if (inventoryType == GarageInventoryType::Part) garagePopup->buildView->AdjustSide(*partsDB);
    list.UpdateInformation(*partsDB);
}

void ItemView::DoUpdate() {
    if (!isTouched) return;
    // The frame of the release still runs the rest, because the drag has to be moved a last time
    // and then ended below. Returning here at once would leave it open.
    isTouched = Input::IsPointerHeld();
    if (inventoryType != GarageInventoryType::Part || isEquipped) return;
    BuildView& editor = *garagePopup->buildView;
    if (editor.isDragging) {
        editor.OnDragPart();
        if (!isTouched) editor.OnEndDragPart();
    } else if (isTouched && garagePopup->StateCorrect() &&
               std::abs(Input::PointerPosition().y - touchPosition.y) > DRAG_DISTANCE) {
        // The card's tile may still show a part whose last copy has just been fitted.
        const auto held = gameManager->inventory->GetInventoryAnyPartType(inventoryType);
        // `held` is a copy of the list, taken only once the pointer has moved far enough. For a
        // press at 400 that means above 550 or below 250.
        const auto entry = std::ranges::find(held, partsDB->partsId, &GarageInventoryData::id);
        if (entry != held.end() && entry->count > 0) editor.OnBeginDragPart(*partsDB);
    }
}

}  // namespace gb
