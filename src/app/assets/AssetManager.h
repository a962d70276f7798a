#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "battle/robot/KillType.h"
#include "battle/skills/EffectType.h"
#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "garage/inventory/Reward.h"

namespace gb {

class SpriteAtlas;
struct PartsDB;

/// The built-in assets that code asks for by name, and the rules that name them. A missing sprite or template
/// reads as null.
class AssetManager {
public:
    using AtlasRef = std::shared_ptr<SpriteAtlas>;

    /// Also loads the database's bundle.
    void Init();

    /// Throws std::runtime_error when the bundle could not be loaded.
    std::string GetDatabaseText() const;
    /// JSON. Throws std::runtime_error for a name that is not on the list; none when its file is missing.
    const std::optional<std::string>& GetStageObjectsBlueprint(const std::string& name) const;

    /// Both return the root of the copy, and throw std::runtime_error when there is no such template.
    SceneObject* SpawnCollectibleBox(const std::string& name, SceneObject* container) const;
    SceneObject* SpawnImageModel(SceneObject* container) const;
    TemplateRef GetOrLoadPartModelPrefabFromDict(const std::string& key, bool isLeftSide);
    TemplateRef GetOrLoadPartUIPrefabFromDict(const std::string& key);

    SpriteRef GetUiFromAtlas(const std::string& name);
    SpriteRef GetPartIcon(const PartsDB& part);
    SpriteRef GetBlueprintIcon(const PartsDB& part);
    SpriteRef GetSkillIcon(const std::string& skillName);
    SpriteRef GetSkillGameplayIcon(const std::string& skillName);
    SpriteRef GetSkillAttributeIcon(const std::string& name);
    SpriteRef GetStatAttributeIcon(const std::string& name);
    /// `part` is needed for blueprints and parts only.
    SpriteRef GetRewardParticleSprite(RewardType type, const PartsDB* part = nullptr);
    SpriteRef GetDebuffIconSprite(EffectType effect, Color& background) const;
    SpriteRef GetMatchMakingMonsterIcon(const std::string& name) const;
    SpriteRef GetInMatchMonsterIcon(const std::string& name) const;
    SpriteRef GetKillLogIcon(KillType kill) const;
    /// Cached by name alone, so no two atlases may share a sprite's name.
    SpriteRef GetOrLoadSpriteFromDict(const AtlasRef& atlas, const std::string& key);

    /// `id` is a robot's place in the match, 0 to 3.
    MaterialRef GetPlayerIndicatorColor(int id) const;
    MaterialRef GetBaseIndicatorColor(int id) const;
    static Color GetPlayerColorCode(int id);
    static Color GetResearchMaterialTextColor(bool sufficient);

private:
    void LoadStageObjectBlueprints();

    AtlasRef atlasUI;
    AtlasRef botPartAtlas;
    AtlasRef blueprintAtlas;
    AtlasRef skillAtlas;
    AtlasRef gameplayUIAtlas;
    AtlasRef matchmakingUIAtlas;
    TemplateRef botPartImageModel;
    std::array<MaterialRef, 4> playerColors;
    std::array<MaterialRef, 4> baseColors;
    std::map<std::string, TemplateRef> boxDict;
    std::map<std::string, std::optional<std::string>> stageObjectBlueprintDict;
    std::map<std::string, SpriteRef> spriteDict;
    std::map<std::string, TemplateRef> partModelDict;
    std::map<std::string, TemplateRef> partUIDict;
};

}  // namespace gb
