/*
 * Defines the data exchanged about clubs: the club, its members, and the requests and replies for
 * creating and updating one. Each record repeats its members in GB_FIELDS, so the two lists have
 * to be changed together.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Record.h"

namespace gb {

/// `Superadmin` is the owner, and `Join` a request that waits for approval.
GB_ENUM(GuildRole, Superadmin, Admin, Member, Join, GuildRole_COUNT);
GB_ENUM(ClubType, Open, Private, InviteOnly);
// ANY is not the default: a record whose region nobody set says AFRICA.
GB_ENUM(ClubRegion, AFRICA, NORTH_AMERICA, OCEANIA, ANTARTICA, ASIA, EUROPE, SOUTH_AFRICA, ANY);

// Appears as a nested record in GuildData and as JSON text in GroupCreateResponse.
struct ClubMetadata {
    GB_FIELDS(name, shortId, avatarId, leaderId, minimumLevel, clubType, region);

    std::string name;
    std::string shortId;
    int avatarId = 0;
    std::string leaderId;
    int minimumLevel = 0;
    ClubType clubType = ClubType::Open;
    ClubRegion region = ClubRegion::AFRICA;
};

/// A club.
struct GuildData {
    GB_FIELDS(id, name, desc, avatarURL, createTime, memberLimit, memberCount, metadata, clubType);

    std::string id;
    std::string name;
    std::string desc;
    std::string avatarURL;
    std::string createTime;
    int memberLimit = 0;
    int memberCount = 0;
    ClubMetadata metadata;
    // Also present in `metadata`; nothing in this record keeps the two equal.
    ClubType clubType = ClubType::Open;
};

struct GuildMemberData {
    GB_FIELDS(id, name, metadata, role);

    std::string id;
    std::string name;
    /// JSON text: see ReadUserMetadata.
    std::string metadata;
    GuildRole role = GuildRole::Member;
};

struct GroupCreateRequest {
    GB_FIELDS(userId, name, description, avatarId, clubType, region, minimumLevel, limit);

    std::string userId;
    std::string name;
    std::string description;
    int avatarId = 0;
    ClubType clubType = ClubType::Open;
    ClubRegion region = ClubRegion::AFRICA;
    int minimumLevel = 0;
    int limit = 0;
};

// Names the club by groupId and has no name field, so it cannot carry a new name. Nothing marks a
// field as unchanged: one left unset holds its default, such as Open or 0.
struct GroupUpdateRequest {
    GB_FIELDS(groupId, userId, description, avatarId, clubType, region, minimumLevel, limit);

    std::string groupId;
    std::string userId;
    std::string description;
    int avatarId = 0;
    ClubType clubType = ClubType::Open;
    ClubRegion region = ClubRegion::AFRICA;
    int minimumLevel = 0;
    int limit = 0;
};

// Also serves as GroupUpdateResponse, so a change here affects both replies.
struct GroupCreateResponse {
    GB_FIELDS(data, metadata);

    GuildData data;
    /// The JSON text of a ClubMetadata.
    std::string metadata;
};

using GroupUpdateResponse = GroupCreateResponse;

/// The content of the notification that a request to join was accepted.
struct NakamaGuildRequest {
    GB_FIELDS(name);

    std::string name;
};

}  // namespace gb
