#include <algorithm>
#include <cmath>

#include "bench/Benches.h"
#include "bench/ChildProcess.h"
#include "engine/core/Files.h"
#include "playtest/driver/Playtest.h"
#include "playtest/scenarios/Shell.h"
#include "support/TemporaryFolder.h"

namespace gb {
namespace {

constexpr int STARTS = 3;
constexpr double LONGEST_START = 30;

/// A save that has been started once and is past the tutorials, as a returning player's is.
void PlayFirstStart(const std::filesystem::path& dataFolder) {
    Playtest test({.dataFolder = dataFolder});
    test.StartGame();
    WaitForScreen(test, GameState::MainMenu);
    test.Wait(1);
    test.QuitGame();
}

}  // namespace

Json MeasureBoot() {
    const TemporaryFolder save;
    PlayFirstStart(save.Path());

    std::vector<long> starts;
    double peak = 0;
    for (int i = 0; i < STARTS; ++i) {
        // Drawn by the software renderer into a window that nobody sees; the game logs the line with --verbose.
        ChildProcess game({ProgramFolder() / "gearbout", "--data-dir", save.Path(), "--size", "540x960", "--verbose"},
                          {"SDL_VIDEODRIVER=offscreen"});
        starts.push_back(std::lround(game.WaitForLine("The screen MainMenu takes input.", LONGEST_START)));
        game.Stop();
        peak = std::max(peak, game.PeakMebibytes());
    }
    std::ranges::sort(starts);
    return {{"boot_ms", starts[STARTS / 2]}, {"boot_ms_each", starts}, {"peak_mib", std::lround(peak)}};
}

}  // namespace gb
