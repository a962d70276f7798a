/*
 * Builds one row for each milestone when the popup opens, marks the row whose stretch holds the
 * player's trophy count, and scrolls to it. PlaceMarker works out the resting position from the
 * rows that MakeRows made, and ScrollToPosition uses that position whenever it is given a negative
 * number. DoUpdate compares the marker's height with the two edge hints, whose buttons scroll back
 * to it. Enter hides the shared settings button and Exit brings it back, so the two must stay
 * paired.
 */
#include "garage/road/RewardsMilestonePopup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/GameManager.h"
#include "app/audio/SoundManager.h"
#include "app/audio/Sounds.h"
#include "app/copy/CopyEnum.h"
#include "app/copy/CopyText.h"
#include "app/db/DBRecords.h"
#include "app/ui/OrvelUI.h"
#include "app/ui/StateChangePayload.h"
#include "app/ui/UIManager.h"
#include "app/ui/UIStates.h"
#include "engine/animation/Animator.h"
#include "engine/flow/Tween.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "garage/build/BuildView.h"
#include "garage/build/GarageGesture.h"
#include "garage/cards/SkillTooltipView.h"
#include "garage/home/GaragePopup.h"
#include "garage/home/HUDCurrencyView.h"
#include "garage/inventory/InventoryView.h"
#include "garage/rewards/MilestoneManager.h"
#include "garage/road/RewardMilestoneItemUI.h"

namespace gb {

GB_COMPONENT(RewardsMilestonePopup);

namespace {

// DoUpdate calls this with a fresh answer each time, so the trigger fires only when the answer
// differs from the one stored in isShown. Without the exchange the animation would be triggered
// again on every update.
void ShowHint(Animator& hint, bool& isShown, bool show) {
    if (std::exchange(isShown, show) != show) hint.SetOnlyTrigger(show ? "Show" : "Hide");
}

}  // namespace

void RewardsMilestonePopup::Init() {
    skillTooltipView->DoInit(*handle.gameManager);
    closeButton->onClick.Listen(this, [this] { OnCloseButtonPressed(); });
    for (const auto& button : tooltipButtons) button->onClick.Listen(this, [this] { OnTooltipScrollPressed(); });
}

Routine RewardsMilestonePopup::Enter(StateChangePayload) {
    handle.ui->currencyView->buttonSetting->Object()->SetActive(false);
    txtHeader->text = CopyText(CopyEnum::TROPHY_POPUP_TITLE);
    // The rows must exist before PlaceMarker, which searches them and attaches the marker to one.
    // The scroll comes last because it reads the target that PlaceMarker sets.
    MakeRows();
    PlaceMarker();
    co_await WaitUntilState("Idle");
    ScrollToPosition(-1);
}

void RewardsMilestonePopup::MakeRows() {
    const MilestoneManager& road = *handle.gameManager->milestoneManager;
    for (int i = 0; i < std::ssize(road.Milestones()); ++i) {
        auto* row = rowPrefab->Instantiate<RewardMilestoneItemUI>(rootRewardItem);
        // Each later milestone goes in front of the earlier ones among the siblings, while
        // milestoneItems keeps the milestones' own order. PlaceMarker relies on that order when it
        // turns an index into a height.
        row->Object()->SetAsFirstSibling();
        row->Init(*this, i);
        row->SetTrophyProgression(road.GetTrophyAmount(), road.StartOf(i), road.Milestones()[i].requiredTrophies);
        row->SetRewardItems(road.Milestones()[i].rewards);
        milestoneItems.emplace_back(row);
    }
}

void RewardsMilestonePopup::PlaceMarker() {
    const int trophies = handle.gameManager->milestoneManager->GetTrophyAmount();
    for (const auto& text : txtCheckPoints) text->text = std::to_string(trophies);
    const auto row = std::ranges::find_if(milestoneItems, [](const auto& item) { return item->HoldsPlayer(); });
    // HoldsPlayer excludes the start of a stretch, so a count of 0 on a stretch from 0 to 100
    // matches no row, and the marker is hidden.
    rootTooltipCurrent->Object()->SetActive(row != milestoneItems.end());
    if (row != milestoneItems.end()) {
        rootTooltipCurrent->Object()->SetParent((*row)->rootSlider->handle->Object(), false);
        rootTooltipCurrent->SetAnchoredPosition({-170, -80});
    }
    // The rows are equally high.
    const auto index = static_cast<float>(row - milestoneItems.begin());
    const auto count = static_cast<float>(milestoneItems.size());
    // With ten rows, row 3 gives 3 / 10 = 0.3 and row 9, the last, gives 1. When no row matches,
    // index equals count, which also gives 1 unless there are no trophies. An empty road never
    // reaches the division.
    scrollTargetPos = trophies < 1 ? 0 : index >= count - 1 ? 1 : index / count;
}

void RewardsMilestonePopup::ScrollToPosition(float forcePosition) {
    // The flag stays set until the tween completes, so further requests are dropped rather than
    // restarting the movement.
    if (std::exchange(isAutoScrolling, true)) return;
    Tween::KillAll(scrollRect);
    Tween::Value(scrollRect, scrollRect->NormalizedPosition(), forcePosition >= 0 ? forcePosition : scrollTargetPos,
                 0.5f, [this](float position) { scrollRect->SetNormalizedPosition(position); })
        .OnComplete(this, [this] { isAutoScrolling = false; });
}

void RewardsMilestonePopup::DoUpdate(float /*dt*/) {
    const float y = rootTooltipCurrent->Object()->Position().y;
    ShowHint(*rootTopTooltip, tooltipTopIsActive, y > rootTopTooltip->Object()->Position().y);
    ShowHint(*rootBottomTooltip, tooltipBottomIsActive, y < rootBottomTooltip->Object()->Position().y);
    if (Input::IsPointerHeld()) skillTooltipView->HideTooltip();
}

void RewardsMilestonePopup::ShowSkillTooltip(const PartsDB* parts, Vec3 skillItemPos, bool side) {
    skillTooltipView->ShowAt(parts, skillItemPos, tooltipOffset, side);
}

void RewardsMilestonePopup::OnTooltipScrollPressed() {
    handle.gameManager->soundManager->PlaySFX(SFX::UI_buttonClick);
    ScrollToPosition(-1);
}

void RewardsMilestonePopup::OnCloseButtonPressed() {
    const auto& queue = handle.ui->popupQueues;
    // Pops only while this popup is at the front of the queue; otherwise a late press would remove
    // a different one.
    if (queue.empty() || queue.front().state != PopupState::TrophyMilestone) return;
    handle.gameManager->soundManager->PlaySFX(SFX::UI_buttonClose);
    handle.ui->PopPopup();
}

void RewardsMilestonePopup::OnBackButtonPressed() {
    if (closeButton->interactable) OnCloseButtonPressed();
}

Routine RewardsMilestonePopup::RegainFocus() {
    for (const auto& row : milestoneItems) row->RefreshUIState();
    co_await OrvelUI::RegainFocus();
}

Routine RewardsMilestonePopup::Exit() {
    if (auto* garage = handle.ui->CurrentScreen<GaragePopup>()) garage->RefreshMainMenu();
    co_await Animate("Hide", "Inactive");
    handle.ui->currencyView->buttonSetting->Object()->SetActive(true);
}

}  // namespace gb
