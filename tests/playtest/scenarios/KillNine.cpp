#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Files.h"
#include "engine/core/RecordJson.h"
#include "playtest/driver/Scenario.h"
#include "playtest/scenarios/KillNineLife.h"
#include "playtest/scenarios/RealGame.h"
#include "playtest/scenarios/SavedRewards.h"
#include "playtest/scenarios/Shell.h"
#include "support/TemporaryFolder.h"

namespace gb {
namespace {
namespace fs = std::filesystem;

/// Every this many kills, a new player starts on a data folder of its own: a first start, and the lessons again.
constexpr int KILLS_PER_PLAYER = 10;
/// One kill in this many falls on the `gearbout` program itself, which nobody plays: in its start, its first lesson
/// or its garage. The others fall on a game that a player plays through, from the lessons on.
constexpr int KILLS_PER_IDLE_START = 3;
/// Real time: a kill falls this long after the start at most. A start takes about a second in the release build.
constexpr std::chrono::milliseconds LONGEST_IDLE_LIFE(8000);
/// A kill in the first stretch of this falls in the start itself.
constexpr std::chrono::milliseconds STARTING(1500);
/// The played game runs its clock as fast as it can, so that a life of this long holds several matches.
constexpr std::chrono::milliseconds LONGEST_PLAYED_LIFE(12000);
/// Half its lives are at most this long, and so fall more often in a start or a lesson.
constexpr std::chrono::milliseconds SHORT_PLAYED_LIFE(3000);

/// Half the played lives end in one of these moments, chosen at random, at most this long after it has come. The
/// played game is fast: in the release build a whole match takes about a quarter of a second.
constexpr std::array<std::string_view, 9> TARGETS{"lesson", "matchmaking", "match", "match over",    "result",
                                                  "garage", "research",    "claim", "milestone road"};
constexpr std::chrono::milliseconds WHILE_AFTER(20);

int CountStarts(const fs::path& dataFolder) {
    std::ifstream journal(dataFolder / "journal.jsonl");
    int count = 0;
    for (std::string line; std::getline(journal, line);) count += line.find("\"gameplay_ready\"") != line.npos;
    return count;
}

/// What a killed run printed: its output, and what the played game said of itself.
struct Printed {
    explicit Printed(const fs::path& file) : text(ReadFile(file)) {
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with(SAID_MOMENT)) moment = line.substr(SAID_MOMENT.size());
            if (line.starts_with(SAID_SAVED)) saves.push_back(ParseJson(line.substr(SAID_SAVED.size())));
            if (line.starts_with(SAID_LOADED)) loaded = ParseJson(line.substr(SAID_LOADED.size()));
        }
    }

    /// Before its first frame, it has said nothing.
    std::string Moment() const { return moment.empty() ? "start" : moment; }

    bool HasError() const {
        return text.find(" error ") != text.npos || text.find("runtime error") != text.npos ||
               text.find("Sanitizer") != text.npos;
    }

    std::string text;
    std::string moment;
    std::vector<Json> saves;
    std::optional<Json> loaded;
};

/// Only the lessons, the claims, the matches and the robots: research spends scrap and blueprints.
Rewards Lasting(const Rewards& rewards) {
    Rewards lasting;
    for (const auto& [name, count] : rewards) {
        const bool lasts =
            name == "matches" || name == "lessons" || name.starts_with("milestone ") || name.starts_with("robot ");
        if (lasts) lasting[name] = count;
    }
    return lasting;
}

class Killer {
public:
    explicit Killer(Playtest& test) : test(test), random(test.options.seed) {}

    void Kill(int kill) {
        const int turn = kill % KILLS_PER_PLAYER;
        if (turn == 0) {
            folder = scratch.Path() / fmt::format("player-{}", kill / KILLS_PER_PLAYER);
            saved.reset();
        }
        const bool isIdle = turn % KILLS_PER_IDLE_START == 0;
        const int startsBefore = CountStarts(folder);
        const fs::path file = scratch.Path() / fmt::format("run-{}.txt", kill);
        const auto life = RandomUpTo(isIdle ? (random() % 2 ? STARTING : LONGEST_IDLE_LIFE)
                                            : (random() % 2 ? SHORT_PLAYED_LIFE : LONGEST_PLAYED_LIFE));
        const auto started = std::chrono::steady_clock::now();
        {
            RealGame game(isIdle ? RealGame::Idle(folder) : RealGame::Played(folder, random()), file);
            if (isIdle || random() % 2 == 0) {
                std::this_thread::sleep_for(life);
            } else {
                AwaitMoment(file, TARGETS.at(random() % TARGETS.size()), started + LONGEST_PLAYED_LIFE);
            }
            test.Check(game.KillNow(), fmt::format("start {} runs until it is killed: {}", kill, ReadFile(file)));
        }
        const auto lived = std::chrono::steady_clock::now() - started;
        const Printed printed(file);
        test.Check(!printed.HasError(), fmt::format("start {} logs no error: {}", kill, printed.text));
        ++moments[turn == 0 ? "first start" : isIdle ? IdleMoment(life) : printed.Moment()];
        if (isIdle) {
            // A start that had this long must have reached the game, whatever the kill before it cut off.
            if (life > LONGEST_IDLE_LIFE / 2) {
                test.Check(CountStarts(folder) > startsBefore,
                           fmt::format("start {} reaches the game within {} ms", kill, life.count()));
            }
        } else {
            if (lived > LONGEST_PLAYED_LIFE / 2) {
                test.Check(printed.loaded.has_value(), fmt::format("start {} is ready within {} s", kill,
                                                                   std::chrono::duration<double>(lived).count()));
            }
            // The next start loads what the last kill left.
            if (printed.loaded && saved) CheckHolds(test, RewardsIn(*saved), RewardsIn(*printed.loaded), "a start");
        }
        CheckTheSave(kill, printed, isIdle);
    }

