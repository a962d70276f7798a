/*
 * Lists held parts or blueprints as tiles and passes the chosen one to the information view of the
 * matching tab. A tap on a placement tab goes through ChangePlacementTab to ShowList, which
 * refills a pool of reused tiles from the inventory, then updates captions, marks and scroll
 * position. `inventoryType` and `currentPartType` are the shared state: they must be set before
 * RefreshTabs, which draws from them. Taps on tiles arrive from ItemView, which changes
 * `selectedItem` and `hoverItem` here. DoInit must come before any of this.
 */
#include "garage/inventory/InventoryView.h"

#include <array>
#include <utility>

#include "app/GameManager.h"
#include "app/audio/SoundManager.h"
#include "app/audio/Sounds.h"
#include "app/copy/CopyEnum.h"
#include "app/copy/CopyText.h"
#include "app/db/DBManager.h"
#include "app/db/DBRecords.h"
#include "app/ui/UIManager.h"
#include "engine/core/Format.h"
#include "engine/flow/Tween.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "garage/build/BuildView.h"
#include "garage/build/GarageGesture.h"
#include "garage/cards/InformationResearchView.h"
#include "garage/cards/InformationView.h"
#include "garage/cards/SkillTooltipView.h"
#include "garage/home/GaragePopup.h"
#include "garage/inventory/Inventories.h"
#include "garage/inventory/InventoryManager.h"
#include "garage/inventory/ItemView.h"
#include "garage/inventory/PartType.h"
#include "garage/inventory/PartView.h"
#include "garage/research/ResearchView.h"

