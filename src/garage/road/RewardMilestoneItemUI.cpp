/*
 * Runs one milestone on the trophy road: its slider, its reward tile and the way to the claim
 * popup. Init, SetTrophyProgression and SetRewardItems must run in that order, since the last one
 * ends by refreshing the state from the index and the trophy counts. Pressing the button grants
 * nothing here: it plays the claim animation and then queues the popup that does.
 */
#include "garage/road/RewardMilestoneItemUI.h"

#include <string>

#include "app/GameManager.h"
#include "app/audio/SoundManager.h"
#include "app/audio/Sounds.h"
#include "app/db/DBManager.h"
#include "app/db/DBRecords.h"
#include "app/ui/UIManager.h"
#include "app/ui/UIStates.h"
#include "battle/skills/SkillType.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "garage/build/BuildView.h"
#include "garage/build/GarageGesture.h"
#include "garage/home/GaragePopup.h"
#include "garage/inventory/InventoryView.h"
#include "garage/inventory/PartType.h"
#include "garage/inventory/Reward.h"
#include "garage/rewards/MilestoneManager.h"
#include "garage/road/ItemRewardMilestone.h"
#include "garage/road/RewardsMilestonePopup.h"

namespace gb {

GB_COMPONENT(RewardMilestoneItemUI);

void RewardMilestoneItemUI::Init(RewardsMilestonePopup& inMilestonePopup, int inIndex) {
    milestonePopup = &inMilestonePopup;
    gameManager = inMilestonePopup.handle.gameManager;
    index = inIndex;
    // All three tiles start hidden, and Show later turns on the one that is needed.
    for (const auto& tile : {rewardSmall, rewardBig, rewardSpecial}) tile->Object()->SetActive(false);
}

// Only the label changes at once; the slider follows at the next RefreshUIState.
void RewardMilestoneItemUI::SetTrophyProgression(int inCurrentTrophies, int inStartingTrophies, int inGoalTrophies) {
    currentTrophies = inCurrentTrophies;
    startingTrophies = inStartingTrophies;
    goalTrophies = inGoalTrophies;
    textCheckPoint->text = std::to_string(goalTrophies);
}

// Currencies are settled before the null check, as they need no part record. A part with a skill
// gets the big tile even if it is a body, so the special tile is for bodies without one. Null
// means that the line is not shown.
ItemRewardMilestone* RewardMilestoneItemUI::TileFor(const Reward& reward, const PartsDB* part) const {
    if (reward.rewardType == RewardType::ScrapMaterials) return rewardSmall;
    // Trophies show only where nothing else does.
    if (reward.rewardType == RewardType::Trophy) return currentItem ? nullptr : rewardSmall.Get();
    if (!part) return nullptr;
    if (reward.rewardType == RewardType::Blueprint) return rewardSmall;
    if (part->skill != SkillType::None) return rewardBig;
    return part->placement == PartType::Body ? rewardSpecial : rewardSmall;
}

void RewardMilestoneItemUI::SetRewardItems(const std::vector<Reward>& inRewards) {
    rewards = inRewards;
    // The last line with a tile wins: a blueprint followed by scrap ends up showing the scrap.
    for (const Reward& reward : rewards) {
        const PartsDB* part = gameManager->db->FindPartsDb(reward.itemId);
        if (ItemRewardMilestone* tile = TileFor(reward, part)) Show(*tile, reward, part);
    }
    // A milestone that gives nothing the game knows still has to be passed, or the strip would wait on it for ever.
    if (!currentItem) Show(*rewardSmall, Reward(RewardType::Trophy, 0), nullptr);
    RefreshUIState();
    // The listener is added after the loop, when it is settled which tile's button is the current
    // one.
    currentButtonClaim->onClick.Listen(this, [this] { OnButtonClaimPressed(); });
}

void RewardMilestoneItemUI::Show(ItemRewardMilestone& tile, const Reward& reward, const PartsDB* part) {
    // Hiding must come first: two lines may share a tile, and the other order would turn off the
    // one just shown.
    if (currentItem) currentItem->Object()->SetActive(false);
    currentItem = &tile;
    currentButtonClaim = tile.claimButton;
    tile.Object()->SetActive(true);
    tile.SetMilestoneItem(*milestonePopup, reward, part);
}

void RewardMilestoneItemUI::RefreshUIState() {
    // The slider covers this milestone's own stretch: from 100 to 250 with 120 trophies, it stands
    // at 20 of 150.
    rootSlider->minValue = static_cast<float>(startingTrophies);
    rootSlider->maxValue = static_cast<float>(goalTrophies);
    rootSlider->SetValue(static_cast<float>(currentTrophies));
    const bool claimed = gameManager->milestoneManager->GetClaimedState(index);
    // A claimed milestone is never locked, even if the count is below its goal. Unclaimed, a goal
    // of 250 is locked at 249 and claimable at 250.
    const bool locked = !claimed && currentTrophies < goalTrophies;
    currentItem->RefreshUIState(locked, !claimed && !locked, claimed);
    animator->SetOnlyTrigger(claimed ? "Claimed" : locked ? "Locked" : "Unlocked");
}

void RewardMilestoneItemUI::OnButtonClaimPressed() {
    // Switched off at once, so that a second press cannot start the routine again while the
    // animation plays.
    currentButtonClaim->interactable = false;
    gameManager->soundManager->PlaySFX(SFX::UI_buttonClick);
    StartRoutine(StartClaimUiProcess());
}

Routine RewardMilestoneItemUI::StartClaimUiProcess() {
    animator->SetOnlyTrigger("Claim");
    // The popup waits until the animator has reached the claimed state, and then one frame more.
    co_await Until([this] { return animator->IsInState("RewardMilestoneItemUIAnim_Claimed"); });
    co_await NextFrame();
    // The arguments are in the order in which RewardMilestoneClaimPopup::Enter reads them. The
    // claimed flag is still unset at this point; the popup's own button sets it.
    gameManager->ui->QueuePopupFirst(PopupState::TrophyMilestoneClaim, true, Util::Args(rewards, index));
}

}  // namespace gb
