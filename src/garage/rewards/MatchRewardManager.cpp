/*
 * Turns a finishing place in a match into reward lines and later grants them. Trophies and scrap
 * are worked out from the configured row for the rank, while blueprints are drawn from a shuffled
 * pool in UserData that is refilled when it runs out or its version changes. A draw uses up the
 * pool at once, but nothing here saves until the lines are claimed.
 */
#include "garage/rewards/MatchRewardManager.h"

#include <algorithm>

#include "app/GameManager.h"
#include "app/Main.h"
#include "app/config/RewardConfigs.h"
#include "app/db/DBManager.h"
#include "app/db/DBRecords.h"
#include "app/save/UserData.h"
#include "app/ui/UIManager.h"
#include "app/util/Util.h"
#include "battle/arena/StageManager.h"
#include "battle/arena/StageObject.h"
#include "garage/build/BuildView.h"
#include "garage/build/GarageGesture.h"
#include "garage/home/GaragePopup.h"
#include "garage/home/HUDCurrencyView.h"
#include "garage/inventory/Inventories.h"
#include "garage/inventory/InventoryManager.h"
#include "garage/inventory/InventoryView.h"
#include "garage/inventory/Reward.h"
#include "garage/rewards/MilestoneManager.h"

namespace gb {

// userData and randomManager must be ready before RenewStalePool, which may shuffle a new pool at
// once.
void MatchRewardManager::Init(GameManager& inGameManager) {
    gameManager = &inGameManager;
    userData = inGameManager.userData;
    randomManager.Init();
    RenewStalePool();
}

void MatchRewardManager::RenewStalePool() {
    const int version = gameManager->main->gameConfig.generalConfig.blueprintPoolVersion;
    // Any difference in version counts, not just a higher one, so a changed pool replaces the old
    // one before that is used up.
    if (!userData->blueprintPools.empty() && userData->currentBlueprintPoolVersion == version) return;
    userData->currentBlueprintPoolVersion = version;
    CreateBlueprintPool();
}

void MatchRewardManager::CreateBlueprintPool() {
    std::vector<std::string>& pool = userData->blueprintPools;
    pool.clear();
    for (const BlueprintPoolDB& record : gameManager->db->GetBlueprintPoolDb()) {
        // Counts of 2 and 3 give five entries. A negative count is raised to 0, since insert would
        // take it as a huge unsigned number.
        pool.insert(pool.end(), std::max(record.poolCount, 0), record.id);
    }
    Util::Shuffle(pool, randomManager);
}

std::optional<std::string> MatchRewardManager::GetBlueprintFromPool() {
    RenewStalePool();
    std::vector<std::string>& pool = userData->blueprintPools;
    if (pool.empty()) return std::nullopt;
    // The id is moved out before erase destroys its slot. Taking the last one leaves the pool
    // empty, and the next draw refills it.
    std::string id = std::move(pool.front());
    pool.erase(pool.begin());
    return id;
}

/// A served table that is too short pays nothing for the places it lacks.
RankRewardsAmount MatchRewardManager::RowAt(int rank) const {
    const auto& rows = gameManager->main->gameConfig.matchRewardConfig.rankRewardsAmounts;
    // Only the upper end is checked, so the rank must not be negative.
    return rank < std::ssize(rows) ? rows.at(rank) : RankRewardsAmount{};
}

std::vector<Reward> MatchRewardManager::GetRewardsAtRank(int rank, int playerId) {
    std::vector<Reward> rewards;
    for (int i = 0; i < RowAt(rank).blueprints; ++i) {
        if (const auto id = GetBlueprintFromPool()) rewards.emplace_back(RewardType::Blueprint, 1, *id);
    }
    for (const Reward& currency : GetCurrenciesAtRank(rank, playerId)) rewards.push_back(currency);
    return rewards;
}

std::vector<Reward> MatchRewardManager::GetCurrenciesAtRank(int rank, int playerId) const {
    const RankRewardsAmount row = RowAt(rank);
    const auto boxes = static_cast<float>(gameManager->stageManager->baseBuildings.at(playerId)->boxes.size());
    // The cast drops the fraction: a multiplier of 1.5 with 5 boxes gives 7.5 and pays 7.
    return {{RewardType::Trophy, row.trophies},
            {RewardType::ScrapMaterials, static_cast<int>(row.materialMultiplier * boxes)}};
}

void MatchRewardManager::ClaimRewards(const std::vector<Reward>& matchRewards) {
    for (const Reward& reward : matchRewards) {
        if (reward.rewardType == RewardType::ScrapMaterials) {
            gameManager->inventory->AddToCurrency(CurrencyType::ScrapMaterials, reward.amount);
        } else if (reward.rewardType == RewardType::Trophy) {
            gameManager->milestoneManager->AddTrophies(reward.amount);
        } else if (reward.rewardType == RewardType::Blueprint) {
            // One for each line, as GetRewardsAtRank writes a separate line for every blueprint
            // drawn.
            gameManager->inventory->AddToInventory(GarageInventoryType::Blueprint, reward.itemId, 1, true);
        }
    }
    gameManager->ui->currencyView->RefreshCurrencies();
    gameManager->main->Save();
}

}  // namespace gb
