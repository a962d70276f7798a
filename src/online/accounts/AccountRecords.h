#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Record.h"
#include "protocol/ApiRecords.h"

namespace gb {

/// `None` marks a user found by a search; the others are the server's.
GB_ENUM(FriendState, Friend, SentInvitation, ReceivedInvitation, Blocked, None);

/// A user as the player sees them.
struct SocialUserData {
    GB_FIELDS(id, displayName, metadata, state);

    static SocialUserData From(const api::User& user, FriendState state) {
        return {user.id, user.displayName, user.metadata, state};
    }

    std::string id;
    std::string displayName;
    /// JSON text: see ReadUserMetadata.
    std::string metadata;
    FriendState state = FriendState::Friend;
};

struct MetadataWrapper {
    GB_FIELDS(metadata);

    /// The JSON text of a UserMetadata.
    std::string metadata;
};

/// What the server notes on an account.
struct UserMetadata {
    GB_FIELDS(cloudSnapshot, tournamentId, tournamentTier);

    /// The JSON text of a CloudSaveSnapshot.
    std::string cloudSnapshot;
    std::string tournamentId;
    std::string tournamentTier;
};

/// Unwraps an account's metadata text. None when it holds nothing; throws std::runtime_error when it is malformed.
std::optional<UserMetadata> ReadUserMetadata(const std::string& metadata);

struct AccountsGetRequest {
    GB_FIELDS(userIds);

    std::vector<std::string> userIds;
};

struct AccountsGetResponse {
    GB_FIELDS(accounts);

    std::vector<SocialUserData> accounts;
};

struct GetPlayerProfileRequest {
    GB_FIELDS(userId);

    std::string userId;
};

struct AccountUpdateRequest {
    GB_FIELDS(avatarId, displayName);

    int avatarId = 0;
    std::string displayName;
};

struct UnlinkFacebookRequest {
    GB_FIELDS(userId, token);

    /// The account that is to lose the identity.
    std::string userId;
    std::string token;
};

/// The content of a notification about a friend request.
struct NakamaFriendRequest {
    GB_FIELDS(username);

    std::string username;
};

}  // namespace gb
