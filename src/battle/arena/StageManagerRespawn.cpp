/*
 * Brings broken objects and spent batteries back into play. DoUpdate runs the cooldowns of the
 * waiting objects, and one whose time is up calls back into RespawnResource, which takes it off
 * its waiting list, rebuilds it and adds it to activeObjects. Random places are tested against
 * activeObjects, so a place is drawn before the object joins that list.
 */
#include <algorithm>

#include "app/GameManager.h"
#include "app/config/Parameter.h"
#include "battle/arena/StageManager.h"
#include "battle/arena/StageObject.h"
#include "battle/match/OfflineMatchManager.h"
#include "engine/flow/Tween.h"
#include "engine/physics/BoxCollider.h"

namespace gb {
namespace {

/// Of a place to respawn, before giving up.
constexpr int MOST_DRAWS = 100;
constexpr float SHORTEST_BATTERY_JUMP = 2;

/// From the last to the first, since one that respawns leaves the list.
void CountDown(const std::vector<Handle<StageObject>>& waiting, float dt) {
    // The test comes before the decrement: three entries give 2, 1, 0, and an empty list gives no
    // pass at all.
    for (size_t i = waiting.size(); i-- > 0;) waiting[i]->DoRespawnCooldown(dt);
}

}  // namespace

void StageManager::DoUpdate(float dt) {
    if (disableRespawn) return;
    // At the material cap these timers stand still, while those of the fixed batteries run on.
    if (currMaterials < maxMaterials) CountDown(respawnObjects, dt);
    CountDown(fixedPlaceBatteries, dt);
}

void StageManager::RespawnResource(StageObject& object) {
    if (std::ranges::count(fixedPlaceBatteries, &object, &Handle<StageObject>::Get) > 0) {
        return RespawnBattery(object, object.Object()->LocalPosition(), false);
    }
    // An object that is not waiting is left alone, so a repeated call cannot list it or count its
    // boxes twice.
    if (std::erase(respawnObjects, &object) == 0) return;
    if (object.randomSpawn) {
        object.Object()->SetPosition(object.objectType == ObjectType::Bush ? GetBushSpawnPos(object)
                                                                           : GetSpawnPos(object));
    }
    activeObjects.push_back(&object);
    object.InstantBuild();
    object.collider->SetEnabled(true);
    gameManager->offlineMatchManager->AddMaterialsCount(object.boxCount);
}

void StageManager::RespawnBattery(StageObject& battery, Vec3 position, bool animateJump) {
    // The battery stays on its waiting list. When its own cooldown brought it here, it tries again
    // after another full one.
    if (gameManager->offlineMatchManager->holdSpawnBattery) return;
    std::erase(battery.randomSpawn ? resourceBatteries : fixedPlaceBatteries, &battery);
    activeObjects.push_back(&battery);
    // A jump still under way would go on moving the battery away from its new position.
    Tween::KillAll(battery.Object());
    battery.Object()->SetLocalPosition(position);
    battery.InstantBuild();
    // BuildModel leaves the model of an Energy object hidden, so it is shown here.
    if (battery.modelObject) battery.modelObject->SetActive(true);
    battery.collider->SetEnabled(true);
    if (!animateJump) return;

    const Vec3 landing = Landing(position, DrawScatter(*random, Vec2(SHORTEST_BATTERY_JUMP)));
    Tween::LocalPath(battery.Object(), DrawArc(*random, position, landing), Parameter::BOX_DETACH_DURATION);
}

// Keeps the object's height. If all 100 draws fail it returns the current position, so a crowded
// arena cannot stall the match.
Vec3 StageManager::GetSpawnPos(const StageObject& object) {
    const Vec3 current = object.Object()->Position();
    for (int draw = 0; draw < MOST_DRAWS; ++draw) {
        const Vec3 place{random->NextRandomRange(left + 1, right), current.y, random->NextRandomRange(down + 1, up)};
        const auto isClearOf = [&](const StageObject* other) { return CheckValidRespawn(place, *other); };
        if (std::ranges::all_of(activeObjects, isClearOf)) return place;
    }
    return current;
}

Vec3 StageManager::GetBushSpawnPos(const StageObject& bush) {
    std::vector<const StageObject*> trees;
    for (const StageObject* object : activeObjects) {
        if (object->objectType == ObjectType::Tree) trees.push_back(object);
    }
    if (trees.empty()) return GetSpawnPos(bush);

    const StageObject& tree = *trees[random->NextRandomRange(0, static_cast<int>(trees.size()))];
    // Whole units short of the tree's radius: with a radius of 4 the draw runs from -3 to 3.
    const auto drawOffset = [&] {
        return static_cast<float>(
            random->NextRandomRange(-static_cast<int>(tree.radius - 1), static_cast<int>(tree.radius)));
    };
    for (int draw = 0; draw < MOST_DRAWS; ++draw) {
        const Vec3 offset{drawOffset(), 0, drawOffset()};
        const Vec3 place = tree.Object()->Position() + offset;
        // With a tree radius of 1 each offset is 0, so all draws are refused and GetSpawnPos
        // decides.
        if (offset.x == 0 || offset.z == 0 || IsXOutOfBoundary(place.x) || IsZOutOfBoundary(place.z)) continue;
        return {place.x, bush.Object()->Position().y, place.z};
    }
    return GetSpawnPos(bush);
}

// Only the other object's radius counts, and a distance equal to it is still too close.
bool StageManager::CheckValidRespawn(Vec3 position, const StageObject& other) {
    return glm::distance(position, other.Object()->Position()) > other.radius;
}

}  // namespace gb
