/*
 * Turns the bot's decisions into steering and skills. The routines share `target`: SteerToTarget
 * points the robot at it on each pass, and clearing it ends MoveToTarget and HitTarget. Nothing
 * here but Stop takes the steering back, so a routine that leaves early relies on its caller to
 * halt the robot. Combat and ReturnHome can lead to each other: a fit bot that meets an enemy on
 * its way fights, and an unfit one that uses no heal goes home.
 */
#include <algorithm>

#include "app/GameManager.h"
#include "app/config/Parameter.h"
#include "battle/ai/AITest.h"
#include "battle/arena/StageManager.h"
#include "battle/arena/StageObject.h"
#include "battle/robot/CharacterController.h"
#include "battle/skills/Skill.h"
#include "battle/skills/SkillUtilities.h"
#include "engine/core/Time.h"
#include "engine/flow/Wait.h"

namespace gb {

using Parameter::TILE_TO_UNIT;

constexpr float ARRIVED = 0.01f;
constexpr float SECONDS_BEFORE_DODGING = 2;
constexpr float SECONDS_AFTER_SKILL = 1;

// On arrival it stops the robot and clears `target`. When an enemy comes near or `isFinished`
// holds, it leaves both as they are, and ReturnHome tells the cases apart by that.
Routine AITest::MoveToTarget(bool watchForEnemies, std::function<bool()> isFinished) {
    float dodgeDelay = SECONDS_BEFORE_DODGING;
    bool isEnemyNear = false;
    while (target && !isEnemyNear && !isFinished()) {
        if (DistanceTo(*target) <= ARRIVED) {
            Stop();
            target = nullptr;
            co_return;
        }
        SteerToTarget();
        if (watchForEnemies) {
            const float radius = TILE_TO_UNIT * static_cast<float>(config.rangeDetectEnemyInTile);
            isEnemyNear = skillUtilities->SearchNearestEnemyInArea(*characterController, radius, true) != nullptr;
            dodgeDelay -= Time::Delta();
            // The delay is not refilled, so once the two seconds have run down a skill is tried on
            // each further pass.
            if (dodgeDelay <= 0) UseOneOf(AvailableSkills(SkillBehaviour::Avoid));
        }
        co_await NextFrame();
    }
}

Routine AITest::ReturnHome() {
    aiState = AIState::GO_TO_BASE;
    target = gameManager->stageManager->baseBuildings.at(characterController->baseId)->Object();
    const auto isHome = [this] { return skillUtilities->IsAtOwnBase(*characterController); };
    // Enemies interrupt the walk only if the behaviour includes attacking and the bot is fit when
    // it sets out.
    co_await MoveToTarget(std::ranges::count(config.actions, AIAction::Attack) > 0 && IsFitToFight(), isHome);

    // A target that is still set away from home means that an enemy broke off the walk.
    if (target && !isHome()) co_await Combat(nullptr);
    if (!isHome()) co_return;
    Stop();
    // The wait grows with the load: a Load() of 5 takes five times BUILD_DELAY.
    co_await Seconds(Parameter::BUILD_DELAY * static_cast<float>(characterController->Load()));
}

Routine AITest::HitTarget() {
    while (target) {
        SteerToTarget();
        if (UseOneOf(AttackSkillsInReach())) {
            Stop();
            co_await Seconds(SECONDS_AFTER_SKILL);
        }
        // One that a wall has kept from bouncing out of the base will not enter it again.
        if (target && (characterController->collideObject == target || DistanceTo(*target) < TILE_TO_UNIT)) {
            // The collision is forgotten along with the target, or it would end the next run at
            // once if the same object were chosen again.
            characterController->collideObject = nullptr;
            target = nullptr;
        }
        co_await Seconds(Parameter::AI_NEXT_STATE_TIMER);
    }
}

Routine AITest::Combat(Handle<CharacterController> enemy) {
    aiState = AIState::COMBAT_MODE;
    if (IsFitToFight()) {
        const float radius = SearchRadius(config.rangeDetectEnemyInTile);
        if (!enemy) enemy = skillUtilities->SearchNearestEnemyInArea(*characterController, radius, false);
        if (enemy) co_await Chase(enemy);
    } else if (!UseOneOf(AvailableSkills(SkillBehaviour::Heal))) {
        co_await ReturnHome();
    }
    Stop();
}

Routine AITest::Chase(Handle<CharacterController> enemy) {
    target = enemy->Object();
    bool isUnreachable = false;
    // Each pass costs one physics step of patience; the pause after a skill is not charged.
    for (float patience = config.attackTimerInSec; patience > 0; patience -= Time::PHYSICS_STEP) {
        if (IsMatchOver() || isUnreachable || !IsFitToFight()) break;
        if (!enemy || enemy->characterStatus.currentHealth <= 0) break;

        const bool isArmed = !AvailableSkills(SkillBehaviour::Attack).empty();
        if (UseOneOf(isArmed ? AttackSkillsInReach() : AvailableSkills(SkillBehaviour::Defense))) {
            Stop();
            co_await Seconds(SECONDS_AFTER_SKILL);
        } else if (!isArmed) {
            // With no attack skill available and no defence used, an enemy at its own base ends
            // the chase on the next pass.
            isUnreachable = skillUtilities->IsAtOwnBase(*enemy);
        }
        SteerToTarget();
        co_await NextFrame();
    }
}

void AITest::SteerToTarget() {
    if (!target) return;
    // The factor (1, 0, 1) drops the height, so the robot steers level: a target 3 along x, 2 up
    // and 4 along z gives (0.6, 0, 0.8).
    characterController->botDirection = Normalized((target->Position() - Object()->Position()) * Vec3(1, 0, 1));
}

void AITest::Stop() {
    characterController->botDirection = Vec3(0);
}

float AITest::DistanceTo(const SceneObject& other) const {
    return glm::distance(Object()->Position(), other.Position());
}

bool AITest::IsFitToFight() const {
    // Health exactly at the limit already counts as unfit.
    return characterController->characterStatus.HealthPercent() > config.percentHealthToRunAway;
}

std::vector<int> AITest::AvailableSkills(SkillBehaviour behaviour) const {
    std::vector<int> slots;
    for (const auto& [slot, skill] : SkillUtilities::GetAvailableSkillOfBehavour(*characterController, behaviour)) {
        slots.push_back(slot);
    }
    return slots;
}

std::vector<int> AITest::AttackSkillsInReach() const {
    std::vector<int> slots = AvailableSkills(SkillBehaviour::Attack);
    std::erase_if(slots, [this](int slot) {
        const int tiles = skillUtilities->GetSkillEffectiveRangeInTile(characterController->skills[slot]->type);
        // The reach must exceed the distance: if a tile were 2 units, 3 tiles would cover 5.9
        // units but not 6. Without a target no skill is left.
        return !target || static_cast<float>(tiles) * TILE_TO_UNIT <= DistanceTo(*target);
    });
    return slots;
}

bool AITest::UseOneOf(const std::vector<int>& slots) {
    if (slots.empty()) return false;
    return characterController->DoUseSkill(slots[random.NextRandomRange(0, static_cast<int>(slots.size()))]);
}

}  // namespace gb
