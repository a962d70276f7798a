/*
 * Parses the design data, answers lookups by id and builds the texts shown for parts and skills.
 * Init fills dbWrapper from JSON and then indexes its parts and fixed parts; both maps hold
 * pointers into its vectors, so those records must stay where they are. The text methods join a
 * prefix with an enum or part name, and CopyOr looks the result up in the copy manager, so the
 * texts follow its current language.
 */
#include "app/db/DBManager.h"

#include <stdexcept>

#include <fmt/format.h>

#include "app/config/SkillConfig.h"
#include "app/copy/CopyManager.h"
#include "engine/core/Format.h"
#include "engine/core/RecordJson.h"

namespace gb {

namespace {

// The index points into `records`, so that vector must neither grow nor be replaced while the
// index is in use. Taking the id as a member pointer lets one function serve both record types.
template <class T>
std::unordered_map<std::string, const T*> IndexBy(const std::vector<T>& records, std::string T::* id) {
    std::unordered_map<std::string, const T*> index;
    for (const T& record : records) {
        // emplace leaves an existing entry alone and returns false, which is how a repeated id
        // shows.
        if (!index.emplace(record.*id, &record).second) {
            throw std::runtime_error(fmt::format("{}: \"{}\" is listed twice", DBManager::FILE, record.*id));
        }
    }
    return index;
}

// The order must match the numbered places in the skill's text. SonicWave gives the debuff time
// first and the damage second, which is 3 and then 10 with the default config.
std::vector<FormatValue> DescribedNumbers(SkillType skill, const SkillConfig& config) {
    switch (skill) {
        case SkillType::Crunch: return {config.crunch.damage};
        case SkillType::RocketLauncher: return {config.rocket.damage};
        case SkillType::Dash: return {config.dash.rangeInTile};
        case SkillType::SonicWave: return {config.sonicWaveConfig.debuffDurationInSec, config.sonicWaveConfig.damage};
        case SkillType::PoisonSting: return {config.poisonSting.damage, config.poisonSting.debuffDurationInSec};
        case SkillType::ShellHead: return {config.shellHead.skillDuration};
        case SkillType::Magnet: return {config.magnet.rangeInTile};
        case SkillType::HealPack: return {config.healPack.healAmount};
        default: return {};
    }
}

}  // namespace

void DBManager::Init(std::string_view json) {
    // Both maps point into the old records, which the assignment to dbWrapper destroys. With the
    // maps emptied first, a throw further down leaves an index that is not yet rebuilt empty, not
    // full of dangling pointers.
    partsDictionary.clear();
    fixedPartsDictionary.clear();
    dbWrapper = FromJsonFile<DBWrapper>(json, FILE);
    partsDictionary = IndexBy(dbWrapper.partsDbs, &PartsDB::partsId);
    fixedPartsDictionary = IndexBy(dbWrapper.fixedPartDbs, &FixedPartDB::bodyId);
}

const PartsDB& DBManager::GetPartsDb(const std::string& id) const {
    if (const PartsDB* part = FindPartsDb(id)) return *part;
    throw std::runtime_error("the database has no part \"" + id + "\"");
}

const PartsDB* DBManager::FindPartsDb(const std::string& id) const {
    const auto found = partsDictionary.find(id);
    return found == partsDictionary.end() ? nullptr : found->second;
}

const FixedPartDB* DBManager::GetFixedPartDb(const std::string& bodyId) const {
    const auto found = fixedPartsDictionary.find(bodyId);
    return found == fixedPartsDictionary.end() ? nullptr : found->second;
}

const StageObjectDB& DBManager::GetStageObjectDB(ObjectType type) const {
    // The record is chosen by position and its objectType field is not consulted, so the list in
    // the data must follow the order of ObjectType.
    const auto index = static_cast<size_t>(type);
    if (index >= dbWrapper.stageObjectDbs.size()) {
        throw std::runtime_error("the database has no arena object " + EnumName(type));
    }
    return dbWrapper.stageObjectDbs[index];
}

std::string DBManager::GetPartsCopy(const PartsDB& part) const {
    static constexpr std::pair<char, const char*> FAMILIES[] = {
        {'B', "MONSTER_TYPE_"}, {'A', "SKILLPART_TYPE_"}, {'S', "BODYPART_TYPE_"}};
    for (const auto& [letter, prefix] : FAMILIES) {
        // The letter may stand anywhere in the id, and the families are tried in the order B, A,
        // S. For "A03" with the name "Dash", the key becomes SKILLPART_TYPE_DASH, and without such
        // a text the result is "Dash".
        if (part.partsId.find(letter) != std::string::npos) return CopyOr(prefix + part.partsName, part.partsName);
    }
    return part.partsName;
}

std::string DBManager::GetSkillDescCopy(SkillType skill, const SkillConfig& config) const {
    // A missing text is already an empty string here. The catch turns a std::runtime_error from
    // the formatting into an empty description too, so one bad text does not stop the caller.
    try {
        return FormatAll(CopyOr("SKILLPART_TYPE_" + EnumName(skill) + "_DESC"), DescribedNumbers(skill, config));
    } catch (const std::runtime_error&) {
        return "";
    }
}

std::string DBManager::GetRarityCopy(const PartsDB& part) const {
    return CopyOr("RARITY_" + EnumName(part.rarity));
}

std::string DBManager::GetRoleCopy(const PartsDB& part) const {
    return CopyOr("MONSTER_ROLE_" + part.partsName);
}

std::string DBManager::GetTabSlotCopy(const PartsDB& part) const {
    return CopyOr("GARAGE_TAB_PART_SLOTPOSITION_" + EnumName(part.placement));
}

std::string DBManager::GetItemSlotCopy(const PartsDB& part) const {
    return CopyOr("GARAGE_TAB_RESEARCH_PART_TAG_" + EnumName(part.placement));
}

std::string DBManager::CopyOr(const std::string& key, const std::string& fallback) const {
    const std::optional<CopyEnum> member = ParseEnum<CopyEnum>(ToUpper(key));
    // The key may be no member of CopyEnum, or the loaded table may end before its row; both give
    // the fallback, and GetCopy's throw is not reached. Upper-casing lets names be joined as they
    // are spelled: Rarity::Epic finds RARITY_EPIC.
    return member && copy.HasCopy(*member) ? copy.GetCopy(*member) : fallback;
}

}  // namespace gb
