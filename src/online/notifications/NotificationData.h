#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Record.h"

namespace gb {

/// The negative ones are the server's own social events.
GB_ENUM(NotificationCode, FriendLoggedIn = -6, GuildRequest, GuildRequestAccepted, FriendRequestAccepted, FriendRequest,
        ChatRequest, None, MultipleSessions, TournamentRewards, GuildRejected, NewReferral = 10);

/// Something that the game server tells the player.
struct NotificationData {
    GB_FIELDS(id, senderId, messages, data, code);

    std::string id;
    std::string senderId;
    /// The text to show, set once it has been handled.
    std::string messages;
    /// JSON text, whose form depends on the code.
    std::string data;
    NotificationCode code = NotificationCode::None;
};

/// The notifications already handled, oldest first.
struct NotificationWrapper {
    GB_FIELDS(notifications);

    bool Contains(const std::string& id) const {
        return std::ranges::count(notifications, id, &NotificationData::id) > 0;
    }

    std::vector<NotificationData> notifications;
};

}  // namespace gb
