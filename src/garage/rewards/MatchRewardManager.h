#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/config/RewardConfigs.h"
#include "app/util/RandomManager.h"
#include "engine/core/Handle.h"
#include "garage/inventory/Reward.h"

namespace gb {

class GameManager;
struct UserData;

/// What a match pays for each place. Blueprints come from a shuffled pool in the save record, so that each turns up as
/// often as the database says before any comes again.
class MatchRewardManager {
public:
    void Init(GameManager& inGameManager);

    void CreateBlueprintPool();
    /// None when the database has no pool.
    std::optional<std::string> GetBlueprintFromPool();
    /// Blueprints, trophies, then scrap for the boxes in base `playerId`. `rank` counts from 0.
    std::vector<Reward> GetRewardsAtRank(int rank, int playerId);
    /// The last two of those lines.
    std::vector<Reward> GetCurrenciesAtRank(int rank, int playerId) const;
    /// Grants and saves them.
    void ClaimRewards(const std::vector<Reward>& matchRewards);

private:
    void RenewStalePool();
    RankRewardsAmount RowAt(int rank) const;

    Handle<GameManager> gameManager;
    UserData* userData = nullptr;
    RandomManager randomManager;
};

}  // namespace gb
