/*
 * Creates skills and applies their effects: single and area damage, pushes, projectiles and match
 * statistics. A projectile skill calls InstantiateProjectile, which has the factory make a
 * missile; when that ends, it comes back to GiveEffectInArea and DestroyObjectInArea, or to
 * GiveEffectSingle. DoInit must run before these, because they reach the stage, the factory and
 * the match through the pointers it sets. The statistics are kept from the player's point of view,
 * so bots' actions enter them just as losses to the player's base.
 */
#include "battle/skills/SkillUtilities.h"

#include "app/GameManager.h"
#include "app/Main.h"
#include "app/config/Parameter.h"
#include "app/db/DBManager.h"
#include "battle/arena/StageManager.h"
#include "battle/arena/StageObject.h"
#include "battle/match/OfflineMatchManager.h"
#include "battle/robot/BotView.h"
#include "battle/robot/CharacterController.h"
#include "battle/robot/ModelFactory.h"
#include "battle/skills/AttackSkills.h"
#include "battle/skills/ProjectileController.h"
#include "battle/skills/SupportSkills.h"
#include "engine/physics/Rigidbody.h"

namespace gb {

constexpr float FAST_MOVE_SECONDS = 0.1f;
/// The attack that would empty a full base with one hit.
constexpr double ATTACK_FOR_WHOLE_BASE = 1000;

void SkillUtilities::DoInit(GameManager& inGameManager) {
    gameManager = &inGameManager;
    match = gameManager->offlineMatchManager;
}

// The new skill still needs DoInit before use. None and unlisted types give null, which a caller
// must check.
std::shared_ptr<Skill> SkillUtilities::GetSkill(SkillType type) {
    switch (type) {
        case SkillType::Crunch: return std::make_shared<Crunch>();
        case SkillType::RocketLauncher: return std::make_shared<Rocket>();
        case SkillType::Dash: return std::make_shared<Dash>();
        case SkillType::SonicWave: return std::make_shared<SonicWave>();
        case SkillType::PoisonSting: return std::make_shared<PoisonSting>();
        case SkillType::ShellHead: return std::make_shared<ShellHead>();
        case SkillType::Magnet: return std::make_shared<Magnet>();
        case SkillType::HealPack: return std::make_shared<HealPack>();
        default: return nullptr;
    }
}

std::vector<std::pair<int, Skill*>> SkillUtilities::GetAvailableSkillOfBehavour(const CharacterController& owner,
                                                                                SkillBehaviour behaviour) {
    std::vector<std::pair<int, Skill*>> available;
    for (int slot = 0; slot < std::ssize(owner.skills); ++slot) {
        Skill* skill = owner.skills[slot].get();
        // The slot is kept beside the skill because it equals the skill's Index().
        if (skill->skillBehaviour == behaviour && skill->IsAvailable()) available.emplace_back(slot, skill);
    }
    return available;
}

// A fractional range is cut down, so 2.5 tiles becomes 2. Types without a case here give 0.
int SkillUtilities::GetSkillEffectiveRangeInTile(SkillType type) const {
    const SkillConfig& config = gameManager->main->gameConfig.skillConfig;
    switch (type) {
        case SkillType::Crunch: return static_cast<int>(config.crunch.targetRangeInTile);
        case SkillType::RocketLauncher: return static_cast<int>(config.rocket.targetRangeInTile);
        case SkillType::SonicWave: return static_cast<int>(config.sonicWaveConfig.targetRangeInTile);
        case SkillType::PoisonSting: return static_cast<int>(config.poisonSting.targetRangeInTile);
        default: return 0;
    }
}

void SkillUtilities::GiveEffectSingle(CharacterController& owner, CharacterController& target, float damage,
                                      EffectType type, int skillIndex) {
    // Other effect types deal nothing here, yet the hit is still counted below.
    if (type == EffectType::PoisonDamage) {
        target.DamageTaken(owner.characterStatus.attack + damage, &owner, KillType::PoisonSting);
        target.GiveDebuffEffect(type);
    }
    CountSkillHit(owner, skillIndex);
}

void SkillUtilities::GiveEffectInArea(CharacterController& owner, Vec3 center, float radius, float damage,
                                      EffectType type, int skillIndex) {
    const float total = owner.characterStatus.attack + damage;
    for (CharacterController* robot : match->characterObjDictionary) {
        // Height is left out, so a robot 3 units across and 4 up is 3 away, not 5. The owner takes
        // no harm from its own blast.
        if (robot == &owner || glm::length((robot->Object()->Position() - center) * Vec3(1, 0, 1)) > radius) continue;
        // A wreck in the blast takes nothing, so it is no hit.
        if (robot->currentState != CharacterState::Dead) CountSkillHit(owner, skillIndex);
        // The hit is counted above, before the damage, so a blow that wrecks the robot still
        // counts.
        if (type == EffectType::Damage) robot->DamageTaken(total, &owner, KillType::Rocket);
        if (type == EffectType::StunDamage) {
            robot->DamageTaken(total, &owner, KillType::SonicWave);
            robot->GiveDebuffEffect(type);
        }
    }
}

void SkillUtilities::CountSkillHit(const CharacterController& owner, int skillIndex) {
    // The statistics are the player's own: a bot's hits with its own skills are not the player's.
    if (owner.IsPlayer()) Game::MatchData::Count(match->matchData.numAttackUsingSkill, skillIndex);
}

void SkillUtilities::DestroyObjectInArea(const CharacterController& owner, Vec3 center, float radius, int damage,
                                         int skillIndex) {
    StageManager& stage = *gameManager->stageManager;
    // The loop walks a copy, so a change to `activeObjects` during DestroyResource cannot upset
    // the iteration. Height counts in the distance here, unlike in GiveEffectInArea.
    for (StageObject* object : std::vector(stage.activeObjects)) {
        if (glm::distance(object->Object()->Position(), center) > radius) continue;
        stage.DestroyResource(*object, nullptr, damage);
        CountAreaHit(owner, *object, damage, skillIndex);
    }
}

// What is recorded depends on who fired. A bot's blast matters when it hits the player's base,
// where it counts as a loss. The player's blast counts as sabotage on a Build object and as a
// destroyed spawn on a Destroy object. Other cases leave the statistics alone.
void SkillUtilities::CountAreaHit(const CharacterController& owner, const StageObject& object, int damage,
                                  int skillIndex) {
    Game::MatchData& stats = match->matchData;
    if (!owner.IsPlayer()) {
        if (!object.baseOwner || !object.baseOwner->IsPlayer()) return;
        ++stats.numBaseSabotaged;
        stats.baseMaterialDropped += damage;
    } else if (object.baseOwner == &owner) {
        // The player's own blast at its own base is neither sabotage nor a loss to others.
        return;
    } else if (object.actionType == ActionType::Build) {
        ++stats.numSabotage;
        Game::MatchData::Count(stats.numSabotageUsingSkill, skillIndex);
        stats.sabotagedMaterialDrop += static_cast<int>(object.boxes.size());
    } else if (object.actionType == ActionType::Destroy) {
        ++stats.numDestroySpawn;
        stats.spawnMaterialDrop += object.boxCount;
    }
}

// Scales an attack to a number of boxes. With 50 boxes in a full base, an attack of 150 gives 150
// * 50 / 1000 = 7.5, cut to 7, and one below 20 gives 0.
int SkillUtilities::DamageToEnemyBase(float attack) const {
    const double boxCount = gameManager->db->GetStageObjectDB(ObjectType::Base).boxCount;
    return static_cast<int>(attack * boxCount / ATTACK_FOR_WHOLE_BASE);
}

void SkillUtilities::KnockBack(CharacterController& robot, Vec3 contactPoint, float range, Action onEnd) const {
    const Vec3 stop = GetStopPosition(contactPoint, robot.Object()->Position(), range, false);
    // A Dead robot still slides but keeps its state, so the push cannot bring it back to Normal.
    if (robot.currentState != CharacterState::Dead) robot.currentState = CharacterState::Hit;
    Tween::KillAll(robot.rigidbody);
    Tween::BodyMove(robot.rigidbody, stop, Parameter::KNOCK_BACK_DURATION)
        .OnComplete(&robot, [&robot, onEnd = std::move(onEnd)] {
            // The state may have changed during the slide, for example to Dead, and must then be
            // kept. `onEnd` runs either way.
            if (robot.currentState == CharacterState::Hit) robot.currentState = CharacterState::Normal;
            if (onEnd) onEnd();
        });
}

void SkillUtilities::FastMove(CharacterController& robot, Vec3 stopPosition, Action onEnd) {
    // Unlike KnockBack, this leaves the robot's state alone and does not stop tweens already
    // moving the body.
    Tween::BodyMove(robot.rigidbody, stopPosition, FAST_MOVE_SECONDS).OnComplete(&robot, std::move(onEnd));
}

Vec3 SkillUtilities::GetStopPosition(Vec3 contactPoint, Vec3 position, float range, bool moveForward) const {
    const Vec3 direction = moveForward ? contactPoint - position : position - contactPoint;
    return gameManager->stageManager->CheckOutOfBoundary(position + direction * range);
}

// RIGHT turned by `rotation` is the way the robot faces, as RobotMotion also takes it.
Vec3 SkillUtilities::GetStopPosition(Quat rotation, Vec3 position, float rangeInTile) const {
    return gameManager->stageManager->CheckOutOfBoundary(position +
                                                         rotation * RIGHT * Parameter::TILE_TO_UNIT * rangeInTile);
}

void SkillUtilities::InstantiateProjectile(CharacterController& robot, const Skill& skill, Vec3 aim, float damage,
                                           float effectRadius, float skillRange, float maxTravelTime,
                                           ProjectileType type) {
    const int index = skill.Index();
    const Vec3 start = robot.botView->GetSkillPart(index)->Position();
    ProjectileController* projectile = gameManager->modelFactory->GetProjectilePrefab(type);
    if (!projectile) return;
    // So that one in flight goes with the arena.
    projectile->Object()->SetParent(gameManager->stageManager->Object());
    // Placed before DoInit, which starts the tween from wherever the object is.
    projectile->Object()->SetPosition(start);
    projectile->Object()->SetRotation(LookRotation(aim - robot.Object()->Position(), FORWARD));

    // Time grows with distance, so near and far shots fly at the same speed: with a range of 10
    // and a maximum of 2 seconds, 5 units take 1 second. A range of zero skips the division and
    // gives no travel time.
    const float travelTime = skillRange > 0 ? maxTravelTime * glm::distance(start, aim) / skillRange : 0;
    projectile->DoInit(*gameManager, aim, robot, damage, effectRadius, travelTime, type, index);
    robot.botView->ShowSkillMuzzle(index);
}

}  // namespace gb
