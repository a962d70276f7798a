/*
 * Takes in server notifications, both those that arrive live and those fetched as a stored page,
 * and passes them through one handler. That handler skips an id it already holds, acts on the
 * code, records the result and, for codes that need no answer, starts a deletion on the server.
 * The record is saved after each live item or fetched page, and again once a deletion succeeds.
 */
#include "app/framework/Orvel.h"
#include "app/save/SaveDataManager.h"
#include "online/leaderboard/LeaderboardHandler.h"
#include "online/social/SocialHandler.h"
#include "online/social/SocialManager.h"

namespace gb {

namespace {

using enum NotificationCode;

constexpr int NOTIFICATIONS_A_PAGE = 100;

/// The others stay on the server: most ask for an answer.
bool IsSpentOnceHandled(NotificationCode code) {
    return code == FriendLoggedIn || code == GuildRequestAccepted || code == FriendRequestAccepted ||
           code == ChatRequest || code == TournamentRewards || code == NewReferral;
}

}  // namespace

bool SocialHandler::OnNotificationReceived(NotificationData& notification) {
    if (!IsGameReady()) return false;
    HandleNotification(notification, true);
    SaveNotifications();
    return true;
}

Task<bool> SocialHandler::GetNotifications() {
    const auto stored = co_await Orvel::Social().NotificationsGet(NOTIFICATIONS_A_PAGE);
    if (!stored.Ok()) co_return false;
    for (const api::Notification& record : stored.data.notifications) {
        NotificationData notification = SocialManager::CreateNotificationDataFrom(record);
        HandleNotification(notification, false);
    }
    SaveNotifications();
    co_return true;
}

void SocialHandler::HandleNotification(NotificationData& notification, bool onlineNotif) {
    // A live item can turn up again in a fetched page, and acting twice would, for example, join
    // the same chat twice.
    if (notifWrapper.Contains(notification.id)) return;
    // An item whose data cannot be parsed is still recorded below, or each fetch would try it
    // again.
    try {
        notification.messages = ActOn(notification);
        if (onlineNotif) Alert("Notif", notification.messages);
    } catch (const std::runtime_error& error) {
        Log::Warning("A notification is unreadable, and counts as handled: {}", error.what());
    }
    // Recorded before the deletion starts, since that erases the entry by id when it succeeds.
    notifWrapper.notifications.push_back(notification);
    if (IsSpentOnceHandled(notification.code)) DeleteNotifications(notification.id);
}

std::string SocialHandler::ActOn(const NotificationData& notification) {
    const auto username = [&] { return FromJson<NakamaFriendRequest>(notification.data).username; };
    switch (notification.code) {
        case FriendLoggedIn: return Format("Your friend {0} is online", notification.senderId);
        case GuildRequest: return Format("User want to {0} join your guild", notification.senderId);
        case FriendRequestAccepted: return Format("User {0} accepted your friend request", username());
        case FriendRequest: return Format("User {0} want to be friend with you", username());
        case MultipleSessions:
            return "Your account is logged in on another device, session in this device will be terminated";
        case GuildRequestAccepted:
            // A player who is already in a guild gets no text and no new guild data; the flag is
            // set instead.
            if (currentGuild) {
                demoting = true;
                return "";
            }
            GuildGetJoinedData();
            return Format("Your request to join guild {0} is accepted",
                          FromJson<NakamaGuildRequest>(notification.data).name);
        case ChatRequest: ChatJoinUser(notification.senderId); return "";
        case TournamentRewards:
            leaderboardHandler->OnTournamentEnd(FromJson<TournamentEndData>(notification.data));
            return "";
        default: return "";
    }
}

// Takes the id by value because the caller does not wait, and its notification may be gone before
// the reply comes.
Task<> SocialHandler::DeleteNotifications(std::string id) {
    // After a failed deletion the entry stays, so a later fetch that brings the same id is
    // skipped.
    if (co_await Orvel::Social().NotificationsDelete({id}) != SocialStatusCode::Success) co_return;
    std::erase_if(notifWrapper.notifications, [&](const NotificationData& handled) { return handled.id == id; });
    SaveNotifications();
}

void SocialHandler::SaveNotifications() const {
    Orvel::Save().SetData(NOTIFICATIONS_KEY, notifWrapper);
}

}  // namespace gb
