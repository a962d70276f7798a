#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/config/AIConfig.h"
#include "app/util/RandomManager.h"
#include "battle/ai/AIBotPreset.h"
#include "battle/skills/SkillType.h"
#include "engine/scene/Component.h"

namespace gb {

class CharacterController;
class GameManager;
class OfflineMatchManager;
class SkillUtilities;

GB_ENUM(AIState, IDLE, COMBAT_MODE, ACTIVE_DEFENSE_BEHAVIOR, WAIT_MOVE_TO_TARGET, DESTROY_TARGET, COLLECT_BATTERY,
        DESTROY_BASE, DESTROY_OBJECT, COLLECT_BOX, GO_TO_BASE, CHECK_SELF_CAPACITY, CHECK_BATTERY_NEARBY,
        CHECK_ENEMY_BASE, CHECK_NEARBY_OBJECT, CHECK_NEARBY_BOX);

/// A bot's brain. It tries the actions of its behaviour in order (AIActions.cpp), and looks further afield with each
/// that it declines. It only steers its robot and asks it for skills (AIManoeuvres.cpp).
class AITest : public Component {
public:
    void DoInit(GameManager& inGameManager, CharacterController& robot);
    void ApplyBehaviour(const AIBehaviourConfig& behaviour);
    /// By its place in the configuration. Throws std::out_of_range.
    void ApplyBehaviour(int behaviourIdx);
    /// From the top of its actions, also when it is running already.
    void StartAI();
    /// Also stops every other routine of the robot.
    void StopAI();
    /// Declines, after a frame.
    Routine DefaultAction();

    bool aiRunning = false;
    std::string aiBehaviour;
    /// The last step taken; only shown.
    AIState aiState = AIState::IDLE;
    std::string aiPresetName;
    AIDifficulty aiDifficulty = AIDifficulty::Easy;
    Handle<CharacterController> characterController;
    Handle<SceneObject> target;
    AIBehaviourConfig config;
    /// Actions declined in a row, and the factor on the search radii that follows from them.
    int actionFailCount = 0;
    int rangeMultiplier = 1;

private:
    Routine Think();
    Routine Try(AIAction action);

    // The actions. One that is taken sets `actionFulfilled`.
    Routine Defensive();
    Routine FindBattery();
    Routine Sabotage();
    Routine Attack();
    Routine DestroyObject();
    Routine CollectMaterials();
    void Take(AIState state, SceneObject* newTarget);
    float SearchRadius(int rangeInTile) const;

    Routine MoveToTarget(bool watchForEnemies, std::function<bool()> isFinished);
    Routine ReturnHome();
    Routine HitTarget();
    Routine Combat(Handle<CharacterController> enemy);
    Routine Chase(Handle<CharacterController> enemy);

    void SteerToTarget();
    void Stop();
    float DistanceTo(const SceneObject& other) const;
    bool IsFitToFight() const;
    bool IsMatchOver() const;
    std::vector<int> AvailableSkills(SkillBehaviour behaviour) const;
    std::vector<int> AttackSkillsInReach() const;
    /// False when there are none or the one drawn is refused, as a sting is that has only a base to aim at.
    bool UseOneOf(const std::vector<int>& slots);

    Handle<GameManager> gameManager;
    Handle<OfflineMatchManager> match;
    SkillUtilities* skillUtilities = nullptr;
    RandomManager random;
    RoutineHandle loop;
    bool hasStarted = false;
    bool actionFulfilled = false;
};

}  // namespace gb
