/*
 * Plain records for the tournament requests, the rules of the tiers and the results, which
 * LeaderboardHandler turns to and from JSON or takes as parameters.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Record.h"

namespace gb {

/// The count also stands for no tier.
GB_ENUM(LeaderboardTier, Amateur, Veteran, LeaderboardTier_Count);
GB_ENUM(TournamentEndCode, NoChange, Promoted, Demoted);

struct JoinTournamentRequest {
    GB_FIELDS(userName, userId);

    std::string userName;
    std::string userId;
};

// LeaderboardHandler::TournamentPost fills it, and PostAfter sends the same request again on each
// attempt.
struct PostTournamentRequest {
    GB_FIELDS(tournamentId, score, userName, userId, avatarId, forceError);

    std::string tournamentId;
    // Includes the pending score by the time it is sent: 50 new and 30 pending make 80.
    int64_t score = 0;
    std::string userName;
    std::string userId;
    int avatarId = 0;
    /// Asks the server to refuse, for testing.
    bool forceError = false;
};

struct RewardItem {
    GB_FIELDS(type, val);

    int type = 0;
    int val = 0;
};

// The rewards shared by a range of final positions.
struct RewardCollection {
    GB_FIELDS(minPosition, maxPosition, rewards);

    int minPosition = 0;
    int maxPosition = 0;
    std::vector<RewardItem> rewards;
};

/// The rules of one tier.
struct TournamentConfig {
    GB_FIELDS(betDurationInSeconds, maxSize, demotionRangePercentage, promotionRangePercentage, rankRewards, tier);

    int betDurationInSeconds = 0;
    int maxSize = 0;
    int demotionRangePercentage = 0;
    int promotionRangePercentage = 0;
    std::vector<RewardCollection> rankRewards;
    // Compared as text with the player's tournamentTier to find the rules that apply.
    std::string tier;
};

struct TournamentConfigCollection {
    GB_FIELDS(data, resetSchedule);

    // Searched from the front, so the first of two entries with the same tier wins.
    std::vector<TournamentConfig> data;
    std::string resetSchedule;
};

/// The content of the notification that a tournament has ended.
struct TournamentEndData {
    GB_FIELDS(rank, tournamentId, rewards, tournamentEndTimeUnixSeconds, tournamentEndCode);

    int rank = 0;
    std::string tournamentId;
    std::vector<RewardItem> rewards;
    int64_t tournamentEndTimeUnixSeconds = 0;
    TournamentEndCode tournamentEndCode = TournamentEndCode::NoChange;
};

// Holds rank and score as numbers, where a row of a running tournament (LeaderboardData) has them
// as text.
struct LeaderboardSnapshotRecord {
    GB_FIELDS(rank, score, avatarId, userId, username);

    int rank = 0;
    int score = 0;
    int avatarId = 0;
    std::string userId;
    std::string username;
};

/// A tournament's final table.
struct LeaderboardSnapshot {
    GB_FIELDS(data);

    std::vector<LeaderboardSnapshotRecord> data;
};

}  // namespace gb
