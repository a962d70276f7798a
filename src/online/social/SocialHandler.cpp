/*
 * Sets up the social layer and runs its session and start-up data pull. Init creates the helpers
 * and registers the callbacks through which messages, notifications and match events arrive. The
 * remaining calls mostly pass through to the shared `Orvel::Social()` object, which owns the
 * connection, while the player's data is kept here. Events can come in before the game is ready,
 * which is what IsGameReady is there to tell.
 */
#include "online/social/SocialHandler.h"

#include "app/GameManager.h"
#include "app/GameSupport.h"
#include "app/Main.h"
#include "app/framework/Orvel.h"
#include "app/native/NativeWrapper.h"
#include "app/save/SaveDataManager.h"
#include "app/time/TimeManager.h"
#include "online/cloudsave/CloudSaveHandler.h"
#include "online/leaderboard/LeaderboardHandler.h"
#include "online/pvp/PvpManager.h"
#include "online/social/SocialManager.h"

namespace gb {

// Constructor and destructor are defined here because the header only forward-declares the types
// behind its unique_ptr members, and destroying those needs the complete types.
SocialHandler::SocialHandler() = default;
SocialHandler::~SocialHandler() = default;

void SocialHandler::Init(Main& main) {
    gameSupport = main.gameSupport.get();
    gameManager = main.gameManager;
    notifWrapper = Orvel::Save().GetData<NotificationWrapper>(NOTIFICATIONS_KEY).value_or(NotificationWrapper());

    // The helpers must exist before Finalize below, because the match callbacks bind the raw
    // pointer of `pvpManager`. Replacing `pvpManager` later would leave those callbacks pointing
    // at a destroyed object.
    cloudSaveHandler = std::make_unique<CloudSaveHandler>();
    leaderboardHandler = std::make_unique<LeaderboardHandler>();
    pvpManager = std::make_unique<PvpManager>();
    leaderboardHandler->Init(main);
    pvpManager->Init(*gameManager);

    // Nothing in the game shows who is present in a channel, a stream or the friend list.
    Orvel::Social().Finalize({
        .onMessageReceived = std::bind_front(&SocialHandler::OnMessageReceived, this),
        .onNotificationReceived = std::bind_front(&SocialHandler::OnNotificationReceived, this),
        .onMatchState = std::bind_front(&PvpManager::OnMatchState, pvpManager.get()),
        .onMatchPresence = std::bind_front(&PvpManager::OnMatchPresence, pvpManager.get()),
    });
}

Task<SocialStatusCode> SocialHandler::CheckAndInitializeSession(bool forceCheck) {
    if (!IsInitialized() && !forceCheck) co_return SocialStatusCode::Error;
    const SocialStatusCode result = co_await Orvel::Social().CheckAndInitializeSession(true);
    // The flag keeps a session check made during a running pull from starting another one.
    if (result == SocialStatusCode::Success && !retrievingSocialData) co_await PullSocialData();
    co_return result;
}

Task<> SocialHandler::PullSocialData() {
    co_return;
}

Task<> SocialHandler::RunSocialDataPull() {
    // Lives in the coroutine's frame, so the flag stays up across every wait below and drops when
    // the pull ends, also by an exception.
    const Raised retrieving(this, retrievingSocialData);
    // A failed read keeps the account from an earlier pull.
    if (const auto account = co_await Orvel::Social().AccountGet(); account.Ok()) player = account.data;
    // Has to finish before FollowFriends, which works from the list it fetches.
    co_await FriendsList();
    FollowFriends();
    // A known id means the channel is already joined. Joining again would throw away the lines
    // collected so far and load the first page anew.
    if (globalChatId.empty()) co_await ChatJoinGlobal();
    co_await Orvel::Social().StatusUpdate("Log in");
    co_await GuildGetJoinedData();
    co_await GetNotifications();
    // The tournament is synced only when the account's metadata can be read.
    if (const auto metadata = GetUserMetadataFrom(player ? player->user.metadata : "")) {
        co_await leaderboardHandler->Sync(gameManager->time->Now(), *metadata);
    }
}

std::string SocialHandler::GetNakamaId() const {
    return Orvel::Social().GetNakamaId();
}

const std::string& SocialHandler::GetTrackingId() const {
    return Orvel::Social().GetTrackingId();
}

bool SocialHandler::IsInitialized() const {
    return Orvel::Social().IsInitialized();
}

bool SocialHandler::IsSocketValid() const {
    return Orvel::Social().IsSocketValid();
}

void SocialHandler::Alert(const std::string& title, const FormatValue& message) const {
    gameSupport->nativeWrapper->ShowAlert(title, FormatOne(message));
}

bool SocialHandler::IsGameReady() const {
    // The socket may deliver while start-up still waits for the configuration, before the game has its `main`.
    return gameManager->main && gameManager->main->gameReady && gameManager->time->synced;
}

}  // namespace gb
