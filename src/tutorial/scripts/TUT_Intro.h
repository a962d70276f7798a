#pragma once

#include <vector>

#include "tutorial/scripts/ScriptedMatch.h"

namespace gb {

class StageObject;

/// The first match, one against one: driving, breaking, carrying, bumping and healing.
class TUT_Intro : public ScriptedMatch {
public:
    using ScriptedMatch::ScriptedMatch;

    bool Fulfilled() const override { return IsPreparing(); }
    Routine Run() override;

private:
    void SetTheStage();
    Routine LearnToDrive();
    Routine LearnToCarry();
    Routine BreakMore();
    Routine MeetTheRival();
    Routine BeatTheRival();
    Routine LearnToHeal();
    Routine FillTheBase();
    void OnFinishMatchTutorial1();
    Routine GoOnToTheNextMatch();

    void ShowSlidingHand() const;
    void ShowBars(int id, bool isShown) const;
    bool IsOnArena(const StageObject* object) const;
    /// The director does not, while its respawns are off.
    void ReviveThePlayerIfDead(bool dropsBoxes);
    Routine EnemyPatrol();
    Routine SayGoodAsNew();
    void UpdateProgressBar() const;

    Handle<StageObject> tutorialObj;
    std::vector<Handle<StageObject>> otherObj;
    bool isRespawning = false;
};

}  // namespace gb
