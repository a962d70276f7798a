#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/config/BattleConfigs.h"
#include "battle/arena/ArenaBounds.h"
#include "battle/arena/StageObjectBlueprint.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace gb {

class CharacterController;
class CollectibleBox;
class GameManager;
class RandomManager;
class StageObject;

/// The root of an arena's template, made for one match: its objects, their breaking and their return. Its objects
/// are placed in world units, so nothing between it and them may be moved, turned or scaled. It raises unseen walls
/// along the bounds itself.
class StageManager : public Component, public ArenaBounds {
public:
    GB_FIELDS(configName, batteryPrefab, leftBound, rightBound, upBound, downBound, activeObjects, patrolPos);

    /// Throws std::runtime_error when the configuration has no map called `configName`.
    void Init(GameManager& inGameManager);
    /// Counts down to the respawns.
    void DoUpdate(float dt);

    /// An active object is touched or hit. Only a base heeds `damage`, the boxes it loses to a hit without a robot
    /// as `attacker`; less than 0 is all of them.
    void DestroyResource(StageObject& object, const SceneObject* attacker, int damage);
    void RespawnResource(StageObject& object);
    void RespawnBattery(StageObject& battery, Vec3 position, bool animateJump);

    /// Clear of every active object; where there is no such place, where it stands now.
    Vec3 GetSpawnPos(const StageObject& object);
    /// Beside a tree, if there is one.
    Vec3 GetBushSpawnPos(const StageObject& bush);
    static bool CheckValidRespawn(Vec3 position, const StageObject& other);
    static StageObjectBlueprint GenerateBaseBP(int boxRequired);

    std::string configName;
    /// On the arena now; the template lists the bases and all that stands at the start.
    std::vector<Handle<StageObject>> activeObjects;
    /// The round of the tutorial's enemy.
    std::vector<Handle<SceneObject>> patrolPos;

    std::optional<Map> mapData;
    int numOfResourceBatteries = 0;
    int maxMaterials = 0;
    /// Put on the arena so far. Once it reaches `maxMaterials`, what is broken stays broken.
    int currMaterials = 0;
    bool disableRespawn = false;

    /// By robot, once the director has dealt them out.
    std::vector<Handle<StageObject>> baseBuildings;
    /// Each base's place in the template's order.
    std::map<const StageObject*, int> baseBuildingIndexes;
    std::vector<Handle<CollectibleBox>> boxesInFloor;
    /// All the batteries that broken objects drop, and those of them that are not out; the last is dropped next.
    std::vector<Handle<StageObject>> batteries;
    std::vector<Handle<StageObject>> resourceBatteries;
    /// Collected, and waiting to come back where they stood.
    std::vector<Handle<StageObject>> fixedPlaceBatteries;
    std::vector<Handle<StageObject>> respawnObjects;
    std::vector<Handle<StageObject>> noRespawnObjects;

private:
    void ReadMapConfig();
    void MakeBatteries();
    void InitObject(StageObject& object);
    void RaiseWalls();
    void TakeOffArena(StageObject& object);
    void Break(StageObject& object, const CharacterController* attacker);
    void RamBase(StageObject& base, CharacterController& attacker);

    TemplateRef batteryPrefab;
    Handle<SceneObject> leftBound;
    Handle<SceneObject> rightBound;
    Handle<SceneObject> upBound;
    Handle<SceneObject> downBound;

    Handle<GameManager> gameManager;
    RandomManager* random = nullptr;
};

}  // namespace gb
