/*
 * Collects the extra JSON that describes an AI battle at its start and at its end. The start data
 * join the arena, the player's robot, the opposing bots, the milestones and the parts and skills
 * in use, while the end data copy the counters of the match. The values are read from the live
 * game objects at the time of the call, so the match, its current map and the player's character
 * must exist by then.
 */
#include "app/GameManager.h"
#include "app/Main.h"
#include "app/db/DBManager.h"
#include "battle/ai/AITest.h"
#include "battle/arena/StageManager.h"
#include "battle/match/OfflineMatchManager.h"
#include "battle/robot/CharacterController.h"
#include "battle/skills/Skill.h"
#include "engine/core/Format.h"
#include "engine/core/RecordJson.h"
#include "garage/rewards/MilestoneManager.h"
#include "services/tracking/TrackingHandler.h"

namespace gb {

namespace {

// The number of skill slots is fixed, so the start data carry the same keys however many skills
// the robot has.
constexpr int REPORTED_SKILLS = 3;
// The order matters: a base building's index picks the name, 0 being top_left and 3 bottom_right.
constexpr std::array<const char*, 4> SPAWN_POSITIONS{"top_left", "top_right", "bottom_left", "bottom_right"};
// Each name must also be a key that GetSkillInfo for a skill type writes, because the start data
// fetch them with at().
constexpr std::array<const char*, 5> SKILL_DETAILS{"type", "energy", "power", "range", "cooldown"};

// Lists one description for each active bot, leaving out the player and robots that are no longer
// active. The type and difficulty lists both come from this loop, so entries at the same position
// belong to the same bot if the match did not change in between. The parameter is a plain function
// pointer, so a lambda passed here cannot capture anything.
std::vector<std::string> DescribeBots(const OfflineMatchManager& match, std::string (*describe)(const AITest&)) {
    std::vector<std::string> descriptions;
    for (const CharacterController* robot : match.characterObjDictionary) {
        if (robot->isBot && robot->Object()->IsActive()) descriptions.push_back(describe(*robot->aiManager));
    }
    return descriptions;
}

// Goes from the base id to its building and from the building to its index, and both must be known
// to the arena. An index of 4 or more has no name and gives an empty string.
std::string SpawnPosition(const StageManager& arena, int baseId) {
    const size_t index = arena.baseBuildingIndexes.at(arena.baseBuildings.at(baseId));
    return index < SPAWN_POSITIONS.size() ? SPAWN_POSITIONS[index] : "";
}

// The bot in use must be among the owned ones, since at() is used for the lookup. The result
// refers to the user's own data and is not a copy.
const BotData& PlayersBot(const UserData& user) {
    return *user.ownedBots.at(user.currentUsedBot);
}

}  // namespace

Json TrackingHandler::AIBattleStartAdditionalData() const {
    const GameManager& game = *main->gameManager;
    const StageManager& arena = *game.offlineMatchManager->currentMap;
    const CharacterController& robot = *game.offlineMatchManager->playerCharacter;
    const CharacterStatus& status = robot.characterStatus;
    // base_pos stays empty when the arena has no map data. The key "monster" holds the name of the
    // parts entry that matches the bot's own id, while its attached parts follow by side below.
    Json data{{"map", arena.configName},
              {"base_pos", arena.mapData ? arena.mapData->basePosition : ""},
              {"spawn_pos", SpawnPosition(arena, robot.baseId)},
              {"ai_type", CurrentMatchAIType()},
              {"ai_difficulty", CurrentMatchAIDifficulty()},
              {"milestone_achieved", FormatOne(game.milestoneManager->GetCurrentMilestones())},
              {"total_trophy", FormatOne(game.milestoneManager->GetTrophyAmount())},
              {"monster", game.db->GetPartsCopy(game.db->GetPartsDb(PlayersBot(main->userData).id))},
              {"health", ToJsonValue(status.maxHealth)},
              {"attack", ToJsonValue(status.attack)},
              {"speed", ToJsonValue(status.speed)},
              {"capacity", status.capacity}};
    using enum PartType;
    // Side is not listed, because CurrentBotParts files such parts under Left or Right. Front
    // gives the key "front_parts".
    for (const PartType side : {Front, Back, Left, Right, Top, Bottom}) {
        data[ToLower(EnumName(side)) + "_parts"] = CurrentBotParts(side);
    }
    // Keys count from 1 while the skills count from 0: index 0 fills "skill_1", "skill_1_type",
    // "skill_1_energy" and so on.
    for (int index = 0; index < REPORTED_SKILLS; ++index) {
        const Json skill = GetSkillInfo(index);
        const std::string key = Format("skill_{0}", index + 1);
        data[key] = skill.at("name");
        for (const char* detail : SKILL_DETAILS) data[key + "_" + detail] = skill.at(detail);
    }
    return data;
}

// An index without a skill gets the same keys with empty strings, so the caller's at() finds them
// all. A robot with two skills therefore reports a blank third one.
Json TrackingHandler::GetSkillInfo(int skillIndex) const {
    const auto& skills = main->gameManager->offlineMatchManager->playerCharacter->skills;
    // std::ssize gives a signed size, which keeps the comparison with an int free of unsigned
    // conversion.
    if (skillIndex < 0 || skillIndex >= std::ssize(skills)) {
        Json none{{"name", ""}};
        for (const char* detail : SKILL_DETAILS) none[detail] = "";
        return none;
    }
    // The overload for a skill type fills in the details but not the name, which is added here.
    Json info = GetSkillInfo(skills[skillIndex]->type);
    info["name"] = EnumName(skills[skillIndex]->type);
    return info;
}

std::vector<std::string> TrackingHandler::CurrentMatchAIType() const {
    return DescribeBots(*main->gameManager->offlineMatchManager, [](const AITest& brain) { return brain.aiBehaviour; });
}

std::vector<std::string> TrackingHandler::CurrentMatchAIDifficulty() const {
    return DescribeBots(*main->gameManager->offlineMatchManager,
                        [](const AITest& brain) { return EnumName(brain.aiDifficulty); });
}

// Gives the names of the current bot's parts on one side, in the order they are stored, or an
// empty list.
std::vector<std::string> TrackingHandler::CurrentBotParts(PartType type) const {
    const DBManager& db = *main->gameManager->db;
    std::vector<std::string> names;
    for (const auto& part : PlayersBot(main->userData).botParts) {
        // A part placed at Side carries its flank in a flag. With isLeftSide set it matches Left,
        // otherwise Right, and a query for Side itself finds nothing; other placements are
        // compared as they are.
        const PartType flank = part->isLeftSide ? PartType::Left : PartType::Right;
        if ((part->placement == PartType::Side ? flank : part->placement) == type)
            names.push_back(db.GetPartsCopy(db.GetPartsDb(part->id)));
    }
    return names;
}

// The rank comes from the match data, not from the argument, so matchData has to hold the final
// figures before this is called.
Json TrackingHandler::AIBattleEndAdditionalData(int /*rank*/) const {
    const Game::MatchData& match = main->gameManager->offlineMatchManager->matchData;
    return {{"match_playtime", match.matchPlayTime},
            {"ai_rank", match.aiRank},
            {"rank", match.rank},
            {"base_material", match.baseMaterial},
            {"player_material_dropped", match.playerMaterialDropped},
            {"base_material_dropped", match.baseMaterialDropped},
            {"health", match.health},
            {"kill", match.kill},
            {"death", match.death},
            {"energy_collected", match.energyCollected},
            {"energy_used", match.energyUsed},
            {"health_recovered", match.healthRecovered},
            {"skill_used", match.skillUsed},
            {"damage_given", match.damageGiven},
            {"damage_taken", match.damageTaken},
            {"num_attack", match.numAttack},
            {"num_attack_using_skill", match.numAttackUsingSkill},
            {"attacked_material_drop", match.attackedMaterialDrop},
            {"attacked_material_collected", match.attackedMaterialCollected},
            {"num_base_sabotaged", match.numBaseSabotaged},
            {"num_sabotage", match.numSabotage},
            {"num_sabotage_using_skill", match.numSabotageUsingSkill},
            {"sabotaged_material_drop", match.sabotagedMaterialDrop},
            {"sabotaged_material_collected", match.sabotagedMaterialCollected},
            {"num_destroy_spawn", match.numDestroySpawn},
            {"spawn_material_drop", match.spawnMaterialDrop},
            {"spawn_material_collected", match.spawnMaterialCollected}};
}

}  // namespace gb
