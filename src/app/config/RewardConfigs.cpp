/*
 * Builds the default rewards: one row per match placing, best first, and the trophy milestones,
 * lowest first.
 */
#include "app/config/RewardConfigs.h"

namespace gb {

MatchRewardConfig MatchRewardConfig::GetDefault() {
    // Values follow the field order of RankRewardsAmount, so first place gets 2 blueprints and 40
    // trophies.
    return {{
        {1, 2, 40, 2.0f},
        {2, 1, 20, 1.5f},
        {3, 0, 10, 1.0f},
        {4, 0, 0, 1.0f},
    }};
}

MilestoneConfig MilestoneConfig::GetDefault() {
    using enum RewardType;
    return {{
        {1000, {Reward(ScrapMaterials, 200)}},
        {2000, {Reward(Blueprint, 1, "S01")}},
        {3000, {Reward(Blueprint, 1, "S04"), Reward(ScrapMaterials, 300)}},
    }};
}

}  // namespace gb
