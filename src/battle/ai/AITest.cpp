/*
 * Runs the bot's decision loop. DoInit must come first, since it supplies the robot and the match
 * that the rest works on; ApplyBehaviour then sets the actions and StartAI launches Think. Think
 * goes through the actions in order until one sets `actionFulfilled`, and each that does not
 * widens the search radii for those after it. StopAI can cut the loop off at any wait.
 */
#include "battle/ai/AITest.h"

#include <algorithm>

#include "app/GameManager.h"
#include "app/Main.h"
#include "app/config/Parameter.h"
#include "battle/match/OfflineMatchManager.h"
#include "battle/robot/CharacterController.h"
#include "engine/flow/Wait.h"
#include "engine/scene/ComponentType.h"

namespace gb {

GB_COMPONENT(AITest);

/// Far beyond any arena; it keeps a bot that declines for ever from overflowing.
constexpr int WIDEST_RANGE_MULTIPLIER = 1000;

void AITest::DoInit(GameManager& inGameManager, CharacterController& robot) {
    gameManager = &inGameManager;
    match = gameManager->offlineMatchManager;
    // Borrowed: the game manager keeps ownership and must outlive the use made of it here.
    skillUtilities = gameManager->skillUtilities.get();
    characterController = &robot;
    random.Init();
}

void AITest::ApplyBehaviour(const AIBehaviourConfig& behaviour) {
    config = behaviour;
    aiBehaviour = behaviour.label;
    actionFulfilled = false;
}

void AITest::ApplyBehaviour(int behaviourIdx) {
    ApplyBehaviour(gameManager->main->gameConfig.aiConfig.behaviours.at(behaviourIdx));
}

void AITest::StartAI() {
    // The old loop ends first, or two would steer the same robot.
    loop.Stop();
    hasStarted = true;
    actionFulfilled = false;
    loop = StartRoutine(Think());
}

void AITest::StopAI() {
    if (!hasStarted) return;
    // Think is cut off before its own last line, so the flag, the steering and the target are
    // reset here.
    aiRunning = false;
    Object()->StopRoutines();
    Stop();
    target = nullptr;
}

Routine AITest::Think() {
    // The actions need the arena, so `aiRunning` stays false until there is one.
    co_await Until([this] { return gameManager->stageManager.Get() != nullptr; });
    aiRunning = true;
    while (!IsMatchOver()) {
        // By index: a script may apply another behaviour while an action runs.
        for (size_t i = 0; i < config.actions.size(); ++i) {
            co_await Try(config.actions[i]);
            if (actionFulfilled) break;
            // The step grows with each refusal: from 1 the multiplier goes to 2, 4 and 7 after
            // three declined actions.
            rangeMultiplier = std::min(rangeMultiplier + ++actionFailCount, WIDEST_RANGE_MULTIPLIER);
        }
        // Reads and clears the flag in one go, so that one success does not count for the next
        // round as well.
        if (std::exchange(actionFulfilled, false)) {
            actionFailCount = 0;
            rangeMultiplier = 1;
        }
        co_await Seconds(Parameter::AI_NEXT_STATE_TIMER);
    }
    aiRunning = false;
}

Routine AITest::Try(AIAction action) {
    switch (action) {
        case AIAction::Defensive: return Defensive();
        case AIAction::FindBattery: return FindBattery();
        case AIAction::Sabotage: return Sabotage();
        case AIAction::Attack: return Attack();
        case AIAction::DestroyObject: return DestroyObject();
        case AIAction::CollectMaterials: return CollectMaterials();
    }
    return DefaultAction();
}

Routine AITest::DefaultAction() {
    actionFulfilled = false;
    co_await NextFrame();
}

bool AITest::IsMatchOver() const {
    return match->currentMatchState == OfflineMatchState::Finished;
}

}  // namespace gb
