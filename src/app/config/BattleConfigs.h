#pragma once

#include <string>
#include <vector>

#include "engine/core/Record.h"

namespace gb {

struct GeneralConfig {
    GB_FIELDS(unlockQACertification, respawnPlayerTimeInSec, reduceBaseMaterialByDivision, energyRestoreValue,
              resourceSpawnFromCharacterDeath, blueprintPoolVersion, bumpDamageMultiplier,
              playerVsPlayerKnockbackInUnit, playerVsBaseKnockbackInUnit, invulnerableTimerInSec, delayLightHaptic,
              delayMediumHaptic, delayHardHaptic);
    static GeneralConfig GetDefault() { return {}; }

    bool unlockQACertification = false;
    float respawnPlayerTimeInSec = 5;
    /// The second tutorial match divides each base's starting boxes by this.
    int reduceBaseMaterialByDivision = 3;
    /// From a small battery.
    int energyRestoreValue = 1;
    /// Extra boxes that a robot drops when it is destroyed.
    int resourceSpawnFromCharacterDeath = 10;
    /// Changing it rebuilds every player's blueprint pool.
    int blueprintPoolVersion = 0;
    float bumpDamageMultiplier = 0.5f;
    float playerVsPlayerKnockbackInUnit = 2;
    float playerVsBaseKnockbackInUnit = 2;
    /// After a respawn.
    float invulnerableTimerInSec = 1;
    /// The least seconds between two pulses of one strength.
    float delayLightHaptic = 0.1f;
    float delayMediumHaptic = 0.1f;
    float delayHardHaptic = 0.1f;
};

/// From a part's stats in the database to a robot's.
struct StatsConfig {
    GB_FIELDS(healthMultiplier, attackMultiplier, speedMultiplier, capacityMultiplier);
    static StatsConfig GetDefault() { return {}; }

    float healthMultiplier = 50;
    float attackMultiplier = 10;
    float speedMultiplier = 0.5f;
    float capacityMultiplier = 10;
};

/// The robots' home bases.
struct BaseConfig {
    GB_FIELDS(healingInBaseTimeInSec, healingPercentage, baseBounceDamagePercentage, baseBoxesCountToHit);
    static BaseConfig GetDefault() { return {}; }

    float healingInBaseTimeInSec = 1;
    /// A fraction of full health.
    float healingPercentage = 0.1f;
    /// Of its own attack, taken by a robot that strikes an enemy base with more than `baseBoxesCountToHit` boxes.
    int baseBounceDamagePercentage = 50;
    int baseBoxesCountToHit = -1;
};

struct Map {
    GB_FIELDS(name, maxScrapMaterials, numOfResourceBatteries, basePosition);

    /// The `configName` of an arena.
    std::string name;
    int maxScrapMaterials = 900;
    int numOfResourceBatteries = 5;
    std::string basePosition = "Edge";
};

struct MapConfig {
    GB_FIELDS(maps, batteryDropPercentage, tutorialPlayerBoxesBase, tutorialEnemyBoxesBase);
    static MapConfig GetDefault() { return {.maps = {{"desert"}, {"scrapyard"}, {"forest"}}}; }

    std::vector<Map> maps;
    int batteryDropPercentage = 50;
    int tutorialPlayerBoxesBase = 100;
    int tutorialEnemyBoxesBase = 1600;
};

/// The announcer of leaders and kills.
struct EncoreConfig {
    GB_FIELDS(leaderEncoreFirstTimeInSec, leaderEncoreDelayTimerInSec, killEncoreDelayTimerInSec,
              leaderEncoreShowTimerInSec);
    static EncoreConfig GetDefault() { return {}; }

    float leaderEncoreFirstTimeInSec = 20;
    float leaderEncoreDelayTimerInSec = 5;
    float killEncoreDelayTimerInSec = 5;
    float leaderEncoreShowTimerInSec = 2;
};

}  // namespace gb
