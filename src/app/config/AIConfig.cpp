/*
 * Builds the compiled bot tuning: four tempers, and the mix of opponents for each trophy band.
 */
#include "app/config/AIConfig.h"

namespace gb {

AIConfig AIConfig::GetDefault() {
    using enum AIAction;
    AIConfig config;
    // A field not named here keeps its default from the header: "Attacker" sabotages at 50
    // percent, "Balance" at 80.
    config.behaviours = {
        {.label = "Gatherer", .actions = {Defensive, CollectMaterials, DestroyObject, FindBattery, Attack, Sabotage}},
        {.label = "Attacker",
         .actions = {Defensive, FindBattery, Attack, Sabotage, DestroyObject, CollectMaterials},
         .percentProgressToSabotageBase = 50,
         .percentResourceToAttackEnemy = 50},
        {.label = "Balance", .actions = {Defensive, FindBattery, Sabotage, Attack, DestroyObject, CollectMaterials}},
        {.label = "FTUE2", .actions = {Defensive, DestroyObject}, .percentHealthToRunAway = 100, .attackTimerInSec = 0},
    };
    // The bands join without gap or overlap, and each row's chances add up to 100: 501 trophies
    // fall in the second, 25 + 50 + 25.
    config.difficultyConfigs = {
        {0, 500, 75, 25, 0, 0},
        {501, 1000, 25, 50, 25, 0},
        {1001, 999'999'999, 0, 50, 50, 0},
    };
    return config;
}

}  // namespace gb
