/*
 * Reads a served configuration and lets it through only if it has what the game needs to run.
 * Parsing leads straight into the check, which throws at the first rule that fails, so a caller
 * gets either a configuration that passed or an exception. The check also works alone, on a
 * configuration that was not just parsed.
 */
#include "services/config/ConfigCheck.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/RecordJson.h"

namespace gb {

namespace {

void Require(bool holds, const std::string& complaint) {
    if (!holds) throw std::runtime_error(complaint);
}

}  // namespace

void CheckGameConfig(const GameConfig& config) {
    const std::vector<Map>& maps = config.mapConfig.maps;
    Require(!maps.empty(), "it has no maps");
    // The names in the compiled default set the minimum. Extra maps and repeated names pass, since
    // the count only has to be above 0.
    for (const Map& arena : MapConfig::GetDefault().maps) {
        Require(std::ranges::count(maps, arena.name, &Map::name) > 0, "it lacks the map " + arena.name);
    }
    // Spare rows are allowed: if there were 4 places, 4 or 5 rows would pass and 3 would throw.
    Require(std::ssize(config.matchRewardConfig.rankRewardsAmounts) >= Parameter::TOTAL_CHARACTER_DEFAULT,
            "rankRewardsAmounts needs a row for every place");
    Require(!config.milestoneConfig.milestones.empty(), "it has no milestones");
    Require(!config.aiConfig.behaviours.empty(), "it has no AI behaviours");
    Require(!config.aiConfig.difficultyConfigs.empty(), "it has no AI difficulties");
    Require(config.generalConfig.reduceBaseMaterialByDivision > 0, "reduceBaseMaterialByDivision must be above 0");
    // A robot's health and load are shown, and judged by the bots, as fractions of these.
    Require(config.statsConfig.healthMultiplier > 0, "healthMultiplier must be above 0");
    Require(config.statsConfig.capacityMultiplier > 0, "capacityMultiplier must be above 0");
}

GameConfig ParseGameConfig(std::string_view json) {
    GameConfig config = FromJson<GameConfig>(json);
    CheckGameConfig(config);
    return config;
}

}  // namespace gb
