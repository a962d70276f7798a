#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace gb {

class BoxCollider;
class GameManager;
class Model;

/// What a loose box was knocked off.
GB_ENUM(DetachFrom, StageObject, Player, PlayerBase, Enemy, EnemyBase);

/// A cube of monsterium (Prefab/Box/Cube): hidden in an object, loose, on a robot's stack or built into a base. Its
/// object has the tag "box" and a BoxCollider (`layer="Box"`), and is BOX_SIZE across.
class CollectibleBox : public Component {
public:
    GB_FIELDS(renderer, collider, halo);

    /// A new cube, inactive, in the middle of `container`.
    static CollectibleBox* SpawnHidden(GameManager& gameManager, SceneObject* container);

    /// Nothing can touch it until it is knocked loose.
    void Init(GameManager& inGameManager);
    /// Flies along `path`, in its parent's space. It can be picked up on the way, unless it is to be destroyed.
    void DetachFromStageObject(std::vector<Vec3> path, Vec3 rotation, DetachFrom from, bool destroyBox);
    /// All boxes are of one colour, so this does nothing.
    void SetColor(Color) {}
    bool IsLoose() const;

    void OnTriggerEnter(Collider& other) override { OfferTo(other); }
    /// For a robot that was full when it came, and has made room since.
    void OnTriggerStay(Collider& other) override { OfferTo(other); }

    OptionalHandle<Model> renderer;
    Handle<BoxCollider> collider;
    /// Shown only while it is loose.
    OptionalHandle<SceneObject> halo;

    /// On a robot or in a base.
    bool boxCollected = false;
    DetachFrom detachFrom = DetachFrom::StageObject;
    Color defaultColor;

private:
    void OfferTo(const Collider& other);
    void CountPickUp() const;
    void SetLoose(bool isLoose);

    Handle<GameManager> gameManager;
};

}  // namespace gb
