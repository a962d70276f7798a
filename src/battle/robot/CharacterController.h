#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/util/RandomManager.h"
#include "battle/arena/CollectibleBox.h"
#include "battle/robot/CharacterStatus.h"
#include "battle/robot/KillType.h"
#include "battle/skills/EffectType.h"
#include "engine/core/Color.h"
#include "engine/core/Signal.h"
#include "engine/flow/Tween.h"
#include "engine/scene/Component.h"

namespace gb {

class AITest;
class Animator;
class BotView;
class CharacterFloatingView;
class GameManager;
class GameplayView;
class Model;
class OfflineMatchManager;
class ParticleSystem;
class Rigidbody;
class RobotMotion;
class Skill;
class SkillView;
class StageManager;
class VirtualJoystick;
struct BotData;
struct GameConfig;
namespace Game {
struct MatchData;
}

/// One robot of a match (Prefab/Character.xml), facing its local +x. It is made once and rebuilt for every match.
/// Its topics have a file each: CharacterSteering, CharacterHealth, CharacterEffects and CharacterCargo.
class CharacterController : public Component {
public:
    GB_FIELDS(collider, collider2, rigidbody, aiManager, motion, modelHolder, lerpTime, lerpRotationTime, fallDuration,
              boxHolder, rootRangeIndicator, rangeIndicator, colorIndicator, directonArrow, stunnedEffect,
              poisonedEffect, shieldEffect, healEffect, dashEffect, magnetEffect, batteryEffect, walkEffect,
              invulnerableEffect, biteEffect, crownEffect, floatingTextTransform, floatingTextRiseAmount,
              floatingTextFontSize, playerFloatingTextHealColor, playerFloatingTextDamageColor, enemyFloatingTextColor);

    /// A stun or a poison that is running. Seconds.
    struct Debuff {
        EffectType type;
        float duration;
        float remaining;
    };

    /// Only the first call counts.
    void DoInit(GameManager& inGameManager, bool inIsLocal, bool inIsBot);
    /// Rebuilds its model, stats and skills.
    void SetSkinAndSkill(const std::shared_ptr<BotData>& bot);
    void ClearSkinAndSkill();
    /// The position is local, the rotation the world's.
    void SetPosition(Vec3 position, Quat rotation);
    void SetVirtualJoystick();
    void ClearVirtualJoystick() { joystick = nullptr; }
    bool IsPlayer() const { return isLocal && !isBot; }
    /// What sprites call its body.
    const std::string& BodyName() const;
    /// Its view on the battle screen, which must exist.
    CharacterFloatingView& Overhead() const;

    /// False unless the robot is free to act, the skill is ready and affordable, and it finds a target.
    bool DoUseSkill(int skillIndex);
    /// `hitter` may be null. Ignored while invulnerable or dead.
    void DamageTaken(float damage, CharacterController* hitter, KillType killType);
    void AddHealth(float value);
    void AddEnergy(int value);
    void Revive();
    void StopRespawnCoroutine() { respawnCoroutine.Stop(); }

    void GiveDebuffEffect(EffectType type);
    bool IsDebuffed(EffectType type) const;
    void SetInvulnerable(float duration);
    void InvulnerableActiveVFX(float duration);
    void ShellHeadActiveVFX(float duration);
    /// For a second. `range` is in tiles.
    void ShowRangeIndicator(float range, Color color);
    /// Drops in from above; the camera waits on the ground. `onEnd` may be empty.
    void DoSpawnAnimation(Action onEnd);

    int Load() const { return static_cast<int>(boxesInHand.size()); }
    bool IsFull() const { return Load() >= characterStatus.capacity; }
    void CollectBox(CollectibleBox& box);
    /// Tops up the hidden boxes that it scatters when it dies.
    void PrepareDeathBoxes();
    void DetachBoxInHand(bool detachFromDeath);
    void DestroyBoxesInHand();

    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;