    void Report() const {
        test.report["moments"] = moments;
        test.report["saves_seen_written"] = savesSeen;
        test.report["kills_between_a_save_and_its_report"] = unreported;
    }

    const fs::path& Folder() const { return folder; }
    const std::optional<Json>& Saved() const { return saved; }

private:
    /// The save on the disk must be the last one that the game had written, or one that it wrote after it.
    void CheckTheSave(int kill, const Printed& printed, bool isIdle) {
        std::vector<Json> written;
        if (saved) written.push_back(*saved);
        written.insert(written.end(), printed.saves.begin(), printed.saves.end());
        savesSeen += static_cast<int>(printed.saves.size());

        const std::optional<Json> save = ReadCommittedSave(folder);
        test.Check(save.has_value() || written.empty(), fmt::format("kill {} leaves the save in place", kill));
        if (!save) return;
        if (!written.empty() && *save != written.back()) {
            test.Check(std::ranges::find(written, *save) == written.end(),
                       fmt::format("kill {} does not bring back an older save", kill));
            const Rewards before = RewardsIn(written.back());
            // The idle game tells nothing, and spends nothing. The played one tells of a save a frame after it.
            CheckHolds(test, isIdle ? before : Lasting(before), RewardsIn(*save), fmt::format("kill {}", kill));
            unreported += !isIdle;
        }
        saved = save;
    }

    /// Until the played game says that it has come to a moment that starts with `target`, and a random while after
    /// that; or until the deadline.
    void AwaitMoment(const fs::path& file, std::string_view target, std::chrono::steady_clock::time_point deadline) {
        const std::string said = std::string(SAID_MOMENT) + std::string(target);
        std::ifstream printed(file, std::ios::binary);
        std::string seen;
        while (std::chrono::steady_clock::now() < deadline) {
            const size_t searched = seen.size() < said.size() ? 0 : seen.size() - said.size();
            printed.clear();
            seen.append(std::istreambuf_iterator<char>(printed), {});
            if (seen.find(said, searched) != seen.npos) return std::this_thread::sleep_for(RandomUpTo(WHILE_AFTER));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    std::chrono::milliseconds RandomUpTo(std::chrono::milliseconds longest) {
        return std::chrono::milliseconds(random() % longest.count());
    }

    static std::string IdleMoment(std::chrono::milliseconds life) {
        return life < STARTING ? "idle program: start" : "idle program: after the start";
    }

    Playtest& test;
    const TemporaryFolder scratch;
    fs::path folder;
    std::mt19937_64 random;
    std::optional<Json> saved;
    std::map<std::string, int> moments;
    int savesSeen = 0;
    int unreported = 0;
};

/// Kills the game at random moments, from a new player's very first start on: the `gearbout` program left alone,
/// and a game played through lessons, matches, results, research and claims. After each kill the save on the disk holds
/// every reward that had been written before it, and the next start works.
void KillAtRandom(Playtest& test, Player&) {
    Killer killer(test);
    const int kills = test.options.count.value_or(3);
    for (int kill = 0; kill < kills; ++kill) killer.Kill(kill);

    // The game itself, on what the last kill left: it loads every reward of the save on the disk.
    test.host.dataFolder = killer.Folder();
    test.playsTutorials = true;
    test.StartGame();
    WaitUntilReady(test);
    if (killer.Saved()) {
        CheckHolds(test, RewardsIn(*killer.Saved()), RewardsIn(ToJsonValue(test.Game().userData)), "the last start");
    }
    test.report["kills"] = kills;
    killer.Report();
}

GB_SCENARIO("kill-nine", KillAtRandom);

}  // namespace
}  // namespace gb
