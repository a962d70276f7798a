/*
 * Drives a match from the garage to the podium and back by tapping buttons and waiting for the
 * screens they lead to.
 */
#include "playtest/scenarios/WholeMatch.h"

#include "battle/match/OfflineMatchManager.h"
#include "playtest/driver/Fighter.h"
#include "playtest/scenarios/Shell.h"

namespace gb {

void PlayToThePodium(Playtest& test, Player& player) {
    player.Tap("buttonPlay");
    // The Fighter may begin only once the match is prepared.
    test.WaitFor("the arena", [&] { return GameOf(test).offlineMatchManager->matchPrepareFinish; }, 120);
    Fighter(test).PlayMatch();
    WaitForScreen(test, GameState::MatchFinished, 60);
    test.Wait(1);
}

void LeaveThePodium(Playtest& test, Player& player) {
    player.Tap("btnContinue");
    WaitForScreen(test, GameState::MainMenu, 60);
}

}  // namespace gb
