/*
 * Flies a missile to a fixed point with a tween, and ends it at the first robot it touches, at an
 * obstacle if it is a rocket, or else on arrival. Both routes meet in End, which applies the
 * effect through SkillUtilities and destroys the object. DoInit must follow the placing of the
 * object, because the tween starts from its current position, and must precede any contact,
 * because the trigger handler uses the manager set there.
 */
#include "battle/skills/ProjectileController.h"

#include "app/GameManager.h"
#include "app/Main.h"
#include "app/audio/SoundManager.h"
#include "battle/arena/Tags.h"
#include "battle/match/OfflineMatchManager.h"
#include "battle/robot/CharacterController.h"
#include "battle/robot/ModelFactory.h"
#include "battle/skills/SkillUtilities.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ComponentType.h"

namespace gb {

GB_COMPONENT(ProjectileController);

void ProjectileController::DoInit(GameManager& inGameManager, Vec3 aim, CharacterController& owner, float inDamage,
                                  float inEffectRadius, float travelTime, ProjectileType type, int skillIndex) {
    gameManager = &inGameManager;
    stopPos = aim;
    projectileOwner = &owner;
    damage = inDamage;
    effectRadius = inEffectRadius;
    projectileType = type;
    skillIdx = skillIndex;
    // The missile starts at one of the owner's own parts, so touching the owner must not end it.
    Physics::IgnoreContacts(*collider, *owner.collider);
    Tween::Move(Object(), aim, travelTime).SetEase(Ease::Flash).OnComplete(this, [this] { Arrive(); });
}

void ProjectileController::OnTriggerEnter(Collider& other) {
    CharacterController* robot = gameManager->offlineMatchManager->FindRobot(other.Object());
    const std::string& tag = other.Object()->tag;
    // A sting passes through boxes and breakables; a rocket goes off against them.
    const bool isObstacle = projectileType == ProjectileType::Rocket && (tag == Tags::BOX || tag == Tags::BREAKABLE);
    if (robot || isObstacle) End(robot);
}

void ProjectileController::Arrive() {
    // A short flight can end between two physics steps, inside a robot that it has not met yet.
    for (const Collider* touched : Physics::OverlapSphere(stopPos, 0)) {
        CharacterController* robot = gameManager->offlineMatchManager->FindRobot(touched->Object());
        // The owner is skipped, and so are a robot's colliders other than its main one. The first
        // robot found becomes the one victim.
        if (robot && robot != projectileOwner && touched == robot->collider) return End(robot);
    }
    End(nullptr);
}

void ProjectileController::End(CharacterController* victim) {
    // A touch and the arrival can both be reported for one flight; the first wins.
    if (std::exchange(hasEnded, true)) return;
    // Once the ranks are paid, nothing may change them.
    if (gameManager->offlineMatchManager->currentMatchState != OfflineMatchState::Finished) {
        // A rocket ignores the victim, since its blast finds robots by area. A sting without a
        // victim ends with no effect.
        if (projectileType == ProjectileType::Rocket) {
            Explode();
        } else if (victim) {
            Sting(*victim);
        }
    }
    Object()->Destroy();
}

void ProjectileController::Explode() {
    gameManager->soundManager->PlaySFX(SFX::skill_rocket_explode);
    gameManager->modelFactory->ShowProjectileExplosionParticle(projectileType, stopPos, effectRadius);

    SkillUtilities& skills = *gameManager->skillUtilities;
    const Vec3 center = Object()->Position();
    // The owner's attack is added here for stage objects, while GiveEffectInArea adds it for
    // robots, which is why that call gets the plain damage.
    const float force =
        projectileOwner->characterStatus.attack + gameManager->main->gameConfig.skillConfig.rocket.damage;
    skills.DestroyObjectInArea(*projectileOwner, center, effectRadius, skills.DamageToEnemyBase(force), skillIdx);
    skills.GiveEffectInArea(*projectileOwner, center, effectRadius, damage, EffectType::Damage, skillIdx);
}

void ProjectileController::Sting(CharacterController& victim) {
    gameManager->modelFactory->ShowProjectileExplosionParticle(projectileType, stopPos, effectRadius);
    gameManager->skillUtilities->GiveEffectSingle(*projectileOwner, victim, damage, EffectType::PoisonDamage, skillIdx);
}

}  // namespace gb