    bool isLocal = false;
    bool isBot = false;
    bool initialized = false;
    std::string playerName;
    Color indicatorColor;
    /// Its place in the match: its base, its colour and its views.
    int baseId = 0;

    CharacterStatus characterStatus;
    CharacterState currentState = CharacterState::Normal;
    float originalSpeed = 0;
    /// In the order of its parts.
    std::vector<std::shared_ptr<Skill>> skills;
    std::vector<Debuff> debuffList;
    bool isInvulnerable = false;
    float invulnerableTimer = 0;
    /// Bottom first.
    std::vector<Handle<CollectibleBox>> boxesInHand;
    std::vector<Handle<CollectibleBox>> boxesToSpawnAfterDeath;

    Vec3 moveDirection{0};
    /// The velocity that it strives for.
    Vec3 moveUpdate{0};
    /// A bot's steering: a unit vector, or zero to stop.
    Vec3 botDirection{0};
    /// The base it last drove into; the AI clears it.
    Handle<SceneObject> collideObject;
    RoutineHandle respawnCoroutine;

    // A remote robot glides to where it was last reported.
    bool lerpPosition = false;
    Vec3 lerpToPosition{0};
    Vec3 lerpToRotation{0};
    float lerpTime = 0.02f;
    float lerpRotationTime = 0.02f;
    float lerpTimer = 0;
    float lerpRotationTimer = 0;

    Handle<BotView> botView;
    Handle<AITest> aiManager;
    Handle<GameplayView> gameplayView;
    Handle<SkillView> skillView;
    Handle<Rigidbody> rigidbody;
    /// Its body, and its reach for boxes.
    Handle<Collider> collider;
    Handle<Collider> collider2;
    Handle<SceneObject> boxHolder;
    Handle<Model> colorIndicator;
    Handle<SceneObject> directonArrow;
    Handle<ParticleSystem> healEffect;
    Handle<ParticleSystem> dashEffect;
    Handle<ParticleSystem> magnetEffect;
    Handle<ParticleSystem> walkEffect;
    /// Has the trigger "Bite".
    Handle<Animator> biteEffect;
    /// The winner's: activate its object, then trigger "Show".
    Handle<Animator> crownEffect;

private:
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    bool IsInBattle() const;
    const GameConfig& Config() const;
    Game::MatchData& Stats() const;
    void SetSolid(bool isSolid);
    void ResetLook();

    void Steer();
    void DriveTowards(Vec3 direction);
    void RotateCharacter(float x, float z);
    void AnimateGait();
    void Halt();

    void HealInBase(float dt);
    void CountHit(int healthLost, const CharacterController* hitter);
    void Die(CharacterController* hitter, KillType killType);
    void ShowFloatingText(const std::string& text, Color color);

    void TickInvulnerability(float dt);
    void TickDebuffs(float dt);
    float StartDebuff(EffectType type);

    void SeatStack();
    void Scatter(std::vector<Handle<CollectibleBox>>& boxes);

    Handle<RobotMotion> motion;
    Handle<SceneObject> modelHolder;
    float fallDuration = 1.5f;
    Handle<SceneObject> rootRangeIndicator;
    Handle<Model> rangeIndicator;
    Handle<ParticleSystem> stunnedEffect;
    Handle<ParticleSystem> poisonedEffect;
    Handle<ParticleSystem> shieldEffect;
    Handle<ParticleSystem> batteryEffect;
    Handle<ParticleSystem> invulnerableEffect;
    Handle<SceneObject> floatingTextTransform;
    float floatingTextRiseAmount = 120;
    int floatingTextFontSize = 56;
    Color playerFloatingTextHealColor;
    Color playerFloatingTextDamageColor;
    Color enemyFloatingTextColor;

    Handle<GameManager> gameManager;
    Handle<OfflineMatchManager> match;
    Handle<VirtualJoystick> joystick;
    RandomManager random;
    std::vector<Vec3> boxHolderSnapPos;
    float maxShellHeadTimer = 0;
    float healingInBaseTimer = 0;
    Tween hideRangeIndicator;
};

}  // namespace gb
