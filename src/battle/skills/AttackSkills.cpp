/*
 * Carries out four attack skills for the robot that owns them, with ranges configured in tiles and
 * converted to world units. A skill that needs a target returns false without one, before
 * StartCooldown, so its cooldown is untouched. Crunch and SonicWave deal their damage at once,
 * while Rocket and PoisonSting launch a projectile whose effect comes later. DoInit must have run,
 * since each skill reads its config, owner and managers through pointers set there.
 */
#include "battle/skills/AttackSkills.h"

#include "app/GameManager.h"
#include "app/config/Parameter.h"
#include "app/config/SkillConfig.h"
#include "battle/arena/StageManager.h"
#include "battle/arena/StageObject.h"
#include "battle/match/OfflineMatchManager.h"
#include "battle/robot/CharacterController.h"
#include "battle/robot/ModelFactory.h"
#include "battle/skills/SkillUtilities.h"
#include "engine/animation/Animator.h"

namespace gb {
namespace {

using Parameter::TILE_TO_UNIT;

Vec3 AimAt(const Component& target) {
    return target.Object()->Position() + UP * 1.5f;
}

}  // namespace

// The ring appears once a target is found, whereas Rocket and PoisonSting show theirs even when
// the search fails. Of the four, this one hands the callback to the base class, which stores it.
bool Crunch::OnUseSkill(Action callback) {
    const CrunchConfig& config = Config().crunch;
    CharacterController& owner = *characterController;
    Game::MatchData& stats = gameManager->offlineMatchManager->matchData;
    const float reach = config.targetRangeInTile * TILE_TO_UNIT;

    if (CharacterController* enemy = skillUtilities->SearchNearestEnemyInArea(owner, reach, false)) {
        if (!owner.isBot) Game::MatchData::Count(stats.numAttackUsingSkill, Index());
        enemy->DamageTaken(owner.characterStatus.attack + config.damage, &owner, KillType::Crunch);
        // Damage comes before the push; KnockBack leaves a robot that is Dead by now in that
        // state.
        skillUtilities->KnockBack(*enemy, owner.Object()->Position(), config.knockBackRangeInUnit);
    } else if (StageObject* base = skillUtilities->SearchNearestEnemyBaseInArea(owner, reach)) {
        if (!owner.isBot) Game::MatchData::Count(stats.numSabotageUsingSkill, Index());
        gameManager->stageManager->DestroyResource(*base, nullptr, static_cast<int>(owner.characterStatus.attack));
    } else {
        return false;
    }
    ShowRing(config.targetRangeInTile);
    StartCooldown();
    owner.biteEffect->SetTrigger("Bite");
    Play(SFX::skill_crunch);
    return Skill::OnUseSkill(std::move(callback));
}

bool Rocket::OnUseSkill(Action) {
    const RocketSkillConfig& config = Config().rocket;
    CharacterController& owner = *characterController;
    const float reach = config.targetRangeInTile * TILE_TO_UNIT;
    ShowRing(config.targetRangeInTile);
    // Passing false lets robots standing at their own base count as targets too.
    const Component* target = skillUtilities->SearchNearestEnemyInArea(owner, reach, false);
    if (!target) target = skillUtilities->SearchNearestEnemyBaseInArea(owner, reach);
    if (!target) return false;

    StartCooldown();
    // The aim is fixed here, so a target that moves away can be missed. `reach` goes into the
    // flight time and does not limit the distance.
    skillUtilities->InstantiateProjectile(owner, *this, AimAt(*target), config.damage,
                                          config.aoeRangeInTile * TILE_TO_UNIT, reach, config.maxTravelTimeInSec,
                                          ProjectileType::Rocket);
    Play(SFX::skill_rocket_launch);
    return true;
}

bool PoisonSting::OnUseSkill(Action) {
    const PoisonStingConfig& config = Config().poisonSting;
    CharacterController& owner = *characterController;
    const float reach = config.targetRangeInTile * TILE_TO_UNIT;
    ShowRing(config.targetRangeInTile);
    const Component* target = skillUtilities->SearchNearestEnemyInArea(owner, reach, false);
    if (!target) return false;

    StartCooldown();
    // The sting affects one robot, so the radius passed here just sizes its burst.
    skillUtilities->InstantiateProjectile(owner, *this, AimAt(*target), config.damage, config.vfxSize * TILE_TO_UNIT,
                                          reach, config.maxTravelTimeInSec, ProjectileType::PoisonSting);
    Play(SFX::skill_poisonsting);
    return true;
}

bool SonicWave::OnUseSkill(Action) {
    const SonicWaveConfig& config = Config().sonicWaveConfig;
    const Vec3 center = characterController->Object()->Position();
    Play(SFX::skill_sonicwave);
    gameManager->modelFactory->ShowSonicWaveParticle(center, config.targetRangeInTile);
    ShowRing(config.targetRangeInTile);
    // No search comes first: the wave starts its cooldown and returns true even with nobody in
    // range.
    skillUtilities->GiveEffectInArea(*characterController, center, config.targetRangeInTile * TILE_TO_UNIT,
                                     config.damage, EffectType::StunDamage, Index());
    StartCooldown();
    return true;
}

}  // namespace gb
