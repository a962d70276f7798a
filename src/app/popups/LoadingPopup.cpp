/*
 * Brings the game's clock back in step with the server while a loading text is shown. Enter starts
 * CheckConnection, which asks for the time, or opens a session through Connect and then asks. A
 * reply ends in SyncTime, which either initializes the game or updates one that is already
 * running. The popup closes in both outcomes.
 */
#include "app/popups/LoadingPopup.h"

#include "app/GameManager.h"
#include "app/GameSupport.h"
#include "app/Main.h"
#include "app/framework/Orvel.h"
#include "app/time/TimeManager.h"
#include "app/ui/UIManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Text.h"
#include "online/queries/OnlineHandler.h"
#include "online/social/SocialHandler.h"
#include "protocol/serverapi.pb.h"

namespace gb {

GB_COMPONENT(LoadingPopup);

Routine LoadingPopup::Enter(StateChangePayload payload) {
    Object()->SetParent(handle.ui->canvasRect->Object());
    loadingText->text = Orvel::Copy().GetCopy(CopyEnum::LOADINGSCREEN_LOADING);
    // Not awaited, so Enter ends after one frame instead of lasting as long as the server takes.
    CheckConnection(payload.GetOr(0, false));
    co_await NextFrame();
}

Task<> LoadingPopup::CheckConnection(bool forceReconnect) {
    // With forceReconnect the first request is skipped, and Connect is tried at once.
    bool isInStep = !forceReconnect && co_await RequestTime();
    if (!isInStep) isInStep = co_await Connect();
    // Closes this popup first, so that NoInternet is queued after it and is not the one popped.
    handle.ui->PopPopup();
    if (!isInStep) handle.ui->QueuePopup(PopupState::NoInternet);
}

Task<bool> LoadingPopup::Connect() {
    // A new session alone does not set the clock, so the time is asked for again; a failed session
    // skips that request.
    const SocialStatusCode status = co_await handle.main->gameSupport->socialHandler->CheckAndInitializeSession(true);
    co_return status == SocialStatusCode::Success&& co_await RequestTime();
}

Task<bool> LoadingPopup::RequestTime() {
    const auto reply = co_await handle.main->gameSupport->onlineHandler->ServerGetTime();
    if (reply) SyncTime(reply->timestamp());
    co_return reply.has_value();
}

void LoadingPopup::SyncTime(int64_t serverTime) {
    GameManager& game = *handle.gameManager;
    if (!game.initialized) {
        // The loading screen's own request failed, and this is the first answer.
        game.InitManagers(serverTime);
        return;
    }
    game.time->SyncTime(serverTime, 0);
    game.AddOfflineTime();
    handle.main->gameSupport->socialHandler->PullSocialData();
}

}  // namespace gb
