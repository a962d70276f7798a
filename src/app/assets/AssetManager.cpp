/*
 * Finds art, templates and text by name and hands them to the rest of the game. Init loads the
 * atlases, the indicator materials, the stage object blueprints and the database bundle, and has
 * to run before the getters are of use. Part templates and many of the sprites are looked up on
 * first request and then kept in dictionaries; the const sprite getters search their atlas each
 * time. A sprite that cannot be found comes back null, while a missing database, box or unlisted
 * blueprint throws.
 */
#include "app/assets/AssetManager.h"

#include <stdexcept>

#include "app/bundles/AssetBundleManager.h"
#include "app/bundles/AssetUtil.h"
#include "app/db/DBRecords.h"
#include "app/framework/Orvel.h"
#include "engine/assets/Resources.h"
#include "engine/core/RecordJson.h"
#include "engine/render/SpriteAtlas.h"

namespace gb {

namespace {

// Names both the bundle and the text inside it.
constexpr char DATABASE[] = "db";
// Indexed by player id, as are the colour codes and the two material arrays, so all four must keep
// the same order and length.
constexpr std::array COLOR_NAMES{"Blue", "Yellow", "Purple", "Red"};
constexpr std::array COLOR_CODES{"#00CCFF", "#FFC600", "#D623FF", "#FF474D"};

struct BlueprintNames {
    GB_FIELDS(blueprints);

