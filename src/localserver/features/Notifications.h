#pragma once

#include "localserver/core/Routes.h"

namespace gb::server {

enum class Notice {
    FriendLoggedIn = -6,
    ClubRequest = -5,
    ClubRequestAccepted = -4,
    FriendRequestAccepted = -3,
    FriendRequest = -2,
    ChatRequest = -1,
    MultipleSessions = 1,
    TournamentRewards = 2,
    ClubRejected = 3,
    NewReferral = 10,
};

void AddNotificationRoutes(Routes& routes);

/// Keeps a notification until the user deletes it.
api::Notification StoreNotification(World& world, const std::string& userId, Notice code, const std::string& senderId,
                                    const Json& content);

/// Stores a notification and pushes it to the user's sockets.
void Notify(World& world, const std::string& userId, Notice code, const std::string& senderId, const Json& content);

/// Notifies with the sender's user name as the content.
void NotifyFrom(World& world, const std::string& userId, Notice code, const std::string& senderId);

}  // namespace gb::server
