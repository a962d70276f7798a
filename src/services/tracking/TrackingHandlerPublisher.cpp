/*
 * Builds the events for PublisherAnalytics, which is a separate path from the Firebase, Adjust and
 * Facebook events. The tracking methods assemble a JSON object and give it to Send, with details
 * specific to the event as an optional second object. Mission start and completion share one base
 * object, and lists of rewards become item lists whose names and types depend on looking up the
 * part behind each reward. Skill details come from the game's configuration and serve both single
 * parts and the battle data.
 */
#include "app/GameManager.h"
#include "app/Main.h"
#include "app/db/DBManager.h"
#include "engine/core/Format.h"
#include "engine/core/RecordJson.h"
#include "services/tracking/TrackingHandler.h"
#include "tutorial/TutorialManager.h"

namespace gb {

namespace {

// Both values stay 0 for a skill that has no such figure.
struct SkillReach {
    float range = 0;
    float power = 0;
};

// The skills keep their figures in differently named fields, and this maps them to one pair. A
// dash reports its distance in tiles as power with range 0, a magnet has range but no power, and a
// heal pack gives its heal amount as power. A new skill reports zeros until it has a case here.
SkillReach ReachOf(SkillType skill, const SkillConfig& config) {
    switch (skill) {
        case SkillType::Crunch: return {config.crunch.targetRangeInTile, config.crunch.damage};
        case SkillType::RocketLauncher: return {config.rocket.targetRangeInTile, config.rocket.damage};
        case SkillType::Dash: return {0, config.dash.rangeInTile};
        case SkillType::SonicWave: return {config.sonicWaveConfig.targetRangeInTile, config.sonicWaveConfig.damage};
        case SkillType::PoisonSting: return {config.poisonSting.targetRangeInTile, config.poisonSting.damage};
        case SkillType::Magnet: return {config.magnet.rangeInTile, 0};
        case SkillType::HealPack: return {0, config.healPack.healAmount};
        default: return {};
    }
}

// Leaving out the second object makes it null, and then the key "additional_data" is absent. An
// empty object is not null and is still sent under that key.
void Send(const std::string& event, Json data, Json additionalData = {}) {
    if (!additionalData.is_null()) data["additional_data"] = std::move(additionalData);
    PublisherAnalytics::Instance().Send(event, std::move(data));
}

}  // namespace

void TrackingHandler::TrackNewPlayer() {
    Send("new_player", Json::object());
}

void TrackingHandler::TrackGameStarted() {
    Send("game_started", Json::object());
}

void TrackingHandler::TrackGameEnded() {
    Send("game_ended", Json::object());
}

// The battle count serves as both id and attempt, once as text and once as a number: 7 gives "7"
// and 7. Start and completion of one mission share an id only if numberOfBattle does not change
// between them.
Json TrackingHandler::Mission(const std::string& missionType, const std::string& missionName) const {
    const int attempt = main->userData.numberOfBattle;
    using enum TutorialEvent;
    const TutorialEvent tutorial = main->gameManager->tutorial->currTutorial;
    // Relies on the order of TutorialEvent: steps up to and including Level5 count as tutorial,
    // apart from Garage. Moving enumerators changes what is reported.
    return {{"is_tutorial", tutorial <= Level5 && tutorial != Garage},
            {"type", missionType},
            {"name", missionName},
            {"id", FormatOne(attempt)},
            {"attempt", attempt}};
}

void TrackingHandler::TrackMissionStarted(const std::string& missionType, const std::string& missionName,
                                          Json additionalData) {
    Send("mission_started", Mission(missionType, missionName), std::move(additionalData));
}

// Steps belong to one fixed mission, "ftue_core" with attempt 0, so the player's battle count
// plays no part and Mission is not used.
void TrackingHandler::TrackMissionStep(int missionStepNum, const std::string& missionStepName) {
    Send("mission_step",
         {{"is_tutorial", true}, {"type", "ftue"}, {"name", "ftue_core"}, {"id", "1"}, {"attempt", 0}, {"score", 0}},
         {{"mission_step_num", missionStepNum}, {"mission_step_name", missionStepName}});
}

// Adds the score to the same base object that the start event used. The key "reward" is left out
// when nothing was won, so an empty item list does not occur here.
void TrackingHandler::TrackMissionCompleted(const std::string& missionType, const std::string& missionName, int score,
                                            const std::vector<Reward>& matchRewards, const std::string& rewardName,
                                            Json additionalData) {
    Json mission = Mission(missionType, missionName);
    mission["score"] = score;
    if (!matchRewards.empty())
        mission["reward"] = {{"name", rewardName}, {"items", GetProductFromRewardList(matchRewards)}};
    Send("mission_completed", std::move(mission), std::move(additionalData));
}

// Milestone number "3" becomes "milestone_3", used as the id, the name and the name of the reward.
void TrackingHandler::TrackAchievement(const std::string& milestoneNumber, const std::vector<Reward>& matchRewards) {
    const std::string id = "milestone_" + milestoneNumber;
    // PartOf returns a pointer that counts as true when a part was found, so this stops at the
    // first reward with a known part. Only that part is described in the additional data; without
    // one an empty object is sent.
    const auto firstPart = std::ranges::find_if(matchRewards, [this](const Reward& reward) { return PartOf(reward); });
    Send("achievement",
         {{"id", id}, {"name", id}, {"reward", {{"name", id}, {"items", GetProductFromRewardList(matchRewards)}}}},
         firstPart == matchRewards.end() ? Json::object() : PartInfo(*PartOf(*firstPart)));
}

// The transaction id is made here from the current time and does not come from a store. The
// transaction type is accepted but not sent.
void TrackingHandler::TrackInAppPurchase(const std::string& location, const std::string& transactionName,
                                         const std::string& /*transactionType*/,
                                         const std::vector<Reward>& listProductSpent,
                                         const std::vector<Reward>& listProductReceived, Json additionalData) {
    Send("purchase",
         {{"name", transactionName},
          {"spent", GetProductFromRewardList(listProductSpent)},
          {"received", GetProductFromRewardList(listProductReceived)},
          {"location", location},
          {"transaction_id", Format("tr_{0}", TrackingData::GetCurrentTime())}},
         std::move(additionalData));
}

// A skill without a section in the configuration still yields all five keys, with an empty type
// and zero energy and cooldown, so callers need no special case.
Json TrackingHandler::GetSkillInfo(SkillType skillType) const {
    const SkillConfig& config = main->gameConfig.skillConfig;
    const SkillSection* section = config.Find(skillType);
    const SkillReach reach = ReachOf(skillType, config);
    return {{"type", section ? EnumName(section->skillBehaviour) : ""},
            {"energy", FormatOne(section ? section->energyConsumption : 0)},
            {"cooldown", FormatOne(section ? section->cooldownInSec : 0)},
            {"power", FormatOne(reach.power)},
            {"range", FormatOne(reach.range)}};
}

// Starts from the skill's details and adds the part's own figures. The key "type" thus describes
// the skill's behaviour, while the place of the part is under "slot".
Json TrackingHandler::PartInfo(const PartsDB& partsDB) const {
    Json info = GetSkillInfo(partsDB.skill);
    info["health"] = ToJsonValue(partsDB.health);
    info["attack"] = ToJsonValue(partsDB.attack);
    info["speed"] = ToJsonValue(partsDB.speed);
    info["capacity"] = ToJsonValue(partsDB.capacity);
    info["cost_material"] = partsDB.material;
    info["slot"] = ToJsonValue(partsDB.placement);
    return info;
}

Json TrackingHandler::GetProductFromRewardList(const std::vector<Reward>& rewards) const {
    // Begins as an array so that an empty list is sent as one and not as null.
    Json items = Json::array();
    for (const Reward& reward : rewards) {
        items.push_back({{"name", GetRewardName(reward)}, {"type", GetRewardType(reward)}, {"amount", reward.amount}});
    }
    return items;
}

// Only for parts and blueprints is itemId looked up among the parts. For other rewards the result
// is null, which the callers take to mean that there is no part to describe.
const PartsDB* TrackingHandler::PartOf(const Reward& reward) const {
    const bool namesPart = reward.rewardType == RewardType::Part || reward.rewardType == RewardType::Blueprint;
    return namesPart ? main->gameManager->db->FindPartsDb(reward.itemId) : nullptr;
}

// A body part called "x" gives "monster_x" and another part "part_x"; a blueprint puts
// "blueprint_" in front, as in "blueprint_monster_x". Without a part the name is that of the
// reward type.
std::string TrackingHandler::GetRewardName(const Reward& reward) const {
    const PartsDB* part = PartOf(reward);
    if (!part) return EnumName(reward.rewardType);
    const std::string name = (part->placement == PartType::Body ? "monster_" : "part_") + part->partsName;
    return reward.rewardType == RewardType::Blueprint ? "blueprint_" + name : name;
}

// Only a body part given outright counts as "Monster". A blueprint for the same body keeps its
// reward type, unlike in GetRewardName, where it still gets the "monster_" prefix.
std::string TrackingHandler::GetRewardType(const Reward& reward) const {
    const PartsDB* part = PartOf(reward);
    const bool isMonster = part && reward.rewardType == RewardType::Part && part->placement == PartType::Body;
    return isMonster ? "Monster" : EnumName(reward.rewardType);
}

}  // namespace gb
