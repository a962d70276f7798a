/*
 * Plays battle effects from fixed pools and makes new missiles. CheckParticle fills the pools
 * once, under this object; until it runs they are empty and the Show methods display nothing. Each
 * of those hands its pool to PlayFrom, which restarts the first idle system or gives up. Missiles
 * are not pooled: each call instantiates one.
 */
#include <algorithm>

#include "battle/robot/ModelFactory.h"
#include "battle/skills/ProjectileController.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/flow/Tween.h"

namespace gb {
namespace {

using EffectPool = std::vector<Handle<ParticleSystem>>;

/// Of an effect on a robot, rather than on the ground.
constexpr float BODY_HEIGHT = 3;

// An unset template or a count of zero gives an empty pool, which PlayFrom treats like a busy one.
// Each system is stopped at once so that it starts out idle.
EffectPool MakePool(const TemplateRef& effect, int count, SceneObject* parent) {
    EffectPool pool;
    while (effect && std::ssize(pool) < count) {
        pool.push_back(effect->Instantiate<ParticleSystem>(parent));
        pool.back()->Stop(true);
    }
    return pool;
}

/// Null when all are busy.
ParticleSystem* PlayFrom(const EffectPool& pool, Vec3 point, float height, float scale) {
    const auto idle = std::ranges::find_if(pool, [](const ParticleSystem* effect) { return !effect->IsPlaying(); });
    if (idle == pool.end()) return nullptr;
    SceneObject& object = *(*idle)->Object();
    object.SetLocalScale(Vec3(scale));
    // `height` replaces the point's own y, so the effect sits at a fixed level wherever the
    // contact was.
    object.SetPosition({point.x, height, point.z});
    object.SetActive(true);
    (*idle)->Play();
    return *idle;
}

}  // namespace

void ModelFactory::CheckParticle() {
    if (std::exchange(particleReady, true)) return;
    particleRocketExplosionPool = MakePool(particleRocketExplosion, projectileParticleCount, Object());
    particlePoisonExplosionPool = MakePool(particlePoisonExplosion, projectileParticleCount, Object());
    particleHitPool = MakePool(particleHit, particleHitCount, Object());
    particleSonicWavePool = MakePool(particleSonicWave, particleSonicWaveCount, Object());
}

void ModelFactory::ShowHitParticle(Vec3 point) {
    // The match is by exact equality, so two robots must pass identical coordinates to share a
    // spark.
    if (std::ranges::count(hitPosition, point) > 0) return;
    const ParticleSystem* spark = PlayFrom(particleHitPool, point, BODY_HEIGHT, 1);
    if (!spark) return;
    // Recorded after a spark plays, so a report that found the pool busy does not block the next
    // one.
    hitPosition.push_back(point);
    Tween::DelayedCall(this, spark->Duration(), [this, point] { std::erase(hitPosition, point); });
}

void ModelFactory::ShowProjectileExplosionParticle(ProjectileType type, Vec3 point, float size) {
    if (type == ProjectileType::Rocket) {
        PlayFrom(particleRocketExplosionPool, point, 0, size * rocketExplosionScaleMultiplier);
    } else {
        PlayFrom(particlePoisonExplosionPool, point, BODY_HEIGHT, size * poisonExplosionScaleMultiplier);
    }
}

void ModelFactory::ShowSonicWaveParticle(Vec3 point, float size) {
    PlayFrom(particleSonicWavePool, point, 0, size * sonicWaveScaleMultiplier);
}

ProjectileController* ModelFactory::GetProjectilePrefab(ProjectileType type) const {
    const TemplateRef& missile = type == ProjectileType::Rocket ? rocketMissile : poisonMissile;
    return missile ? missile->Instantiate<ProjectileController>() : nullptr;
}

}  // namespace gb
