#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "battle/skills/ProjectileType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "garage/inventory/PartType.h"

namespace gb {

class AssetManager;
class ParticleSystem;
class ProjectileController;

struct ModelById {
    GB_FIELDS(id, modelPrefab);

    std::string id;
    TemplateRef modelPrefab;
};

struct ModelMapping {
    GB_FIELDS(modelType, modelById);

    PartType modelType = PartType::Body;
    std::vector<ModelById> modelById;
};

/// Makes the models of bodies and parts from their templates, and the projectiles and effects of a match
/// (ModelFactoryEffects.cpp).
class ModelFactory : public Component {
public:
    GB_FIELDS(modelMappings, particleHit, particleRocketExplosion, particlePoisonExplosion, particleSonicWave,
              rocketMissile, poisonMissile, rocketExplosionScaleMultiplier, poisonExplosionScaleMultiplier,
              sonicWaveScaleMultiplier, projectileParticleCount, particleHitCount, particleSonicWaveCount);

    /// `inAssets` must outlive it.
    void Init(AssetManager& inAssets);

    /// Throws std::runtime_error when no mapping names the id.
    SceneObject* InstantiateBotModel(PartType type, const std::string& id, SceneObject* container) const;
    /// A part as it sits on a mount point. Null when it has no template.
    SceneObject* InstantiateBotModelFromAsset(const std::string& partsName, SceneObject* container,
                                              bool leftSide) const;
    /// A part on show, centred on `container` and about 2 units across. Null when it has no template.
    SceneObject* InstantiateBotUIFromAsset(const std::string& partsName, SceneObject* container) const;

    /// Fills the pools of effects, once. An effect whose pool is busy is not shown.
    void CheckParticle();
    /// Once for the two robots that report the same point.
    void ShowHitParticle(Vec3 point);
    void ShowProjectileExplosionParticle(ProjectileType type, Vec3 point, float size);
    void ShowSonicWaveParticle(Vec3 point, float size);
    /// A new one, at the top of the scene.
    ProjectileController* GetProjectilePrefab(ProjectileType type) const;

private:
    std::vector<ModelMapping> modelMappings;
    TemplateRef particleHit;
    TemplateRef particleRocketExplosion;
    TemplateRef particlePoisonExplosion;
    TemplateRef particleSonicWave;
    TemplateRef rocketMissile;
    TemplateRef poisonMissile;
    float rocketExplosionScaleMultiplier = 1;
    float poisonExplosionScaleMultiplier = 1;
    float sonicWaveScaleMultiplier = 1;
    /// Of each kind.
    int projectileParticleCount = 8;
    int particleHitCount = 6;
    int particleSonicWaveCount = 4;

    AssetManager* assets = nullptr;
    std::map<std::pair<PartType, std::string>, TemplateRef> modelDict;

    bool particleReady = false;
    std::vector<Handle<ParticleSystem>> particleRocketExplosionPool;
    std::vector<Handle<ParticleSystem>> particlePoisonExplosionPool;
    std::vector<Handle<ParticleSystem>> particleHitPool;
    std::vector<Handle<ParticleSystem>> particleSonicWavePool;
    /// Where sparks are playing.
    std::vector<Vec3> hitPosition;
};

}  // namespace gb
