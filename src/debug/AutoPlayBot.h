#pragma once

#include <atomic>
#include <optional>

#include "app/ui/UIStates.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/flow/Routine.h"
#include "tutorial/TutorialManager.h"

namespace gb {

class GameManager;

/// Sits through the game at 25 times its speed, for unattended runs. It stops for good when nothing has changed for
/// a minute of game time, or when an exception is logged; the speed stays.
class AutoPlayBot : public Tracked {
public:
    void Init(GameManager& inGameManager);
    void StopBot() { botRoutine.Stop(); }
    bool IsRunning() const { return botRoutine.IsRunning(); }

private:
    Routine Run();
    Routine Step();
    Routine FollowTutorial(TutorialEvent event);
    Routine TickTimer();

    template <class State>
    void NoteState(State& last, State current) {
        if (std::exchange(last, current) != current) timer = 0;
    }

    Handle<GameManager> gameManager;
    /// Seconds of game time since anything changed.
    float timer = 0;
    RoutineHandle botRoutine;
    TutorialEvent lastTutorialEvent = TutorialEvent::TutorialEvent_Count;
    GameState lastGameState = GameState::GameState_Count;
    PopupState lastPopupState = PopupState::PopupState_Count;
    /// Set on whichever thread logged.
    std::atomic<bool> sawException = false;
    std::optional<Log::Subscription> errorHandler;
};

}  // namespace gb
