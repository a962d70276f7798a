#pragma once

#include <string>
#include <vector>

#include "battle/ai/AIAction.h"
#include "engine/core/Record.h"

namespace gb {

/// A bot's temper. Percentages run from 0 to 100.
struct AIBehaviourConfig {
    GB_FIELDS(label, actions, percentProgressToReturnToBase, percentProgressToSabotageBase,
              percentHealthToStopSabotageBase, percentResourceToAttackEnemy, percentHealthToRunAway, attackTimerInSec,
              rangeDetectBatteryInTile, rangeDetectEnemyInTile, rangeDetectObjectInTile, rangeDetectBoxInTile);

    /// What presets call it.
    std::string label;
    /// In the order they are tried.
    std::vector<AIAction> actions;
    /// Of its own capacity.
    float percentProgressToReturnToBase = 80;
    /// How full an enemy's base is.
    float percentProgressToSabotageBase = 80;
    float percentHealthToStopSabotageBase = 50;
    /// Of the enemy's capacity.
    float percentResourceToAttackEnemy = 80;
    float percentHealthToRunAway = 30;
    /// The longest chase.
    float attackTimerInSec = 10;
    int rangeDetectBatteryInTile = 6;
    int rangeDetectEnemyInTile = 6;
    int rangeDetectObjectInTile = 10;
    int rangeDetectBoxInTile = 6;
};

/// The opponents of a player whose trophies lie in a band, both ends included.
struct AIDifficultyConfig {
    GB_FIELDS(minTrophy, maxTrophy, easyChancePercentage, mediumChancePercentage, hardChancePercentage,
              extremeChancePercentage);

    int minTrophy = 0;
    int maxTrophy = 0;
    int easyChancePercentage = 0;
    int mediumChancePercentage = 0;
    int hardChancePercentage = 0;
    int extremeChancePercentage = 0;
};

struct AIConfig {
    GB_FIELDS(behaviours, difficultyConfigs);
    static AIConfig GetDefault();

    std::vector<AIBehaviourConfig> behaviours;
    std::vector<AIDifficultyConfig> difficultyConfigs;
};

}  // namespace gb
