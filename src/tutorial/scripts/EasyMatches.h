#pragma once

#include "app/ui/UIStates.h"
#include "tutorial/BaseTutorial.h"
#include "tutorial/TutorialManager.h"

namespace gb {

/// The last four tutorials show nothing: each gives the next match gentle opponents, and then waits for a win.
class EasyMatch : public BaseTutorial {
public:
    using BaseTutorial::BaseTutorial;

protected:
    /// Holds the next matchmaking until the bots are those of that level. The second match is always on the first
    /// arena.
    Routine Rig(int level, bool isSecondMatch);
    bool HasWon() const;
    Routine WaitForAWin() const;
};

class TUT_Level3 : public EasyMatch {
public:
    using EasyMatch::EasyMatch;

    bool Fulfilled() const override {
        return IsIn(GameState::MainMenu) && IsDone(TutorialEvent::Level2) && IsDone(TutorialEvent::Garage);
    }
    /// Also ends when the first milestone is reached without a win, which leaves Level3_2 to follow.
    Routine Run() override;
};

class TUT_Level3_2 : public EasyMatch {
public:
    using EasyMatch::EasyMatch;

    bool Fulfilled() const override { return IsIn(GameState::MainMenu) && IsDone(TutorialEvent::Milestone); }
    Routine Run() override;
};

class TUT_Level4 : public EasyMatch {
public:
    using EasyMatch::EasyMatch;

    bool Fulfilled() const override {
        return IsIn(GameState::MainMenu) && IsDone(TutorialEvent::Level3) && IsDone(TutorialEvent::Level3_2) &&
               IsDone(TutorialEvent::Milestone);
    }
    Routine Run() override;
};

class TUT_Level5 : public EasyMatch {
public:
    using EasyMatch::EasyMatch;

    bool Fulfilled() const override { return IsIn(GameState::MainMenu) && IsDone(TutorialEvent::Level4); }
    Routine Run() override;
};

}  // namespace gb
