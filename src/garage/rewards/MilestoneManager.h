#pragma once

#include <vector>

#include "app/config/RewardConfigs.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "garage/inventory/Reward.h"

namespace gb {

class GameManager;
class GaragePopup;

/// The player's progress along the trophy road, and the granting of its rewards.
class MilestoneManager {
public:
    /// Fits the saved flags to the configured road.
    void Init(GameManager& inGameManager);

    void AddTrophies(int amount);
    int GetTrophyAmount() const;
    /// The current one is the first unclaimed milestone whose stretch the player has entered. With none, the last
    /// range stays.
    void RefreshAndSetCurrentMilestone();
    /// How many the player has reached.
    int GetCurrentMilestones() const;
    const std::vector<Milestone>& Milestones() const;
    /// Where the stretch that leads to that milestone begins.
    int StartOf(int index) const { return index > 0 ? Milestones().at(index - 1).requiredTrophies : 0; }

    bool GetClaimedState(int index) const;
    /// In memory: set it before GiveMilestoneRewards, whose save then holds both.
    void SaveClaimedState(int index, bool claimed);
    /// Grants the lines, flies their icons and saves. Unknown ids are passed over.
    void GiveMilestoneRewards(const std::vector<Reward>& rewards);

    int currMilestoneStartingTrophy = 0;
    int currMilestoneTargetTrophy = 0;

private:
    // Each returns where its icons fly to.
    Vec3 GiveScrap(int amount);
    Vec3 GiveTrophies(int amount, Vec3 previousEnd);
    Vec3 GiveItem(const Reward& reward, GaragePopup* garage, Vec3 previousEnd);

    Handle<GameManager> gameManager;
};

}  // namespace gb
