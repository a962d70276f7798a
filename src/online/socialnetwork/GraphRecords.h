#pragma once

#include <string>
#include <vector>

#include "app/time/TimeUtil.h"
#include "engine/core/Record.h"

namespace gb {

// The answers of the social network's graph, with its keys.

struct FBInviteApplicationDetail {
    GB_FIELDS(category, link, name, id);

    std::string category;
    std::string link;
    std::string name;
    std::string id;
};

/// A user.
struct FBInviteDataDetail {
    GB_FIELDS(id, name);

    std::string id;
    std::string name;
};

/// An invitation.
struct FBInviteData {
    GB_FIELDS(application, from, to, message, created_time, id, data);

    FBInviteApplicationDetail application;
    FBInviteDataDetail from;
    FBInviteDataDetail to;
    std::string message;
    std::string created_time;
    std::string id;
    /// The inviter's id on the game server.
    std::string data;
    TimeUtil::DateTime createdTimeParsed;
};

struct FBInviteDataWrapper {
    GB_FIELDS(data);

    std::vector<FBInviteData> data;
};

struct FBFriendListWrapper {
    GB_FIELDS(data);

    std::vector<FBInviteDataDetail> data;
};

struct FBPage {
    GB_FIELDS(name, id);

    std::string name;
    std::string id;
};

struct FBPageWrapper {
    GB_FIELDS(data);

    std::vector<FBPage> data;
};

}  // namespace gb