    std::vector<std::string> blueprints;
};

// Guards each lookup by id: 0 to 3 pass, while -1 and 4 do not.
bool IsPlayerId(int id) {
    return id >= 0 && id < std::ssize(COLOR_NAMES);
}

Color ColorOf(std::string_view code) {
    // Throws if the code cannot be parsed, so it is meant for the literal codes in this file and
    // not for outside text.
    return Color::Parse(code).value();
}

SpriteRef FindSprite(const AssetManager::AtlasRef& atlas, const std::string& name) {
    return atlas ? atlas->Find(name) : nullptr;
}

TemplateRef FindCached(std::map<std::string, TemplateRef>& cache, const std::string& prefix, const std::string& key) {
    // A reference into the map, so the assignment below fills the cache itself. A template that
    // was not found stays null and is searched for again at the next call. The prefix is not part
    // of the key, so each cache must be used with one prefix only.
    TemplateRef& cached = cache[key];
    if (!cached) cached = Resources::Find<Template>(prefix + key);
    return cached;
}

}  // namespace

void AssetManager::Init() {
    boxDict["Cube"] = Resources::Find<Template>("Prefab/Box/Cube");
    atlasUI = Resources::Find<SpriteAtlas>("Atlas/UI");
    botPartAtlas = Resources::Find<SpriteAtlas>("Atlas/BotPart");
    blueprintAtlas = Resources::Find<SpriteAtlas>("Atlas/Blueprint");
    skillAtlas = Resources::Find<SpriteAtlas>("Atlas/Skills");
    gameplayUIAtlas = Resources::Find<SpriteAtlas>("Atlas/UIGamePlay");
    matchmakingUIAtlas = Resources::Find<SpriteAtlas>("Atlas/UIMatchMaking");
    botPartImageModel = Resources::Find<Template>("Prefab/Feature/BotCustomization/Prefab/BotPartImageModel");
    LoadStageObjectBlueprints();
    for (size_t id = 0; id < COLOR_NAMES.size(); ++id) {
        const std::string folder = "Materials/PlayerIndicators/";
        // Id 0 gives "Player_Indicator_Blue" here and "Base_Indicator_Blue" below.
        playerColors[id] = Resources::Find<Material>(folder + "Player_Indicator_" + COLOR_NAMES[id]);
        baseColors[id] = Resources::Find<Material>(folder + "Base_Indicator_" + COLOR_NAMES[id]);
    }
    Orvel::Asset().LoadBundle(DATABASE, AssetUtil::GetBundlePath(DATABASE));
}

void AssetManager::LoadStageObjectBlueprints() {
    const std::string folder = "Blueprints/StageObjects/";
    const std::optional<std::string> list = Resources::FindText(folder + "stageobjectlist");
    // Without a list the dictionary stays empty, and each later request for a blueprint throws.
    if (!list) return;
    for (const std::string& name : FromJsonFile<BlueprintNames>(*list, folder + "stageobjectlist.json").blueprints) {
        // A listed name whose text is not found is still entered, with no value.
        // GetStageObjectsBlueprint can then tell it from a name that was never listed.
        stageObjectBlueprintDict[name] = Resources::FindText(folder + name);
    }
}

std::string AssetManager::GetDatabaseText() const {
    if (std::optional<std::string> text = Orvel::Asset().GetText(DATABASE, DATABASE)) return std::move(*text);
    // Thrown during the managers' start, where GameManager::InitManagers catches it and shows the
    // reason to the player.
    throw std::runtime_error("the database is missing or unreadable");
}

const std::optional<std::string>& AssetManager::GetStageObjectsBlueprint(const std::string& name) const {
    const auto found = stageObjectBlueprintDict.find(name);
    if (found == stageObjectBlueprintDict.end()) throw std::runtime_error("stageobjectlist does not name " + name);
    // The result refers into the dictionary, so it holds only as long as the entry does. It may be
    // empty for a listed name, and the caller has to check.
    return found->second;
}

SceneObject* AssetManager::SpawnCollectibleBox(const std::string& name, SceneObject* container) const {
    const auto found = boxDict.find(name);
    if (found == boxDict.end() || !found->second) throw std::runtime_error("there is no box called " + name);
    SceneObject* box = found->second->Instantiate(container);
    // Replaces whatever local scale the template carries, so the container alone decides the box's
    // size.
    box->SetLocalScale(Vec3(1));
    return box;
}

SceneObject* AssetManager::SpawnImageModel(SceneObject* container) const {
    if (!botPartImageModel) throw std::runtime_error("the template BotPartImageModel is missing");
    return botPartImageModel->Instantiate(container);
}

TemplateRef AssetManager::GetOrLoadPartModelPrefabFromDict(const std::string& key, bool isLeftSide) {
    // The side becomes part of the key, so the two sides are cached apart: "Arm" on the left is
    // loaded from "Prefab/Parts/Arm_Left", on the right from "Prefab/Parts/Arm".
    return FindCached(partModelDict, "Prefab/Parts/", isLeftSide ? key + "_Left" : key);
}

TemplateRef AssetManager::GetOrLoadPartUIPrefabFromDict(const std::string& key) {
    // Kept in a dictionary of its own, because the same part key also names a model in
    // partModelDict.
    return FindCached(partUIDict, "Prefab/UIPart/UIParts_", key);
}

SpriteRef AssetManager::GetUiFromAtlas(const std::string& name) {
    return GetOrLoadSpriteFromDict(atlasUI, name);
}

SpriteRef AssetManager::GetPartIcon(const PartsDB& part) {
    return GetOrLoadSpriteFromDict(botPartAtlas, "icon_part_" + part.partsName);
}

SpriteRef AssetManager::GetBlueprintIcon(const PartsDB& part) {
    // Bodies are shown as eggs, other parts as blueprints.
    const char* prefix = part.placement == PartType::Body ? "icon_egg_" : "icon_blueprint_";
    return GetOrLoadSpriteFromDict(blueprintAtlas, prefix + part.partsName);
}

SpriteRef AssetManager::GetSkillIcon(const std::string& skillName) {
    return GetOrLoadSpriteFromDict(skillAtlas, "UISpriteSkills_icon_skill_" + skillName);
}

SpriteRef AssetManager::GetSkillGameplayIcon(const std::string& skillName) {
    return GetOrLoadSpriteFromDict(gameplayUIAtlas, "UIGameplay_icon_skill_" + skillName);
}

SpriteRef AssetManager::GetSkillAttributeIcon(const std::string& name) {
    return GetUiFromAtlas("UI_icon_skill_attribute_" + name);
}

SpriteRef AssetManager::GetStatAttributeIcon(const std::string& name) {
    return GetUiFromAtlas("UI_icon_stats_" + name);
}

SpriteRef AssetManager::GetRewardParticleSprite(RewardType type, const PartsDB* part) {
    // Only blueprints and parts need the part; without one they give null, as do the reward types
    // not named here.
    switch (type) {
        case RewardType::ScrapMaterials: return GetUiFromAtlas("UI_icon_currency_monsterium");
        case RewardType::Trophy: return GetUiFromAtlas("UI_icon_currency_trophy");
        case RewardType::Blueprint: return part ? GetBlueprintIcon(*part) : nullptr;
        case RewardType::Part: return part ? GetPartIcon(*part) : nullptr;
        default: return nullptr;
    }
}

SpriteRef AssetManager::GetDebuffIconSprite(EffectType effect, Color& background) const {
    // Set before the sprite is chosen, so the caller gets a colour even when the result is null.
    // Shield alone has the blue one.
    background = ColorOf(effect == EffectType::Shield ? "#0095ED" : "#FF474D");
    const std::string prefix = "UIGameplay_image_icon_skill_debuff_";
    switch (effect) {
        case EffectType::Shield: return FindSprite(gameplayUIAtlas, prefix + "ShellHead");
        case EffectType::StunDamage: return FindSprite(gameplayUIAtlas, prefix + "Stun");
        case EffectType::PoisonDamage: return FindSprite(gameplayUIAtlas, prefix + "PoisonSting");
        default: return FindSprite(gameplayUIAtlas, prefix);
    }
}

SpriteRef AssetManager::GetMatchMakingMonsterIcon(const std::string& name) const {
    return FindSprite(matchmakingUIAtlas, "UIMatchMaking_image_icon_monster_" + ToLower(name));
}

SpriteRef AssetManager::GetInMatchMonsterIcon(const std::string& name) const {
    // The tutorial's bodies have no portraits of their own.
    std::string portrait = ToLower(name);
    if (name == "FTUE1" || name == "FTUEStain") portrait = "stain";
    if (name == "FTUEShell") portrait = "shell";
    return FindSprite(gameplayUIAtlas, "UIGameplay_image_monster_" + portrait);
}

SpriteRef AssetManager::GetKillLogIcon(KillType kill) const {
    // In the order of KillType's values, which index it; a change to the enum has to be made here
    // too.
    static constexpr std::array WORDS{"bump", "base", "crunch", "missile", "poisonSting", "sonicWave"};
    const auto index = static_cast<size_t>(kill);
    // A negative value turns into a huge one when cast to size_t, so this single test covers both
    // ends.
    const std::string word = index < WORDS.size() ? WORDS[index] : "";
    return FindSprite(gameplayUIAtlas, "UIGameplay_image_icon_kill_" + word);
}

SpriteRef AssetManager::GetOrLoadSpriteFromDict(const AtlasRef& atlas, const std::string& key) {
    // One dictionary serves all the atlases, keyed by sprite name alone. Names must therefore
    // differ between atlases, or the first one found would be returned for both. A failed search
    // is not remembered as final and is repeated next time.
    SpriteRef& cached = spriteDict[key];
    if (!cached) cached = FindSprite(atlas, key);
    return cached;
}

MaterialRef AssetManager::GetPlayerIndicatorColor(int id) const {
    // An id out of range, such as 7, gets the material of player 0.
    return playerColors[IsPlayerId(id) ? id : 0];
}

MaterialRef AssetManager::GetBaseIndicatorColor(int id) const {
    return baseColors[IsPlayerId(id) ? id : 0];
}

Color AssetManager::GetPlayerColorCode(int id) {
    // Unlike the materials, an id out of range gets a blue of its own here, not the code of player
    // 0.
    return ColorOf(IsPlayerId(id) ? COLOR_CODES[id] : "#00B5FF");
}

Color AssetManager::GetResearchMaterialTextColor(bool sufficient) {
    return ColorOf(sufficient ? "#18172D" : "#FF412F");
}

}  // namespace gb
