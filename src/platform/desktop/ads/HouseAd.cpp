/*
 * Runs one ad on screen, either still or as a timed video, and reports clicks and complete
 * viewings through its signals.
 */
#include "platform/desktop/ads/HouseAd.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace gb {

GB_COMPONENT(HouseAd);

void HouseAd::Show() {
    closeButton->onClick.Listen(this, [this] { Close(); });
    actionButton->onClick.Listen(this, [this] {
        // The ad still takes clicks while it animates away, and this keeps a second one from being
        // counted.
        if (!IsClosing()) onClicked.Emit();
        Close();
    });
    Open();
}

void HouseAd::Play(float seconds) {
    Show();
    StartRoutine(Run(seconds));
}

Routine HouseAd::Run(float seconds) {
    for (float played = 0; played < seconds; played += Time::UnscaledDelta()) {
        progress->value = played / seconds;
        // Rounded up, so 4.2 seconds left reads 5 and 0 is never shown.
        countdown->text = std::to_string(static_cast<int>(std::ceil(seconds - played)));
        co_await NextFrame();
        // Leaves before onWatched, so closing early earns no reward.
        if (IsClosing()) co_return;
    }
    whileRunning->SetActive(false);
    whenFinished->SetActive(true);
    onWatched.Emit();
}

}  // namespace gb
