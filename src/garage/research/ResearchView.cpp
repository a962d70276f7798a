/*
 * Lets the player turn a chosen blueprint into a part. SetCreateButton stores the blueprint, shows
 * its cost and reveals the button; a press then asks the inventory to make the part. On success
 * the view refreshes the list and the currencies, queues the reveal popup and reports the
 * conversion, while on failure it only floats a message and keeps the choice. ShowView and
 * HideView switch the whole tab and keep the hint in step with whether a blueprint card is open.
 */
#include "garage/research/ResearchView.h"

#include <string>
#include <utility>

#include "app/GameManager.h"
#include "app/GameSupport.h"
#include "app/Main.h"
#include "app/assets/AssetManager.h"
#include "app/audio/SoundManager.h"
#include "app/audio/Sounds.h"
#include "app/copy/CopyEnum.h"
#include "app/copy/CopyText.h"
#include "app/db/DBRecords.h"
#include "app/ui/UIManager.h"
#include "app/ui/UIStates.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "garage/build/BuildView.h"
#include "garage/build/GarageGesture.h"
#include "garage/cards/InformationResearchView.h"
#include "garage/cards/SkillTooltipView.h"
#include "garage/home/GaragePopup.h"
#include "garage/home/HUDCurrencyView.h"
#include "garage/inventory/Inventories.h"
#include "garage/inventory/InventoryManager.h"
#include "garage/inventory/InventoryView.h"
#include "garage/inventory/PartType.h"
#include "services/tracking/TrackingHandler.h"

namespace gb {

GB_COMPONENT(ResearchView);

void ResearchView::DoInit(GameManager& inGameManager, GaragePopup& inGaragePopup) {
    gameManager = &inGameManager;
    garagePopup = &inGaragePopup;
    createButton->onClick.Listen(this, [this] { OnCreateButtonPressed(); });
    // Hidden until SetCreateButton runs, because a press dereferences parts, which is null before
    // that.
    createButton->Object()->SetActive(false);
    informationView->DoInit(inGameManager, inGaragePopup);
}

void ResearchView::SetCreateButton(const PartsDB& blueprint) {
    // Only the address is kept, so the record must outlive this view's use of it.
    parts = &blueprint;
    materialCostText->text = std::to_string(blueprint.material);
    materialCostText->color =
        AssetManager::GetResearchMaterialTextColor(gameManager->inventory->IsMaterialSufficient(blueprint.material));
    createButton->Object()->SetActive(true);
}

void ResearchView::RefreshText() {
    tooltipSelectBlueprintText->text = CopyText(CopyEnum::GARAGE_TAB_RESEARCH_DESC);
    txtButtonBuild->text = CopyText(CopyEnum::GARAGE_TAB_RESEARCH_PREVIEW_BUTTON_BUILD);
}

void ResearchView::ShowView() {
    Object()->SetActive(true);
    const bool hasAny = !gameManager->inventory->GetInventoryAnyPartType(GarageInventoryType::Blueprint).empty();
    rootBlueprintEmpty->SetActive(!hasAny);
    // The hint shows only if there is something to pick and nothing is picked yet. With no
    // blueprints, the empty notice above takes its place.
    selectBlueprintIsShowing = hasAny && !informationView->isShowing;
    // Sets the trigger directly instead of calling ShowHint, which does nothing when the flag is
    // unchanged. Here the animator gets its trigger even if the hint was hidden before and stays
    // hidden.
    selectBlueprintAnimator->SetOnlyTrigger(selectBlueprintIsShowing ? "Show" : "Hide");
    RefreshText();
    garagePopup->inventoryView->selectedItem = nullptr;
}

void ResearchView::HideView() {
    garagePopup->inventoryView->HideTooltip();
    informationView->HidePartInfo();
    garagePopup->skillTooltipView->HideTooltip();
    ShowHint(false);
    Object()->SetActive(false);
}

void ResearchView::ShowHint(bool show) {
    if (std::exchange(selectBlueprintIsShowing, show) != show)
        selectBlueprintAnimator->SetOnlyTrigger(show ? "Show" : "Hide");
}

void ResearchView::OnCreateButtonPressed() {
    UIManager& ui = *gameManager->ui;
    gameManager->soundManager->PlaySFX(SFX::UI_buttonClick);
    // The result must be checked before anything else changes: on failure the button, the card and
    // the list stay as they are for another try.
    if (!gameManager->inventory->CreatePart(parts->partsId)) {
        const Vec2 position = createButton->Object()->Position();
        return ui.ShowFloatingText(CopyText(CopyEnum::FLOATINGTXT_MONSTERIUM_NOTENOUGH), position,
                                   floatingTextTargetPos, 100, 65, 0);
    }
    garagePopup->inventoryView->ShowList(GarageInventoryType::Blueprint, PartType::PartType_Count);
    createButton->Object()->SetActive(false);
    ui.currencyView->RefreshCurrencies();
    // Runs later, when the reveal is over, so it holds its own copy of the handle and checks that
    // the card still exists.
    const Action hideCard = [card = informationView] {
        if (card) card->HidePartInfo();
    };
    // ResearchResultPopup reads these by position: the part as value 0, the action as value 1.
    ui.QueuePopup(PopupState::ResearchResult, Util::Args(parts, hideCard));
    TrackConversion();
}

void ResearchView::TrackConversion() const {
    TrackingHandler& tracking = *gameManager->main->gameSupport->trackingHandler;
    const std::string name =
        std::string("convert_blueprint_") + (parts->placement == PartType::Body ? "monster" : "part");
    // The first list is what was spent, the second what was gained. A body that costs 40 is
    // reported as convert_blueprint_monster, with one blueprint and 40 scrap given for one part.
    tracking.TrackInAppPurchase(
        "Garage", name, name,
        {{RewardType::Blueprint, 1, parts->partsId}, {RewardType::ScrapMaterials, parts->material}},
        {{RewardType::Part, 1, parts->partsId}}, tracking.PartInfo(*parts));
}

}  // namespace gb
