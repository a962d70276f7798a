/*
 * Leads the player along the trophy road as one coroutine: it has the road opened, has the first
 * reward claimed when its row offers a claim button, and then shows a closing hint until a tap.
 * Each step polls the UI state with Until and changes the overlay after that, so the order of the
 * waits is the order in which the player sees things. Buttons that would lead off the path are
 * disabled along the way and come back at the end of Run.
 */
#include "tutorial/scripts/TUT_Milestone.h"

#include "app/GameManager.h"
#include "app/GameSupport.h"
#include "app/Main.h"
#include "app/ui/UIManager.h"
#include "app/ui/UIStates.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "garage/home/HUDCurrencyView.h"
#include "garage/rewards/MilestoneManager.h"
#include "garage/road/ItemRewardMilestone.h"
#include "garage/road/RewardMilestoneItemUI.h"
#include "garage/road/RewardsMilestonePopup.h"
#include "services/tracking/TrackingHandler.h"
#include "tutorial/overlay/TutorialUI.h"

namespace gb {

Routine TUT_Milestone::Run() {
    if (IsClaimed()) co_return;
    co_await OpenTheRoad();
    TrackStep(18, "milestone_intro_started");
    const Handle<RewardsMilestonePopup> road = game.ui->CurrentPopup<RewardsMilestonePopup>();
    road->closeButton->interactable = false;
    if (road->milestoneItems.at(0)->currentButtonClaim) co_await ClaimTheReward(road);

    ShowUI(4);
    co_await WaitForCoverTap();
    Overlay().HideAll();
    // The trophy button was disabled in OpenTheRoad and the close button in Run. This is the one
    // place that gives both back, so a new early exit after OpenTheRoad must do the same.
    game.ui->currencyView->btnMilestoneTrophy->interactable = road->closeButton->interactable = true;
}

Routine TUT_Milestone::OpenTheRoad() {
    const HUDCurrencyView& strip = *game.ui->currencyView;
    ShowUI(0, strip.trophyProgressBar->Object());
    // The queue is polled, not the current state, because the road can be queued while another
    // popup is still in front.
    co_await Until([this] { return game.ui->PopupQueueContains(PopupState::TrophyMilestone); });
    // Settings that were still opening would stay in front of the road, under the block.
    std::erase_if(game.ui->popupQueues, [](const PendingPopup& entry) { return entry.state == PopupState::Setting; });
    Overlay().HideAll();
    Overlay().ShowBlockOverlay();
    strip.btnMilestoneTrophy->interactable = false;
    // Run fetches the road with CurrentPopup next, so it must be the popup shown and not merely a
    // queued one.
    co_await Until([this] { return game.ui->currentPopupState == PopupState::TrophyMilestone; });
}

Routine TUT_Milestone::ClaimTheReward(Handle<RewardsMilestonePopup> road) {
    road->isAutoScrolling = false;
    road->ScrollToPosition(0);
    // The hints point at objects in the row, so they wait until the road stands still.
    co_await Until([road] { return !road->isAutoScrolling; });
    Overlay().HideBlockOverlay();
    const Handle<RewardMilestoneItemUI> row = road->milestoneItems.at(0);
    ShowUI(1, row->rewardBig->Object());
    ShowUI(2, row->currentButtonClaim->Object());
    road->scrollRect->interactable = false;
    // The tap is noticed by its effect: the claim button stops being interactable.
    co_await Until([row] { return !row->currentButtonClaim->interactable; });
    Overlay().HideAll();
    Overlay().ShowBlockOverlay();

    co_await Until([this] { return game.ui->currentPopupState == PopupState::TrophyMilestoneClaim; });
    Overlay().HideBlockOverlay();
    road->scrollRect->interactable = true;
    ShowUI(3);
    // MarkDone comes after the claimed state is set, so a player who leaves before that has not
    // finished the tutorial.
    co_await Until([this] { return IsClaimed(); });
    Overlay().HideAll();
    Overlay().ShowBlockOverlay();
    MarkDone();
    TrackStep(19, "milestone_claim_reward");
    game.main->gameSupport->trackingHandler->TrackMissionCompleted("ftue", "ftue_core", 0);
    co_await Until([this] { return game.ui->currentPopupState == PopupState::TrophyMilestone; });
    co_await Seconds(0.2f);
}

bool TUT_Milestone::IsClaimed() const {
    return game.milestoneManager->GetClaimedState(0);
}

}  // namespace gb
