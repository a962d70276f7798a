#pragma once

#include <vector>

#include "engine/core/Record.h"
#include "garage/inventory/Reward.h"

namespace gb {

struct RankRewardsAmount {
    GB_FIELDS(ranking, blueprints, trophies, materialMultiplier);

    /// For the reader only: a row is chosen by its position.
    int ranking = 0;
    int blueprints = 0;
    int trophies = 0;
    /// Scrap for each box in the player's base.
    float materialMultiplier = 0;
};

struct MatchRewardConfig {
    GB_FIELDS(rankRewardsAmounts);
    static MatchRewardConfig GetDefault();

    /// First place first.
    std::vector<RankRewardsAmount> rankRewardsAmounts;
};

struct Milestone {
    GB_FIELDS(requiredTrophies, rewards);

    int requiredTrophies = 0;
    std::vector<Reward> rewards;
};

struct MilestoneConfig {
    GB_FIELDS(milestones);
    static MilestoneConfig GetDefault();

    /// By rising trophies.
    std::vector<Milestone> milestones;
};

}  // namespace gb
