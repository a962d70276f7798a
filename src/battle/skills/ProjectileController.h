#pragma once

#include "battle/skills/ProjectileType.h"
#include "engine/scene/Component.h"

namespace gb {

class CharacterController;
class GameManager;

/// A rocket or a poison sting in flight, pointing along its +z. It ends once, and destroys its object.
class ProjectileController : public Component {
public:
    GB_FIELDS(collider);

    void DoInit(GameManager& inGameManager, Vec3 aim, CharacterController& owner, float inDamage, float inEffectRadius,
                float travelTime, ProjectileType type, int skillIndex);

    void OnTriggerEnter(Collider& other) override;

private:
    void Arrive();
    /// `victim` is the robot that it touched, if any.
    void End(CharacterController* victim);
    void Explode();
    void Sting(CharacterController& victim);

    Handle<Collider> collider;

    Handle<GameManager> gameManager;
    Handle<CharacterController> projectileOwner;
    ProjectileType projectileType = ProjectileType::Rocket;
    float damage = 0;
    float effectRadius = 0;
    Vec3 stopPos{0};
    int skillIdx = 0;
    bool hasEnded = false;
};

}  // namespace gb
