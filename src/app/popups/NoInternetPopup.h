#pragma once

#include "app/ui/OrvelUI.h"
#include "engine/core/Signal.h"

namespace gb {

class Button;

/// Says that the server cannot be reached, and offers Retry. Queued, its payload may hold an Action to run first, and
/// Retry then reconnects. During start-up Main shows it outside the queue, and Retry only runs Main's action.
class NoInternetPopup : public OrvelUI {
public:
    GB_DERIVED_FIELDS(OrvelUI, retryButton);

    void Init() override;
    Routine Enter(StateChangePayload payload) override;
    Routine Exit() override;

    void InitWithoutState(Main& inMain);
    void ShowWithoutGameState(Action inRetryCallback);
    /// Outside the queue only; it then destroys itself.
    void Hide();

    Handle<Button> retryButton;
    bool isAnimating = false;

private:
    void OnRetry();

    Action retryCallback;
    bool isShowingWithoutState = false;
};

}  // namespace gb
