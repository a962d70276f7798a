#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/util/RandomManager.h"
#include "battle/arena/ObjectType.h"
#include "battle/arena/StageObjectBlueprint.h"
#include "engine/scene/Component.h"

namespace gb {

class Animator;
class BaseView;
class BoxCollider;
class CharacterController;
class CollectibleBox;
class GameManager;
class Model;

/// `Box`: visible boxes, laid out by the blueprint of the object's name. `Full`: a model with boxes hidden in it.
GB_ENUM(StageObjectMode, Box, Full);

/// Whatever holds boxes on an arena: something to break, a battery or a base. Only robots set it off. Its object has a
/// BoxCollider (`layer="Prop"`) and one of the Tags: "StageObject", "battery" or "base".
class StageObject : public Component {
public:
    using Mode = StageObjectMode;

    GB_FIELDS(anim, collider, objectType, mode, randomSpawn, charSpawnPosTransform, colorIndicator, modelObjects,
              baseModels);

    void Init(GameManager& inGameManager, std::optional<StageObjectBlueprint> inBlueprint);
    /// Fills it with its boxes, and shows it.
    void InstantBuild();
    /// Knocks off the last `count` boxes; 0 or less is all. With `destroy` they vanish as they land.
    void DetachBoxes(int count, bool destroy);
    /// Flies a box into the base's next slot. False when there is none.
    bool BuildObject(CollectibleBox& box);
    /// Tells the director and the screen how full the base is.
    void UpdateScore();
    void SetModelByIndex(int index);
    void DoRespawnCooldown(float dt);
    /// For authors: the blueprint of the boxes placed below it by hand, logged and written to `folder`/NAME.json.
    StageObjectBlueprint GenerateBlueprint(const std::string& folder) const;

    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// With the triggers "Show" and "Hide". The model itself is hidden at once, so "Hide" is for debris.
    OptionalHandle<Animator> anim;
    Handle<BoxCollider> collider;
    ObjectType objectType = ObjectType::Tree;
    Mode mode = Mode::Full;
    /// Comes back somewhere else.
    bool randomSpawn = false;
    /// Variants, of which each build shows one, turned at random.
    std::vector<Handle<SceneObject>> modelObjects;
    Handle<SceneObject> modelObject;

    ActionType actionType = ActionType::Destroy;
    RespawnType respawnType = RespawnType::Respawn;
    int boxCount = 0;
    /// Units: nothing respawns within it, and a base heals its robot there.
    float radius = 0;
    float respawnCooldown = 0;
    float cooldownTimer = 0;
    /// In build order.
    std::vector<Handle<CollectibleBox>> boxes;
    std::optional<StageObjectBlueprint> blueprint;

    // Bases only. The boxes stack from y = 2 up, 3.3 across in x and 4.4 in z.

    /// Where its robot starts, facing this object's +x.
    OptionalHandle<SceneObject> charSpawnPosTransform;
    /// Takes the material of its robot's colour.
    OptionalHandle<Model> colorIndicator;
    /// One for each robot, or a single one for all.
    std::vector<Handle<BaseView>> baseModels;
    Handle<BaseView> baseModel;
    int baseId = 0;
    Handle<CharacterController> baseOwner;
    float objectSizeX = 0;
    float objectSizeZ = 0;

private:
    void BuildModel();
    void BuildFromBlueprint();
    void Trigger(const std::string& trigger);
    CharacterController* RobotOf(const Collider& other) const;
    void GiveEnergy(CharacterController& robot);
    void TakeDelivery();
    void ShowLamp(bool isOn);

    Handle<GameManager> gameManager;
    RandomManager random;
    /// Seconds until the base takes its next box.
    float buildingBuffer = 0;
    float collectBoxSfxPitch = 1;
    std::string lastAnimTrigger;
};

}  // namespace gb
