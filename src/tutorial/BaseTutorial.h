#pragma once

#include <string>

#include "app/ui/UIStates.h"
#include "engine/flow/Wait.h"
#include "tutorial/TutorialManager.h"

namespace gb {

class CharacterController;
class GameManager;
class OfflineMatchManager;
class TutorialUI;

/// A tutorial's trigger and script, and what the scripts have in common.
class BaseTutorial {
public:
    explicit BaseTutorial(TutorialHandle& handle) : handle(handle), game(*handle.gameManager) {}
    virtual ~BaseTutorial() = default;

    virtual bool Fulfilled() const = 0;
    virtual Routine Run() = 0;
    /// For the auto-play bot.
    virtual Routine Next();

protected:
    /// Plays a step of the tutorial's asset, and hides nothing. Hands need a target.
    void ShowUI(size_t index, SceneObject* target = nullptr) const;
    Routine WaitForCoverTap() const;
    void TrackStep(int number, const std::string& name) const;
    void MarkDone() const;

    TutorialUI& Overlay() const;
    OfflineMatchManager& Match() const;
    bool IsIn(GameState state) const;
    bool IsDone(TutorialEvent tutorialEvent) const;
    bool HasReachedFirstMilestone() const;
    /// Turns a bot into entry `index` of the easy opponents of "Blueprints/AIBots/AIBotPresetFTUELevel" + `level`.
    void Recast(CharacterController& bot, int level, int index) const;

    TutorialHandle& handle;
    GameManager& game;
};

}  // namespace gb
