/*
 * Runs the popup in two modes, told apart by isShowingWithoutState. In the queue, the UI manager
 * opens and closes it, and Retry hands over to the Loading popup. Outside it, InitWithoutState and
 * then ShowWithoutGameState start the routines directly, and Exit destroys the object.
 */
#include "app/popups/NoInternetPopup.h"

#include "app/GameManager.h"
#include "app/GameSupport.h"
#include "app/Main.h"
#include "app/audio/SoundManager.h"
#include "app/native/NativeWrapper.h"
#include "app/ui/UIManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"

namespace gb {

GB_COMPONENT(NoInternetPopup);

void NoInternetPopup::Init() {
    retryButton->onClick.Listen(this, [this] { OnRetry(); });
}

// Sets the Main handle before anything is shown, since OnRetry reaches the native wrapper through
// it.
void NoInternetPopup::InitWithoutState(Main& inMain) {
    handle.main = &inMain;
    Init();
}

void NoInternetPopup::ShowWithoutGameState(Action inRetryCallback) {
    // A second call while it is up is ignored, and its callback is dropped.
    if (isShowingWithoutState) return;
    isShowingWithoutState = true;
    StartRoutine(Enter({{std::move(inRetryCallback)}}));
}

void NoInternetPopup::Hide() {
    if (isShowingWithoutState) StartRoutine(Exit());
}

Routine NoInternetPopup::Enter(StateChangePayload payload) {
    isAnimating = true;
    if (!isShowingWithoutState) Object()->SetParent(handle.ui->canvasRect->Object());
    retryCallback = payload.GetOr<Action>(0, nullptr);
    co_await Animate("Show", "Idle");
    isAnimating = false;
}

Routine NoInternetPopup::Exit() {
    isAnimating = true;
    co_await Animate("Hide", "Inactive");
    isAnimating = false;
    if (isShowingWithoutState) Object()->Destroy();
}

void NoInternetPopup::OnRetry() {
    if (isAnimating || !handle.main->gameSupport->nativeWrapper->IsInternetAvailable()) return;
    // Blocks a second press until the closing animation takes over the flag.
    isAnimating = true;
    if (retryCallback) retryCallback();
    if (isShowingWithoutState) {
        Hide();
        return;
    }
    handle.ui->PopPopup();
    // The payload of true makes the Loading popup open a new session without asking for the time
    // first.
    handle.ui->QueuePopup(PopupState::Loading, {true});
    handle.gameManager->soundManager->PlaySFX(SFX::UI_buttonClose);
}

}  // namespace gb
