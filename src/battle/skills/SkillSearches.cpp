/*
 * Finds the nearest robot, base, tagged stage object or loose box for the skills. The searches
 * share Nearest, and each supplies a measure that returns a distance, or EXCLUDED for a candidate
 * that does not qualify. With nothing in range they return null, or an empty list from
 * SearchBoxesInArea.
 */
#include <limits>

#include "app/GameManager.h"
#include "app/config/Parameter.h"
#include "battle/arena/StageManager.h"
#include "battle/arena/StageObject.h"
#include "battle/arena/Tags.h"
#include "battle/match/OfflineMatchManager.h"
#include "battle/robot/CharacterController.h"
#include "battle/skills/SkillUtilities.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

namespace gb {
namespace {

constexpr float EXCLUDED = std::numeric_limits<float>::infinity();

float Distance(const Component* from, Vec3 to) {
    return glm::distance(from->Object()->Position(), to);
}

template <class T, class Candidates, class Measure>
T* Nearest(const Candidates& candidates, float radius, Measure measure) {
    T* nearest = nullptr;
    float least = EXCLUDED;
    for (T* candidate : candidates) {
        const float distance = measure(candidate);
        // An infinite distance fails the second test even against the initial `least`, so excluded
        // candidates drop out even when the radius is infinite. A distance equal to the radius is
        // in range, and on a tie the earlier candidate stays.
        if (distance > radius || distance >= least) continue;
        nearest = candidate;
        least = distance;
    }
    return nearest;
}

}  // namespace

CharacterController* SkillUtilities::SearchNearestEnemyInArea(const CharacterController& owner, float radius,
                                                              bool excludeEnemyInBase) const {
    return Nearest<CharacterController>(match->characterObjDictionary, radius, [&](const CharacterController* robot) {
        if (robot == &owner || robot->characterStatus.currentHealth <= 0) return EXCLUDED;
        return excludeEnemyInBase && IsAtOwnBase(*robot) ? EXCLUDED : Distance(robot, owner.Object()->Position());
    });
}

StageObject* SkillUtilities::SearchNearestEnemyBaseInArea(const CharacterController& owner, float radius) const {
    const auto& bases = gameManager->stageManager->baseBuildings;
    return Nearest<StageObject>(bases, radius, [&](const StageObject* base) {
        if (base == bases.at(owner.baseId)) return EXCLUDED;
        // Brings the measure closer to the base's edge than its centre: with a collider depth of
        // 6, a base 10 units away counts as 6. Close up the result can be negative, which still
        // passes.
        return Distance(base, owner.Object()->Position()) - base->collider->Size().z * 2 / 3;
    });
}

StageObject* SkillUtilities::SearchNearestObjectInArea(Vec3 position, float radius, std::string_view tag) const {
    return Nearest<StageObject>(gameManager->stageManager->activeObjects, radius, [&](const StageObject* object) {
        return object->Object()->tag == tag ? Distance(object, position) : EXCLUDED;
    });
}

CollectibleBox* SkillUtilities::SearchNearestBoxInArea(Vec3 position, float radius) {
    // The overlap has already applied the radius to the colliders, so a box whose centre lies just
    // outside it is still kept.
    return Nearest<CollectibleBox>(SearchBoxesInArea(position, radius), EXCLUDED,
                                   [&](const CollectibleBox* box) { return Distance(box, position); });
}

std::vector<CollectibleBox*> SkillUtilities::SearchBoxesInArea(Vec3 position, float radius) {
    std::vector<CollectibleBox*> boxes;
    for (const Collider* collider : Physics::OverlapSphere(position, radius)) {
        auto* box = collider->Object()->tag == Tags::BOX ? collider->Object()->Get<CollectibleBox>() : nullptr;
        if (box && box->IsLoose()) boxes.push_back(box);
    }
    return boxes;
}

bool SkillUtilities::IsAtOwnBase(const CharacterController& robot) const {
    const StageObject* base = gameManager->stageManager->baseBuildings.at(robot.baseId);
    // Measured to the base's position, with exactly one tile still counting as at home.
    return Distance(base, robot.Object()->Position()) <= Parameter::TILE_TO_UNIT;
}

}  // namespace gb
