/*
 * Keeps the popup on screen in step with the head of a queue. Queueing and PopPopup change only
 * popupQueues; the endless ProcessPopup loop notices the difference and calls ShowNextPopup, one
 * step at a time, until both agree. The popup in front is in currentPopup, and those left open
 * beneath it are in stackingPopups, keyed by state. While one enters or exits, currentPopupState
 * holds the count value, so IsPopupShown is false.
 */
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "app/ui/UIManager.h"
#include "app/util/Collections.h"

namespace gb {

void UIManager::QueuePopup(PopupState state, StateValues vals) {
    // A state is queued at most once; a second request is dropped together with its values.
    if (CanQueue(state)) popupQueues.push_back({state, {std::move(vals)}});
}

void UIManager::QueuePopupFirst(PopupState state, bool allowStacking, StateValues vals) {
    // The popup on screen keeps its queue entry. With stacking it stays open beneath the new one
    // and later regains focus; without, it is closed and later entered afresh.
    if (CanQueue(state)) popupQueues.push_front({state, {std::move(vals), allowStacking}});
}

bool UIManager::CanQueue(PopupState state) const {
    if (Util::SafeGet(popupBlueprintDict, state)) return !PopupQueueContains(state);
    Log::Warning("The popup {} has no template.", EnumName(state));
    return false;
}

void UIManager::PopPopup() {
    if (popupQueues.empty()) throw std::out_of_range("there is no popup to close");
    popupQueues.pop_front();
}

bool UIManager::PopupQueueContains(PopupState toCheck) const {
    return std::ranges::find(popupQueues, toCheck, &PendingPopup::state) != popupQueues.end();
}

bool UIManager::IsPopupShown() const {
    return currentPopupState != PopupState::None && currentPopupState != PopupState::PopupState_Count;
}

Routine UIManager::ProcessPopup() {
    while (true) {
        queueEmpty = popupQueues.empty();
        // An empty queue is settled only once the held popups are closed too, not just the current
        // one.
        const bool isSettled = queueEmpty ? !currentPopup && stackingPopups.empty()
                                          : currentPopup && popupQueues.front().state == currentPopupState;
        if (isSettled) {
            // Runs only when settled, so the overlay does not flicker off between two popups.
            popupOverlay->SetActive(!queueEmpty);
            // Without this wait a settled loop would spin for ever and block the frame.
            co_await NextFrame();
        } else {
            co_await ShowNextPopup();
        }
    }
}

/// Takes one step towards showing the head of the queue.
Routine UIManager::ShowNextPopup() {
    const PendingPopup* head = popupQueues.empty() ? nullptr : &popupQueues.front();
    const bool isHeadHeld = head && stackingPopups.contains(head->state);
    // Finds a popup held beneath the others whose queue entry has been removed, so it must be
    // closed rather than restored.
    const auto popped =
        std::ranges::find_if(stackingPopups, [&](const auto& held) { return !PopupQueueContains(held.first); });

    // The order matters. A new head that may stack parks the current popup; otherwise the current
    // one leaves first. Then held popups that are no longer queued are closed, and only after that
    // is the head restored or entered.
    if (currentPopup && head && !isHeadHeld && head->payload.allowPopupStacking) {
        stackingPopups.emplace(currentPopupState, currentPopup);
        co_await EnterPopup();
    } else if (currentPopup) {
        co_await ExitPopup();
    } else if (popped != stackingPopups.end()) {
        co_await CloseUI(stackingPopups.extract(popped).mapped());
    } else if (isHeadHeld) {
        co_await RestoreFocus();
    } else {
        // The queue cannot be empty here: an unsettled empty queue means a current or a held
        // popup, and both are dealt with above.
        co_await EnterPopup();
    }
}

Routine UIManager::EnterPopup() {
    // A copy, because the queue may change during the waits below and a reference to its head
    // would dangle.
    const PendingPopup entry = popupQueues.front();
    currentPopupState = PopupState::PopupState_Count;
    currentPopupAllowStacking = false;
    // Cleared before CreateUI, so that a failure there leaves no stale handle to the previous
    // popup.
    currentPopup = {};
    try {
        currentPopup = CreateUI(*popupBlueprintDict.at(entry.state), popupContainer, EnumName(entry.state));
    } catch (...) {
        // Left at the head, it would be tried for ever.
        PopPopup();
        throw;
    }
    currentPopup.script->Object()->SetActive(true);
    RaiseOverOverlay(currentPopup);

    co_await LoadUIAtlas(currentPopup);
    co_await currentPopup.script->Enter(entry.payload);
    // Set only after Enter has finished, which is when IsPopupShown turns true.
    currentPopupState = entry.state;
    currentPopupAllowStacking = entry.payload.allowPopupStacking;
}

Routine UIManager::ExitPopup() {
    lastPopupState = std::exchange(currentPopupState, PopupState::PopupState_Count);
    lastPopupAllowStacking = std::exchange(currentPopupAllowStacking, false);
    co_await CloseUI(currentPopup);
    // Cleared after the close, since the loop takes an empty handle to mean that the place is
    // free.
    currentPopup = {};
}

Routine UIManager::RestoreFocus() {
    const PendingPopup entry = popupQueues.front();
    currentPopup = stackingPopups.extract(entry.state).mapped();
    RaiseOverOverlay(currentPopup);
    co_await currentPopup.script->RegainFocus();
    currentPopupState = entry.state;
    currentPopupAllowStacking = entry.payload.allowPopupStacking;
}

void UIManager::RaiseOverOverlay(const UIHandle& popup) {
    popupOverlay->SetActive(true);
    // The overlay is raised first and the popup second, so the overlay covers everything else,
    // held popups included, but not this popup.
    popupOverlay->SetAsLastSibling();
    popup.script->Object()->SetAsLastSibling();
}

}  // namespace gb
