#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/skills/EffectType.h"
#include "battle/skills/ProjectileType.h"
#include "battle/skills/SkillType.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace gb {

class CharacterController;
class CollectibleBox;
class GameManager;
class OfflineMatchManager;
class Skill;
class StageObject;

/// What skills, bumps and bots have in common: searches (SkillSearches.cpp), hits and forced moves. Lengths are units.
class SkillUtilities {
public:
    void DoInit(GameManager& inGameManager);

    /// Not yet initialised; null for `None`.
    static std::shared_ptr<Skill> GetSkill(SkillType type);
    /// Those that are ready and affordable, each with its slot.
    static std::vector<std::pair<int, Skill*>> GetAvailableSkillOfBehavour(const CharacterController& owner,
                                                                           SkillBehaviour behaviour);
    /// 0 for a skill that attacks nobody.
    int GetSkillEffectiveRangeInTile(SkillType type) const;

    // Each search gives null when it finds nothing, and the earlier of two that are equally near.

    CharacterController* SearchNearestEnemyInArea(const CharacterController& owner, float radius,
                                                  bool excludeEnemyInBase) const;
    /// A base counts as reached at its near edge.
    StageObject* SearchNearestEnemyBaseInArea(const CharacterController& owner, float radius) const;
    StageObject* SearchNearestObjectInArea(Vec3 position, float radius, std::string_view tag) const;
    static CollectibleBox* SearchNearestBoxInArea(Vec3 position, float radius);
    static std::vector<CollectibleBox*> SearchBoxesInArea(Vec3 position, float radius);
    bool IsAtOwnBase(const CharacterController& robot) const;

    // A robot takes the owner's attack on top of `damage`.

    void GiveEffectSingle(CharacterController& owner, CharacterController& target, float damage, EffectType type,
                          int skillIndex);
    void GiveEffectInArea(CharacterController& owner, Vec3 center, float radius, float damage, EffectType type,
                          int skillIndex);
    /// `damage` is the boxes that a base loses.
    void DestroyObjectInArea(const CharacterController& owner, Vec3 center, float radius, int damage, int skillIndex);
    /// In boxes.
    int DamageToEnemyBase(float attack) const;

    /// Pushes it away by `range` times its distance from the contact. It takes over from an earlier push or a dash.
    void KnockBack(CharacterController& robot, Vec3 contactPoint, float range, Action onEnd = nullptr) const;
    static void FastMove(CharacterController& robot, Vec3 stopPosition, Action onEnd);
    /// Both stay inside the arena.
    Vec3 GetStopPosition(Vec3 contactPoint, Vec3 position, float range, bool moveForward) const;
    Vec3 GetStopPosition(Quat rotation, Vec3 position, float rangeInTile) const;

    /// A shot across the whole `skillRange` takes `maxTravelTime` seconds.
    void InstantiateProjectile(CharacterController& robot, const Skill& skill, Vec3 aim, float damage,
                               float effectRadius, float skillRange, float maxTravelTime, ProjectileType type);

private:
    void CountSkillHit(const CharacterController& owner, int skillIndex);
    void CountAreaHit(const CharacterController& owner, const StageObject& object, int damage, int skillIndex);

    Handle<GameManager> gameManager;
    Handle<OfflineMatchManager> match;
};

}  // namespace gb
