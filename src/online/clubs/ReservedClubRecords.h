/*
 * Declares plain records for recommending clubs, sending gifts, stepping down and joining.
 */
#pragma once

#include <string>
#include <vector>

#include "online/clubs/ClubRecords.h"

namespace gb {

// The shapes of club calls that the game does not make.

GB_ENUM(GiftStatusCode, Success, Expired, AlreadySend, Full);

struct GroupDemoteSelfRequest {
    GB_FIELDS(groupID);

    std::string groupID;
};

struct GroupRecommendRequest {
    GB_FIELDS(userIds, region);

    std::vector<std::string> userIds;
    ClubRegion region = ClubRegion::AFRICA;
};

// Carries the same pair as GroupCreateResponse, with the user added.
struct GroupRecommendResponse {
    GB_FIELDS(userId, data, metadata);

    std::string userId;
    GuildData data;
    std::string metadata;
};

struct GroupSendGiftRequest {
    GB_FIELDS(messageId, userId, receiverId);

    std::string messageId;
    std::string userId;
    std::string receiverId;
};

struct GroupSendGiftResponse {
    GB_FIELDS(status);

    // Success is also the value of a reply that nobody filled in, so a failure has to be set
    // explicitly.
    GiftStatusCode status = GiftStatusCode::Success;
};

struct GuildJoinData {
    GB_FIELDS(guildID, playerID, playerValue);

    // A number, whereas GuildData::id is text.
    int guildID = 0;
    std::string playerID;
    int playerValue = 0;
};

struct GuildListData {};

}  // namespace gb
