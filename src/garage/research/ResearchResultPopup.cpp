/*
 * Presents a part that has just been made, then sends it off to its tab once the player collects
 * it. Enter takes the model from the research card, or shows the part's icon if there is none, and
 * waits for the animation's active state before it runs the caller's action and enables the
 * collect button. Meanwhile the animation calls back by named events for the sounds and the change
 * of material. Collecting pops the popup, and Exit plays the hide animation, brings back the
 * currency strip that Enter hid and starts the flight. isAnimating refuses a collect during both
 * transitions.
 */
#include "garage/research/ResearchResultPopup.h"

#include "app/GameManager.h"
#include "app/assets/AssetManager.h"
#include "app/audio/SoundManager.h"
#include "app/audio/Sounds.h"
#include "app/copy/CopyEnum.h"
#include "app/copy/CopyText.h"
#include "app/db/DBManager.h"
#include "app/db/DBRecords.h"
#include "app/ui/StateChangePayload.h"
#include "app/ui/UIManager.h"
#include "app/ui/UIStates.h"
#include "app/util/Util.h"
#include "engine/animation/Animator.h"
#include "engine/render/Model.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "garage/build/BuildView.h"
#include "garage/build/GarageGesture.h"
#include "garage/cards/Hologram.h"
#include "garage/cards/InformationResearchView.h"
#include "garage/cards/PartDetails.h"
#include "garage/cards/SkillTooltipView.h"
#include "garage/home/GaragePopup.h"
#include "garage/home/HUDCurrencyView.h"
#include "garage/inventory/InventoryView.h"
#include "garage/inventory/PartType.h"
#include "garage/inventory/Reward.h"
#include "garage/research/ResearchView.h"

namespace gb {

GB_COMPONENT(ResearchResultPopup);

namespace {

constexpr PartDetails::Wording WORDING{
    .name = CopyEnum::GARAGE_TAB_RESEARCH_BLUEPRINT_REVEALPART_PART_TYPE,
    .rarity = CopyEnum::GARAGE_TAB_RESEARCH_BLUEPRINT_REVEALPART_PART_RARITY,
    .skillDescription = CopyEnum::GARAGE_TAB_RESEARCH_SKILLDETAILS_DESC,
    .stats = CopyEnum::GARAGE_TAB_RESEARCH_BLUEPRINT_REVEALPART_PART_STATS,
    .skill = CopyEnum::GARAGE_TAB_RESEARCH_BLUEPRINT_REVEALPART_PART_SKILLABILITY,
};

}  // namespace

void ResearchResultPopup::Init() {
    skillInfo->DoInit(*handle.gameManager);
    collectButton->onClick.Listen(this, [this] { OnCollectButtonPressed(); });
    skillButton->onClick.Listen(this, [this] { OnButtonSkillInfoPressed(); });
    // The handler reads partsDB, which is null until Enter has set it, so the reveal animation
    // must not send events before then.
    anim->onEvent.Listen(this, [this](const std::string& event) { OnRevealEvent(event); });
}

Routine ResearchResultPopup::Enter(StateChangePayload payload) {
    handle.ui->currencyView->Object()->SetActive(false);
    isAnimating = true;
    collectButton->interactable = false;
    partsDB = payload.Get<const PartsDB*>(0);
    RefreshText();
    // The model is borrowed from the card before the caller's action below runs, because the
    // action that ResearchView passes hides that card.
    if (const auto* garage = handle.ui->CurrentScreen<GaragePopup>())
        partModel = garage->researchView->informationView->partViewObject;
    if (partModel) {
        partModel->SetParent(blueprintContainer, false);
        // Position and rotation start from zero in the new container, whatever they were on the
        // card. The scale is left alone.
        partModel->SetLocalPosition({});
        partModel->SetLocalRotation({});
    }
    partImage->sprite = handle.gameManager->asset->GetPartIcon(*partsDB);
    partImage->SetEnabled(!partModel);

    co_await WaitUntilState("ResearchResultPopupAnim_Active");
    Util::SafeInvoke(payload.GetOr(1, Action()));
    collectButton->interactable = true;
    isAnimating = false;
}

void ResearchResultPopup::RefreshText() {
    details->Show(*handle.gameManager, *partsDB, WORDING);
    collectButtonText->text = CopyText(CopyEnum::GARAGE_TAB_RESEARCH_BLUEPRINT_REVEALPART_PART_BUTTON_COLLECT);
}

// Events are matched by their exact text and an unknown one does nothing, so renaming an event in
// the animation alone would silently lose its effect.
void ResearchResultPopup::OnRevealEvent(const std::string& event) {
    SoundManager& sound = *handle.gameManager->soundManager;
    if (event == "PlaySfxConvertingPartAnimEvent") sound.PlaySFX(SFX::convertpart);
    if (event == "PaySfxAnimEvent")
        sound.PlaySFX(partsDB->placement == PartType::Body ? SFX::blueprint_monster : SFX::genericCling1);
    if (event == "SwitchMaterial" && partModel) SetModelMaterial(*partModel, nullptr);
}

bool ResearchResultPopup::StateCorrect() const {
    return !isAnimating && handle.ui->currentPopupState == PopupState::ResearchResult;
}

void ResearchResultPopup::OnCollectButtonPressed() {
    if (!StateCorrect()) return;
    // Set before the pop, so that a second click already fails StateCorrect and cannot pop another
    // popup.
    isAnimating = true;
    handle.gameManager->soundManager->PlaySFX(SFX::UI_buttonClick);
    handle.ui->PopPopup();
}

void ResearchResultPopup::OnButtonSkillInfoPressed() {
    skillInfo->ShowTooltip();
    skillInfo->SetSkillTooltip(handle.gameManager->db->GetPartsCopy(*partsDB), partsDB->skill, false);
}

Routine ResearchResultPopup::Exit() {
    isAnimating = true;
    co_await Animate("Hide", "ResearchResultPopupAnim_Inactive");
    handle.ui->currencyView->Object()->SetActive(true);
    // The flight needs the garage's tabs, so it is skipped when another screen is current.
    if (auto* garage = handle.ui->CurrentScreen<GaragePopup>())
        garage->FlyToTab(RewardType::Part, *partsDB, handle.ui->containerRewardParticle->Position());
}

}  // namespace gb
