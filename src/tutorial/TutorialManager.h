#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/flow/Routine.h"
#include "tutorial/TutorialData.h"
#include "tutorial/TutorialSteps.h"

namespace gb {

class GameManager;

/// In the order in which their triggers are asked. Saves hold the hashes of these names.
GB_ENUM(TutorialEvent, Intro, Level2, Garage, Level3, Level4, Level5, Milestone, Level3_2, TutorialEvent_Count);

class BaseTutorial;

struct TutorialHandle {
    TutorialEvent tutorialEvent = TutorialEvent::Intro;
    /// In the save record.
    TutorialData& Data() const;
    std::shared_ptr<BaseTutorial> tutorial;
    Handle<GameManager> gameManager;
    std::vector<TutorialStepData> uiSteps;
    /// Asks the auto-play bot to call the script's Next.
    bool botAction = false;
    /// Its script threw: it is not started again until its trigger has stopped holding, or until the next start.
    bool isHeldBack = false;
};

/// Runs one tutorial at a time, when its trigger holds, and keeps their progress in the save record. It never saves.
class TutorialManager {
public:
    /// Also chooses the first screen. Throws std::runtime_error when a tutorial's steps cannot be loaded.
    void Init(GameManager& inGameManager);
    void DoUpdate(float dt);
    /// Starts the first tutorial that is due, unless one is running. One whose script threw is tried again at its
    /// trigger's next turn, and is not recorded as done.
    void Poll();

    bool IsDone(TutorialEvent tutorialEvent) const;
    TutorialHandle& HandleOf(TutorialEvent tutorialEvent) {
        return cachedHandles.at(static_cast<size_t>(tutorialEvent));
    }
    void ShowTutorial(TutorialHandle& handle);
    void FinishTutorial(TutorialHandle& handle);
    void StopCoroutine() { currentCoroutine.Stop(); }
    void CleanUp();
    void SkipAllTutorial();

    /// One record for each tutorial, all with those flags.
    static std::vector<TutorialData> Records(int flags);

    /// `TutorialEvent_Count` between tutorials.
    TutorialEvent currTutorial = TutorialEvent::TutorialEvent_Count;
    bool running = false;

private:
    void InitTutorialData();
    Routine RunTutorial(TutorialEvent tutorialEvent);

    Handle<GameManager> gameManager;
    /// By TutorialEvent.
    std::vector<TutorialHandle> cachedHandles;
    /// Not done at start-up, and their end not reported since. A script that marks itself done stays here.
    std::vector<TutorialEvent> runtimeHandles;
    /// Seconds.
    float tutorialTime = 0;
    RoutineHandle currentCoroutine;
};

}  // namespace gb
