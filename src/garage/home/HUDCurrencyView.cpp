/*
 * Shows the trophy and scrap amounts and queues the milestone and settings popups. Init has to run
 * first, because it stores the game manager that the refresh and the button handlers read, and
 * then it fills in the first figures. Amounts are copied into the widgets and not watched, so a
 * change in the inventory shows only after RefreshCurrencies is called again. The two bounces just
 * fire animator triggers and leave the figures alone.
 */
#include "garage/home/HUDCurrencyView.h"

#include <string>

#include "app/GameManager.h"
#include "app/assets/AssetManager.h"
#include "app/audio/SoundManager.h"
#include "app/audio/Sounds.h"
#include "app/ui/UIManager.h"
#include "app/ui/UIStates.h"
#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "garage/build/BuildView.h"
#include "garage/build/GarageGesture.h"
#include "garage/home/GaragePopup.h"
#include "garage/inventory/Inventories.h"
#include "garage/inventory/InventoryManager.h"
#include "garage/inventory/InventoryView.h"
#include "garage/inventory/Reward.h"
#include "garage/rewards/MilestoneManager.h"

namespace gb {

GB_COMPONENT(HUDCurrencyView);

void HUDCurrencyView::Init(GameManager& inGameManager) {
    gameManager = &inGameManager;
    btnMilestoneTrophy->onClick.Listen(this, [this] { OnButtonMilestonePressed(); });
    buttonSetting->onClick.Listen(this, [this] { OnButtonSettingPressed(); });
    imgTrophy->sprite = gameManager->asset->GetRewardParticleSprite(RewardType::Trophy);
    imgMaterials->sprite = gameManager->asset->GetRewardParticleSprite(RewardType::ScrapMaterials);
    RefreshCurrencies();
}

void HUDCurrencyView::RefreshCurrencies() {
    txtMaterialsAmount->text = std::to_string(gameManager->inventory->GetCurrencyAmount(CurrencyType::ScrapMaterials));

    MilestoneManager& road = *gameManager->milestoneManager;
    // Has to come before the start and target below are read, or the bar could be drawn against
    // the bounds of an earlier milestone.
    road.RefreshAndSetCurrentMilestone();
    const int trophies = road.GetTrophyAmount();
    // The bar runs from the milestone's start, while the text gives the whole total. From 100 to
    // 200 with 150 trophies, the bar stands halfway, the text reads 150/200 and the effect is off;
    // at 200 the effect comes on.
    trophyProgressBar->minValue = static_cast<float>(road.currMilestoneStartingTrophy);
    trophyProgressBar->maxValue = static_cast<float>(road.currMilestoneTargetTrophy);
    trophyProgressBar->SetValue(static_cast<float>(trophies));
    rootTrophyEffect->SetActive(trophies >= road.currMilestoneTargetTrophy);
    txtTrophyAmount->text = Format("{0}/{1}", trophies, road.currMilestoneTargetTrophy);
}

void HUDCurrencyView::BounceTrophyIcon() {
    iconTrophyAnim->SetTrigger("Bounce");
}

void HUDCurrencyView::BounceMaterialIcon() {
    iconMaterialAnim->SetTrigger("Bounce");
}

void HUDCurrencyView::OnButtonMilestonePressed() {
    UIManager& ui = *gameManager->ui;
    gameManager->soundManager->PlaySFX(SFX::UI_buttonClick);
    // The strip lies over the popups, and must not wave away those that wait for the connection.
    if (ui.PopupQueueContains(PopupState::Loading) || ui.PopupQueueContains(PopupState::NoInternet)) return;
    // Another popup on show gives way to the milestones, but is popped only if the queue holds
    // something to pop.
    if (ui.IsPopupShown() && !ui.popupQueues.empty()) ui.PopPopup();
    ui.QueuePopup(PopupState::TrophyMilestone);
}

void HUDCurrencyView::OnButtonSettingPressed() {
    UIManager& ui = *gameManager->ui;
    gameManager->soundManager->PlaySFX(SFX::UI_buttonClick);
    // Unlike the milestones, the settings never replace another popup: with one shown or queued,
    // the press only makes its sound.
    if (ui.PopupQueueEmpty() && !ui.IsPopupShown()) ui.QueuePopup(PopupState::Setting);
}

}  // namespace gb
