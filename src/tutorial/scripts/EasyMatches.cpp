/*
 * Runs four tutorials as coroutines on top of the offline match. Each first lets Rig recast the
 * bots while the match is held, and then polls until the player has finished first.
 */
#include "tutorial/scripts/EasyMatches.h"

#include "app/GameManager.h"
#include "app/config/Parameter.h"
#include "app/ui/UIStates.h"
#include "battle/hud/CharacterFloatingView.h"
#include "battle/hud/GameplayView.h"
#include "battle/match/OfflineMatchManager.h"
#include "battle/robot/CharacterController.h"
#include "tutorial/TutorialManager.h"

namespace gb {

Routine EasyMatch::Rig(int level, bool isSecondMatch) {
    OfflineMatchManager& match = Match();
    // Raised before the first wait and lowered last, so that the match does not go on with its
    // bots half recast.
    match.holdForMatchMaking = true;
    if (isSecondMatch) {
        co_await Until([&] { return match.currentMatchState == OfflineMatchState::Init; });
        match.forceMap = true;
        match.forceMapIndex = 0;
    }
    co_await Until([&] { return match.matchPrepareFinish; });
    if (isSecondMatch) TrackStep(16, "second_match_started");
    for (const auto& robot : match.characterObjDictionary) {
        if (!robot->isBot) continue;
        // Base ids of bots count from 1 here, so base 1 passes 0.
        Recast(*robot, level, robot->baseId - 1);
        match.gameplayView->characterFloatingView.at(robot->baseId)->SetView(*robot);
    }
    match.SetProgressBarColors();
    match.holdForMatchMaking = false;
}

bool EasyMatch::HasWon() const {
    // The state is tested first, so the rank is read only after the match; rank 0 is first place.
    return IsIn(GameState::MatchFinished) && Match().RankOf(Match().playerCharacter->baseId) == 0;
}

Routine EasyMatch::WaitForAWin() const {
    // A loss does not end the wait, but Rig is not run again for the matches that follow.
    co_await Until([this] { return HasWon(); });
}

Routine TUT_Level3::Run() {
    const auto hasEnoughTrophies = [this] { return IsIn(GameState::MainMenu) && HasReachedFirstMilestone(); };
    // A restart after the winning match's save, and before the next, finds the trophies already won.
    if (hasEnoughTrophies()) co_return;
    co_await Rig(3, true);
    co_await Until([&] { return HasWon() || hasEnoughTrophies(); });
    if (!HasWon()) co_return;
    // This win counts for Level3_2 as well, which would otherwise wait for one of its own.
    game.tutorial->HandleOf(TutorialEvent::Level3_2).Data().flags = Parameter::TUTORIAL_FINISHED_FLAG;
    TrackStep(17, "second_match_ended");
}

Routine TUT_Level3_2::Run() {
    co_await Rig(3, true);
    co_await WaitForAWin();
    TrackStep(17, "second_match_ended");
}

Routine TUT_Level4::Run() {
    co_await Rig(4, false);
    co_await WaitForAWin();
}

Routine TUT_Level5::Run() {
    co_await Rig(5, false);
    co_await WaitForAWin();
}

}  // namespace gb