namespace gb {

GB_COMPONENT(InventoryView);
GB_COMPONENT(PartView);

namespace {

/// Of a tab's count, on the chosen tab and on the others.
constexpr char ACTIVE_COUNT[] = "#FFFFFF";
// Both strings go into the captions and also through Color::Parse for the all-parts count, so a
// new value has to suit both uses.
constexpr char IDLE_COUNT[] = "#00DBFF";

}  // namespace

void InventoryView::DoInit(GameManager& inGameManager, GaragePopup& inGaragePopup) {
    gameManager = &inGameManager;
    garagePopup = &inGaragePopup;
    // Each listener copies its tab's type, because the loop's reference is gone by the time the
    // button is pressed.
    for (const PlacementTab& tab : tabs)
        tab.button->onClick.Listen(this, [this, type = tab.type] { ChangePlacementTab(type); });
    // The empty tile is not part of the pool, so TileAt never sets it up.
    emptyItem->Init(inGameManager, inGaragePopup);
    rootTooltip->Object()->SetActive(false);
    buttonTooltip->onClick.Listen(this, [this] { OnButtonTooltipClicked(); });
}

// Only the tile pressed last is updated, as it is the only one that can start or carry on a drag.
void InventoryView::DoUpdate() {
    if (hoverItem && allowItemDrag) hoverItem->DoUpdate();
}

// The robot needs the exact side, so SwitchSide gets Left or Right as it is, while the list gets
// Side, the placement that flank parts carry. `currentPartType` is set before ShowList because the
// tabs are redrawn in there.
void InventoryView::ChangePlacementTab(PartType type) {
    gameManager->soundManager->PlaySFX(SFX::UI_buttonClick);
    garagePopup->buildView->SwitchSide(type, true);
    garagePopup->skillTooltipView->HideTooltip();
    currentPartType = type;
    ShowList(GarageInventoryType::Part, PlacementOn(type));
}

// An entry with a count of 3 fills three tiles, each labelled 3, and one with a count of 0 fills
// none. `count` therefore ends as the number of tiles shown, which is also the number in the
// collection text.
void InventoryView::ShowList(GarageInventoryType type, PartType partType) {
    InventoryManager& inventory = *gameManager->inventory;
    inventoryType = type;
    const bool listsAll = type == GarageInventoryType::Blueprint || partType == PartType::PartType_Count;
    // Lists that ignore the placement are stored under one value, so blueprints asked for with
    // Front and then with Top count as the same list and keep their scroll position.
    const Listing listing{type, listsAll ? PartType::PartType_Count : partType};
    // All tiles are switched off first, since TileAt switches on only those it hands out. After a
    // list of 8, a list of 5 would otherwise still show the last 3.
    HideTiles();
    size_t count = 0;
    for (const auto& entry :
         listsAll ? inventory.GetInventoryAnyPartType(type) : inventory.GetInventoryOfPartType(type, partType)) {
        for (int i = 0; i < entry.count; ++i) {
            TileAt(count++).SetItem(gameManager->db->GetPartsDb(entry.id), std::to_string(entry.count), type, false);
        }
    }
    // The tiles now show other things, so the next tap on any of them chooses it.
    selectedItem = nullptr;
    TurnOffItemViewEffects();
    RefreshTabs();
    // The mark is cleared before the popup refreshes its own, so that it finds this list already
    // seen.
    inventory.RemoveNewInventoryFlag(type, partType);
    garagePopup->RefreshNewInventoryNotif();
    collectionText->text = CopyText(CopyEnum::GARAGE_TAB_BUILD_PART_COLLECTION, count);
    // Tiles may have just been added under the list, and the empty one has to stay behind them.
    emptyItem->Object()->SetAsLastSibling();
    // The exchange stores the new listing and hands back the old one in a single step. After
    // HideList there is no old one, which differs from any listing, so the scroll goes back to 0.
    if (std::exchange(listed, listing) != listing) scrollArea->SetNormalizedPosition(0);
}

// Grows the pool by at most one tile, so indexes must be asked for in order from 0. With 5 tiles
// made, index 4 reuses the last and index 5 makes a sixth. A new tile gets its Init here, before
// the caller's SetItem needs the game manager.
ItemView& InventoryView::TileAt(size_t index) {
    if (index == itemViewList.size()) {
        itemViewList.emplace_back(itemView->Instantiate<ItemView>(itemList))->Init(*gameManager, *garagePopup);
    }
    itemViewList[index]->Object()->SetActive(true);
    return *itemViewList[index];
}

// ShowList calls HideTiles instead, because it still needs `listed` to compare with the new
// listing.
void InventoryView::HideList() {
    HideTiles();
    listed.reset();
}

void InventoryView::HideTiles() {
    for (const auto& tile : itemViewList) tile->Object()->SetActive(false);
}

// Covers inactive tiles as well, so one that is reused later does not come back with an old
// outline.
void InventoryView::TurnOffItemViewEffects() {
    for (const auto& tile : itemViewList) tile->ShowOutline(false);
}

void InventoryView::RefreshTabs() {
    const InventoryManager& inventory = *gameManager->inventory;
    for (const PlacementTab& tab : tabs) {
        tab.rootActive->SetActive(tab.type == currentPartType);
        tab.rootInactive->SetActive(tab.type != currentPartType);
        tab.textActive->text = TabCaption(tab.type, ACTIVE_COUNT);
        tab.textInactive->text = TabCaption(tab.type, IDLE_COUNT);
        // The all-parts tab never shows a mark, although the inventory could answer for all
        // placements.
        tab.notif->SetActive(tab.type != PartType::PartType_Count &&
                             inventory.HasNewInventory(GarageInventoryType::Part, tab.type));
    }
    bluePrintTab->SetActive(inventoryType == GarageInventoryType::Blueprint);
    blueprintText->text = CopyText(CopyEnum::GARAGE_TAB_RESEARCH_BLUEPRINT);
    blueprintCountText->text =
        std::to_string(inventory.GetGarageInventoryCount(GarageInventoryType::Blueprint, PartType::PartType_Count));
    const bool isAllShown = currentPartType == PartType::PartType_Count;
    allCountText->text =
        std::to_string(inventory.GetGarageInventoryCount(GarageInventoryType::Part, PartType::PartType_Count));
    allCountText->color = Color::Parse(isAllShown ? ACTIVE_COUNT : IDLE_COUNT).value();
    allCountText->outline = isAllShown;
    textBtnSortBy->text = CopyText(CopyEnum::GARAGE_TAB_BUILD_PART_COLLECTION_SORT);
}

// Counts whatever kind is listed now, so ShowList has to set `inventoryType` before the tabs are
// redrawn. The all-parts caption carries no number; RefreshTabs writes that into a text of its
// own.
std::string InventoryView::TabCaption(PartType type, const char* countColor) const {
    using enum CopyEnum;
    const int count = gameManager->inventory->GetGarageInventoryCount(inventoryType, type);
    const auto counted = [&](CopyEnum key) { return CopyText(key, countColor, count); };
    switch (type) {
        case PartType::Front: return counted(GARAGE_TAB_BUILD_PART_COLLECTION_FRONT);
        case PartType::Back: return counted(GARAGE_TAB_BUILD_PART_COLLECTION_BACK);
        case PartType::Left: return counted(GARAGE_TAB_BUILD_PART_COLLECTION_LEFT);
        case PartType::Right: return counted(GARAGE_TAB_BUILD_PART_COLLLECTION_RIGHT);
        case PartType::Top: return counted(GARAGE_TAB_BUILD_PART_COLLECTION_TOP);
        case PartType::Bottom: return counted(GARAGE_TAB_BUILD_PART_COLLECTION_BOTTOM);
        default: return CopyText(GARAGE_TAB_BUILD_ALLPARTS);
    }
}

// Goes by the kind of list and not by the popup's `garageState`, which changes only once a
// transition has ended.
void InventoryView::UpdateInformation(const PartsDB& part) {
    if (inventoryType == GarageInventoryType::Part) {
        garagePopup->buildView->informationView->ShowPartInfo(inventoryType, part);
    } else {
        garagePopup->researchView->informationView->ShowPartInfo(inventoryType, part);
        garagePopup->researchView->SetCreateButton(part);
    }
    garagePopup->skillTooltipView->HideTooltip();
}

void InventoryView::HideInformation() {
    if (inventoryType == GarageInventoryType::Part) {
        garagePopup->buildView->informationView->HidePartInfo();
    } else {
        garagePopup->researchView->informationView->HidePartInfo();
    }
}

void InventoryView::ShowTooltip(const RectTransform& tile) {
    using enum CopyEnum;
    const bool isResearch = garagePopup->garageState == GarageState::Research;
    textTooltip->text = CopyText(isResearch ? GARAGE_TAB_RESEARCH_TOOLTIP_GETBLUEPRINT_HEADER
                                            : GARAGE_TAB_BUILD_TOOLTIP_GETMOREPARTS_HEADER);
    textButtonTooltip->text = CopyText(isResearch ? GARAGE_TAB_RESEARCH_TOOLTIP_GETBLUEPRINT_BUTTON
                                                  : GARAGE_TAB_BUILD_TOOLTIP_GETMOREPARTS_BUTTON);
    // A closing still under way would hide the tooltip again moments after it is shown.
    tooltipClosing.Kill();
    rootTooltip->Object()->SetActive(true);

    const Vec3 over = tile.Object()->Position() + Vec3(0, 200, 0);
    const float half = rootTooltip->Size().x / 2;
    // Moves the tooltip by half its width if it would cross an edge of the canvas. With a canvas
    // of 1080 and a width of 600, a tile at 900 would reach 1200, so the centre moves to 600 with
    // arrow 2; a tile at 200 would start at -100, so it moves to 500 with arrow 1. At 540 it fits
    // and keeps arrow 0.
    const size_t arrow = over.x + half > gameManager->ui->canvasRect->Size().x ? 2 : over.x - half < 0 ? 1 : 0;
    rootTooltip->Object()->SetPosition(over + Vec3(std::array{0.0f, half, -half}[arrow], 0, 0));
    for (size_t i = 0; i < tooltipArrows.size(); ++i) tooltipArrows[i]->SetActive(i == arrow);
}

bool InventoryView::IsTooltipShown() const {
    return rootTooltip->Object()->IsActive();
}

// A second call during the 0.2 seconds neither restarts the wait nor adds another closing.
void InventoryView::HideTooltip() {
    if (!tooltipClosing.IsPlaying())
        tooltipClosing = Tween::DelayedCall(this, 0.2f, [this] { rootTooltip->Object()->SetActive(false); });
}

// Tests the same state as ShowTooltip does for its texts, so the button leads where its label was
// chosen for.
void InventoryView::OnButtonTooltipClicked() {
    if (garagePopup->garageState == GarageState::Research) {
        garagePopup->OnButtonMainMenuPressed();
    } else {
        garagePopup->OnButtonResearchPressed();
    }
    HideTooltip();
}

}  // namespace gb
