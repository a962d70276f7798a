/*
 * Sets up the arena of a match and settles what happens when its objects are touched or hit. Init
 * reads the bounds and the map's settings, then prepares batteries and objects. From then on
 * DestroyResource is the entry: it works only on members of `activeObjects` and passes each on by
 * its action type. What leaves the arena moves to one of the waiting lists, while a base stays
 * active and only loses boxes.
 */
#include "battle/arena/StageManager.h"

#include <algorithm>

#include "app/GameManager.h"
#include "app/Main.h"
#include "app/assets/AssetManager.h"
#include "app/config/Parameter.h"
#include "battle/arena/StageObject.h"
#include "battle/match/OfflineMatchManager.h"
#include "battle/robot/CharacterController.h"
#include "battle/skills/SkillUtilities.h"
#include "engine/core/RecordJson.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/ComponentType.h"

namespace gb {

GB_COMPONENT(StageManager);

void StageManager::Init(GameManager& inGameManager) {
    gameManager = &inGameManager;
    random = gameManager->randomManagers[0].get();
    // The order matters: RaiseWalls needs the four bounds, and MakeBatteries needs the count that
    // ReadMapConfig stores.
    left = leftBound->Position().x;
    right = rightBound->Position().x;
    up = upBound->Position().z;
    down = downBound->Position().z;

    ReadMapConfig();
    RaiseWalls();
    if (!gameManager->offlineMatchManager->holdSpawnBattery) MakeBatteries();
    for (StageObject* object : activeObjects) InitObject(*object);
}

void StageManager::ReadMapConfig() {
    for (const Map& map : gameManager->main->gameConfig.mapConfig.maps) {
        // The search runs to the end, so of two maps with the same name the last one counts.
        if (map.name == configName) mapData = map;
    }
    if (!mapData) throw std::runtime_error("mapConfig.maps has no map called \"" + configName + "\"");
    maxMaterials = mapData->maxScrapMaterials;
    numOfResourceBatteries = mapData->numOfResourceBatteries;
}

void StageManager::RaiseWalls() {
    constexpr float THICKNESS = 10;
    const Vec3 middle((left + right) / 2, 0, (down + up) / 2);
    const Vec3 floor(right - left, 0, up - down);
    for (const Vec3 outwards : {RIGHT, -RIGHT, FORWARD, -FORWARD}) {
        SceneObject* wall = SceneObject::Create("wall", Object());
        // The product with `outwards` keeps one axis. On a floor 20 wide, the right wall stands 15
        // from the middle and is 10 thick, so its inner face lies exactly on the edge at 10.
        wall->SetLocalPosition(middle + outwards * (floor + THICKNESS) / 2.0f);
        // Thin along `outwards` and longer than the floor by a thickness at each end, so that
        // neighbouring walls overlap and leave no gap at the corners.
        wall->Add<BoxCollider>()->SetSize(glm::mix(floor + 2 * THICKNESS, Vec3(THICKNESS), glm::abs(outwards)));
    }
}

void StageManager::MakeBatteries() {
    if (!batteryPrefab) return;
    for (int i = 0; i < numOfResourceBatteries; ++i) {
        auto* battery = batteryPrefab->Instantiate<StageObject>(Object());
        battery->Init(*gameManager, std::nullopt);
        battery->randomSpawn = true;
        // A spare battery cannot be touched and is not in `activeObjects`, so the loop in Init
        // does not initialise it a second time.
        battery->collider->SetEnabled(false);
        battery->DetachBoxes(0, true);
        batteries.push_back(battery);
        resourceBatteries.push_back(battery);
    }
}

void StageManager::InitObject(StageObject& object) {
    std::optional<StageObjectBlueprint> blueprint;
    if (object.mode == StageObject::Mode::Box) {
        // The blueprint is looked up by the scene object's name; where there is none, Init gets an
        // empty optional.
        const std::optional<std::string>& text = gameManager->asset->GetStageObjectsBlueprint(object.Object()->name);
        if (text) blueprint = FromJson<StageObjectBlueprint>(*text);
    }
    object.Init(*gameManager, std::move(blueprint));

    if (object.objectType == ObjectType::Base) {
        // The size before the insertion is the index of the new base, so the first gets 0. Bases
        // add nothing to the materials count.
        baseBuildingIndexes[&object] = static_cast<int>(baseBuildings.size());
        baseBuildings.push_back(&object);
    } else {
        gameManager->offlineMatchManager->AddMaterialsCount(object.boxCount);
    }
}

void StageManager::DestroyResource(StageObject& object, const SceneObject* attacker, int damage) {
    // An object that has already left the arena is ignored, so a second hit cannot break it or
    // count it twice.
    if (std::ranges::count(activeObjects, &object, &Handle<StageObject>::Get) == 0) return;
    CharacterController* robot = gameManager->offlineMatchManager->FindRobot(attacker);
    switch (object.actionType) {
        case ActionType::Energy:
            TakeOffArena(object);
            (object.randomSpawn ? resourceBatteries : fixedPlaceBatteries).push_back(&object);
            break;
        case ActionType::Build:
            if (robot) {
                RamBase(object, *robot);
            } else if (damage != 0) {
                object.DetachBoxes(damage, false);
            }
            object.UpdateScore();
            break;
        case ActionType::Destroy: Break(object, robot); break;
    }
}

void StageManager::TakeOffArena(StageObject& object) {
    object.DetachBoxes(0, false);
    object.collider->SetEnabled(false);
    // Changes `activeObjects`, so nothing that loops over that list may call this on the way.
    std::erase(activeObjects, &object);
}

void StageManager::Break(StageObject& object, const CharacterController* attacker) {
    TakeOffArena(object);
    const int dropPercentage = gameManager->main->gameConfig.mapConfig.batteryDropPercentage;
    // With no spare battery the chance is not drawn at all, which leaves the random sequence
    // untouched.
    if (!resourceBatteries.empty() && random->RandomChance(dropPercentage)) {
        RespawnBattery(*resourceBatteries.back(), object.Object()->Position(), true);
    }
    (object.respawnType == RespawnType::Respawn ? respawnObjects : noRespawnObjects).push_back(&object);

    // Breaking, dropping and listing happen for any attacker; only the statistics are the player's
    // own.
    if (!attacker || !attacker->IsPlayer()) return;
    Game::MatchData& stats = gameManager->offlineMatchManager->matchData;
    ++stats.numDestroySpawn;
    stats.spawnMaterialDrop += object.boxCount;
}

void StageManager::RamBase(StageObject& base, CharacterController& attacker) {
    const GameConfig& config = gameManager->main->gameConfig;
    SkillUtilities& skills = *gameManager->skillUtilities;
    // Attack and box count are read before the knockback, the damage and the loss of boxes, so the
    // whole ram is reckoned from the state at impact.
    const float attack = attacker.characterStatus.attack;
    const int held = static_cast<int>(base.boxes.size());
    // A base holding exactly the configured count does not bounce the attacker; it takes one box
    // more.
    if (config.baseConfig.baseBoxesCountToHit < held) {
        skills.KnockBack(attacker, base.Object()->Position(), config.generalConfig.playerVsBaseKnockbackInUnit);
        const auto percentage = static_cast<float>(config.baseConfig.baseBounceDamagePercentage);
        // An attack of 20 with a percentage of 50 costs the attacker 10.
        attacker.DamageTaken(attack * percentage / 100, nullptr, KillType::Base);
    }
    // A base cannot lose more than it holds: with 5 boxes, a damage of 8 takes 5. A result of 0
    // skips the call, as 0 is what TakeOffArena passes for an object that is leaving.
    const int lost = std::clamp(skills.DamageToEnemyBase(attack), 0, held);
    if (lost > 0) base.DetachBoxes(lost, false);

    Game::MatchData& stats = gameManager->offlineMatchManager->matchData;
    if (attacker.IsPlayer()) {
        ++stats.numSabotage;
        stats.sabotagedMaterialDrop += held - lost;
    }
    if (base.baseOwner && base.baseOwner->IsPlayer()) {
        ++stats.numBaseSabotaged;
        stats.baseMaterialDropped += lost;
    }
}

// Fills rows along x, rows into layers along z, and layers upwards, centred on x and z when a
// layer is full. With a width of 4 and a height of 3 a layer holds 12: box 13 has row 3 and column
// 1, so its steps are (-1, 1, 0), the second place of the second layer. A count of 0 gives an
// empty blueprint.
StageObjectBlueprint StageManager::GenerateBaseBP(int boxRequired) {
    using namespace Parameter;
    const Vec3 first(BOX_SIZE * (BASE_WIDTH - 1) / 2, 2, BOX_SIZE * (BASE_HEIGHT - 1) / 2);
    StageObjectBlueprint blueprint;
    for (int i = 0; i < boxRequired; ++i) {
        const int row = i / BASE_WIDTH;
        const Vec3 steps(-(i % BASE_WIDTH), row / BASE_HEIGHT, -(row % BASE_HEIGHT));
        blueprint.components.push_back({.assetName = "Cube", .position = first + steps * BOX_SIZE});
    }
    return blueprint;
}

}  // namespace gb
