#include <chrono>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include <fmt/format.h>

#include "engine/core/Files.h"
#include "engine/core/RecordJson.h"
#include "playtest/driver/Scenario.h"
#include "playtest/scenarios/RealGame.h"
#include "playtest/scenarios/SavedRewards.h"
#include "playtest/scenarios/Shell.h"
#include "playtest/scenarios/WholeMatch.h"
#include "support/TemporaryFolder.h"

namespace gb {
namespace {
namespace fs = std::filesystem;

/// Every this many kills, a match is won or lost in between, so that there are new rewards to keep.
constexpr int KILLS_BETWEEN_MATCHES = 10;
/// Real time: a kill falls this long after the start at most. A start takes about a second in the release build.
constexpr std::chrono::milliseconds LONGEST_LIFE(8000);
/// A kill in the first stretch of this falls in the start itself.
constexpr std::chrono::milliseconds STARTING(1500);

int CountStarts(const fs::path& dataFolder) {
    std::ifstream journal(dataFolder / "journal.jsonl");
    int count = 0;
    for (std::string line; std::getline(journal, line);) count += line.find("\"gameplay_ready\"") != line.npos;
    return count;
}

/// Kills the real program at random moments, from its very first start on. After each kill the save on the disk
/// still holds every reward of the one before, and the next start works; now and then a match adds rewards.
void KillAtRandom(Playtest& test, Player& player) {
    std::mt19937_64 random(test.options.seed);
    const fs::path folder = test.host.dataFolder;
    const TemporaryFolder scratch;
    std::optional<Rewards> saved;
    int killedStarting = 0;
    int killedLater = 0;
    int matches = 0;
    const int kills = test.options.count.value_or(3);
    for (int kill = 0; kill < kills; ++kill) {
        if (kill % KILLS_BETWEEN_MATCHES == 1) {
            test.StartGame();
            WaitForScreen(test, GameState::MainMenu, 120);
            PlayWholeMatch(test, player);
            test.QuitGame();
            ++matches;
            saved = RewardsIn(ReadCommittedSave(folder).value());
        }
        const int startsBefore = CountStarts(folder);
        const auto life = std::chrono::milliseconds(random() % (random() % 2 ? STARTING : LONGEST_LIFE).count());
        const fs::path printed = scratch.Path() / fmt::format("run-{}.txt", kill);
        {
            RealGame game(folder, printed);
            std::this_thread::sleep_for(life);
            test.Check(game.KillNow(), fmt::format("start {} runs until it is killed: {}", kill, ReadFile(printed)));
        }
        const std::string said = ReadFile(printed);
        test.Check(said.find(" error ") == said.npos && said.find("runtime error") == said.npos &&
                       said.find("Sanitizer") == said.npos,
                   fmt::format("start {} logs no error: {}", kill, said));
        (life < STARTING ? killedStarting : killedLater) += 1;
        // A start that had this long must have reached the game, whatever the kill before it cut off.
        if (life > LONGEST_LIFE / 2) {
            test.Check(CountStarts(folder) > startsBefore,
                       fmt::format("start {} reaches the game within {} ms", kill, life.count()));
        }

        const std::optional<Json> save = ReadCommittedSave(folder);
        test.Check(save.has_value() || !saved, fmt::format("kill {} leaves the save in place", kill));
        if (!save) continue;
        const Rewards now = RewardsIn(*save);
        if (saved) CheckHolds(test, *saved, now, fmt::format("kill {}", kill));
        saved = now;
    }

    // The game itself, on what the last kill left: it loads every reward of the save on the disk.
    test.StartGame();
    WaitForScreen(test, GameState::MainMenu, 120);
    if (saved) CheckHolds(test, *saved, RewardsIn(ToJsonValue(test.Game().userData)), "the last start");
    test.report["kills"] = kills;
    test.report["killed_starting"] = killedStarting;
    test.report["killed_later"] = killedLater;
    test.report["starts_that_reached_the_game"] = CountStarts(folder);
    test.report["matches_between"] = matches;
}

GB_SCENARIO("kill-nine", KillAtRandom);

}  // namespace
}  // namespace gb
