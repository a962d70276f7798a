#pragma once

#include <vector>

#include "tutorial/TutorialManager.h"
#include "tutorial/scripts/ScriptedMatch.h"

namespace gb {

class StageObject;

/// The second match, of four: energy and the first skill. Its bots hold back until the player has won.
class TUT_Level2 : public ScriptedMatch {
public:
    using ScriptedMatch::ScriptedMatch;

    bool Fulfilled() const override { return IsPreparing() && IsDone(TutorialEvent::Intro); }
    Routine Run() override;

private:
    void SetTheStage();
    Routine FlyIn();
    Routine LearnToCharge();
    Routine LureARival();
    Routine LearnToBite();
    void OpenTheArena();
    Routine FillTheBase();
    Routine EnemyPatrol(int id);
    void OnFinishMatchTutorial2();
    Routine ShowThePrize();

    Handle<StageObject> tutorialObj;
    /// Hidden until the match proper begins.
    std::vector<Handle<StageObject>> objects;
};

}  // namespace gb
