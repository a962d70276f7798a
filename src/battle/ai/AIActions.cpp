/*
 * Carries out the actions of a bot, each as a routine that first checks whether it is worth doing.
 * If not, it returns at once and leaves actionFulfilled alone, though aiState may already show the
 * check. Otherwise it sets actionFulfilled, mostly through Take, which also records state and
 * target, and then waits for a movement or combat routine. Ranges in the configuration are in
 * tiles, and SearchRadius converts them.
 */
#include "app/GameManager.h"
#include "app/config/Parameter.h"
#include "battle/ai/AITest.h"
#include "battle/arena/StageManager.h"
#include "battle/arena/StageObject.h"
#include "battle/arena/Tags.h"
#include "battle/match/OfflineMatchManager.h"
#include "battle/robot/CharacterController.h"
#include "battle/skills/SkillUtilities.h"
#include "engine/physics/BoxCollider.h"

namespace gb {
namespace {

/// Declines in a row after which a bot goes home, whatever it carries.
constexpr int FAIL_COUNT_THRESHOLD = 6;

bool IsGone(const StageObject* object) {
    // An object whose collider is switched off counts as gone even though it still exists; walks
    // towards it end then.
    return !object || !object->collider->IsEnabled();
}

bool HasFullEnergy(const CharacterController& robot) {
    return robot.characterStatus.energy >= robot.characterStatus.maxEnergy;
}

/// 0 for a robot that can carry nothing.
float LoadPercent(const CharacterController& robot) {
    const int capacity = robot.characterStatus.capacity;
    return capacity > 0 ? static_cast<float>(robot.Load() * 100) / static_cast<float>(capacity) : 0;
}

}  // namespace

Routine AITest::Defensive() {
    aiState = AIState::CHECK_SELF_CAPACITY;
    // With a threshold of 75, a robot carrying 9 of 12 is loaded enough to go home. Below that it
    // goes only once actionFailCount has reached the limit.
    const bool isLoaded = LoadPercent(*characterController) >= config.percentProgressToReturnToBase;
    if (!isLoaded && actionFailCount < FAIL_COUNT_THRESHOLD) co_return;
    actionFulfilled = true;
    co_await ReturnHome();
}

Routine AITest::FindBattery() {
    if (HasFullEnergy(*characterController)) co_return;
    aiState = AIState::CHECK_BATTERY_NEARBY;
    const Handle<StageObject> battery = skillUtilities->SearchNearestObjectInArea(
        Object()->Position(), SearchRadius(config.rangeDetectBatteryInTile), Tags::BATTERY);
    if (!battery) co_return;
    Take(AIState::COLLECT_BATTERY, battery->Object());
    // The battery is captured as a handle by value and tested each time, since it may disappear
    // during the walk. Full energy ends the walk as well.
    co_await MoveToTarget(false, [this, battery] { return IsGone(battery) || HasFullEnergy(*characterController); });
}

Routine AITest::Sabotage() {
    // Health exactly at the limit already counts as too low.
    if (characterController->characterStatus.HealthPercent() <= config.percentHealthToStopSabotageBase) co_return;
    aiState = AIState::CHECK_ENEMY_BASE;
    const auto fill = [this](const StageObject* base) {
        // Throws std::out_of_range for a base without an entry in basePercentages.
        return static_cast<float>(match->basePercentages.at(base->baseId));
    };
    const StageObject* fullest = nullptr;
    for (const StageObject* base : gameManager->stageManager->baseBuildings) {
        // Skips the bot's own base and those below the threshold; one exactly at it qualifies.
        // With a threshold of 50 and bases at 40, 60 and 80, the one at 80 is chosen.
        if (base->baseOwner == characterController || fill(base) < config.percentProgressToSabotageBase) continue;
        // On a tie the first base found stays.
        if (!fullest || fill(base) > fill(fullest)) fullest = base;
    }
    if (!fullest) co_return;
    Take(AIState::DESTROY_BASE, fullest->Object());
    co_await HitTarget();
}

Routine AITest::Attack() {
    CharacterController* richest = nullptr;
    for (CharacterController* robot : match->characterObjDictionary) {
        // The load must be above the threshold, not equal to it, so with a threshold of 0 or more
        // a robot that can carry nothing is never a target.
        if (robot == characterController || LoadPercent(*robot) <= config.percentResourceToAttackEnemy) continue;
        if (DistanceTo(*robot->Object()) > SearchRadius(config.rangeDetectEnemyInTile)) continue;
        // Ranks by the amount carried, not by percentage: 8 of 20 beats 6 of 10 once both have
        // passed the threshold.
        if (!richest || robot->Load() > richest->Load()) richest = robot;
    }
    if (!richest) co_return;
    Take(AIState::COMBAT_MODE, richest->Object());
    co_await Combat(richest);
}

Routine AITest::DestroyObject() {
    aiState = AIState::CHECK_NEARBY_OBJECT;
    const Handle<StageObject> object = skillUtilities->SearchNearestObjectInArea(
        Object()->Position(), SearchRadius(config.rangeDetectObjectInTile), Tags::BREAKABLE);
    if (!object) co_return;
    Take(AIState::DESTROY_OBJECT, object->Object());
    // The condition captures only the handle, so the walk ends no matter who broke the object.
    co_await MoveToTarget(false, [object] { return IsGone(object); });
}

Routine AITest::CollectMaterials() {
    aiState = AIState::CHECK_NEARBY_BOX;
    const Handle<CollectibleBox> box =
        SkillUtilities::SearchNearestBoxInArea(Object()->Position(), SearchRadius(config.rangeDetectBoxInTile));
    if (!box) co_return;
    Take(AIState::COLLECT_BOX, box->Object());
    // The null test comes first because the box may be destroyed on the way, and reading
    // boxCollected would then fail. A robot that has become full stops too.
    co_await MoveToTarget(false, [this, box] { return !box || box->boxCollected || characterController->IsFull(); });

    const std::vector<int> farming = AvailableSkills(SkillBehaviour::Farming);
    // Reached after the walk whether or not the box was collected; uses the first farming skill
    // available.
    if (!farming.empty()) characterController->DoUseSkill(farming.front());
}

void AITest::Take(AIState state, SceneObject* newTarget) {
    // Set before the caller's first wait, so the action counts as taken from its start, not its
    // end.
    actionFulfilled = true;
    aiState = state;
    target = newTarget;
}

float AITest::SearchRadius(int rangeInTile) const {
    // A range of 5 tiles with a multiplier of 2 gives the length of 10 tiles in world units.
    return Parameter::TILE_TO_UNIT * static_cast<float>(rangeInTile) * static_cast<float>(rangeMultiplier);
}

}  // namespace gb
