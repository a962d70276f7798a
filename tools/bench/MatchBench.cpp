#include <chrono>
#include <cmath>

#include "app/GameManager.h"
#include "battle/match/OfflineMatchManager.h"
#include "bench/Benches.h"
#include "bench/FrameTimes.h"
#include "playtest/driver/Fighter.h"
#include "playtest/driver/Player.h"
#include "playtest/scenarios/Shell.h"

namespace gb {
namespace {

void StartMatch(Playtest& test) {
    test.StartGame();
    WaitForScreen(test, GameState::MainMenu);
    Player(test).Tap("buttonPlay");
    const OfflineMatchManager& match = *GameOf(test).offlineMatchManager;
    test.WaitFor("the clock to run", [&] { return match.matchPrepareFinish && !match.disableMatchTimer; });
}

double MeasureUndrawnSpeed() {
    Playtest test({});
    StartMatch(test);
    const double gameStart = test.clock.Seconds();
    const auto realStart = std::chrono::steady_clock::now();
    Fighter(test).PlayMatch();
    const std::chrono::duration<double> real = std::chrono::steady_clock::now() - realStart;
    return (test.clock.Seconds() - gameStart) / real.count();
}

}  // namespace

Json MeasureMatch() {
    const double speed = MeasureUndrawnSpeed();

    Playtest test({.drawEvery = 1});
    StartMatch(test);
    FrameTimes frames;
    test.afterFrame = [&] { frames.Tick(*test.Drawing()); };
    Fighter(test).PlayMatch();
    Json report = frames.Report();
    report["sim_x_realtime"] = std::lround(speed);
    return report;
}

}  // namespace gb
