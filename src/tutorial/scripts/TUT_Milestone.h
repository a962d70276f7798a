#pragma once

#include "app/ui/UIStates.h"
#include "tutorial/BaseTutorial.h"
#include "tutorial/TutorialManager.h"

namespace gb {

class RewardsMilestonePopup;

/// The walk along the trophy road to the first reward.
class TUT_Milestone : public BaseTutorial {
public:
    using BaseTutorial::BaseTutorial;

    bool Fulfilled() const override {
        return IsIn(GameState::MainMenu) && IsDone(TutorialEvent::Level3) && HasReachedFirstMilestone();
    }
    Routine Run() override;

private:
    Routine OpenTheRoad();
    Routine ClaimTheReward(Handle<RewardsMilestonePopup> road);
    bool IsClaimed() const;
};

}  // namespace gb
