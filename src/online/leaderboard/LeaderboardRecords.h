#pragma once

#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Record.h"

namespace gb {

GB_ENUM(LeaderboardType, Global, Guild, Friend, AroundUser);

/// A row of a leaderboard or a tournament.
struct LeaderboardData {
    GB_FIELDS(userId, rank, score, name, metadata);

    std::string userId;
    std::string rank;
    std::string score;
    std::string name;
    /// The JSON text of a LeaderboardMetadata.
    std::string metadata;
};

/// A page. A cursor is empty when there is no such page.
struct LeaderboardList {
    GB_FIELDS(data, prevCursor, nextCursor);

    std::vector<LeaderboardData> data;
    std::string prevCursor;
    std::string nextCursor;
};

struct LeaderboardMetadata {
    GB_FIELDS(avatarId);

    int avatarId = 0;
};

}  // namespace gb
