#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/core/Files.h"
#include "engine/core/RecordJson.h"
#include "playtest/driver/Scenario.h"
#include "playtest/scenarios/Shell.h"
#include "playtest/scenarios/WholeMatch.h"
#include "support/TemporaryFolder.h"

extern char** environ;

namespace gb {
namespace {
namespace fs = std::filesystem;

/// Every this many kills, a match is won or lost in between, so that there are new rewards to keep.
constexpr int KILLS_BETWEEN_MATCHES = 10;
/// Real time: a kill falls this long after the start at most. A start takes about a second in the release build.
constexpr std::chrono::milliseconds LONGEST_LIFE(8000);
/// A kill in the first stretch of this falls in the start itself.
constexpr std::chrono::milliseconds STARTING(1500);

/// The save as it stands on the disk, read the way the next start reads it: a copy of the file and its journal, so
/// that a transaction cut off by the kill is rolled back there and not in the game's own folder.
std::optional<Json> ReadCommittedSave(const fs::path& dataFolder) {
    const TemporaryFolder copy;
    for (const char* name : {"preferences.db", "preferences.db-journal"}) {
        if (fs::exists(dataFolder / name)) fs::copy_file(dataFolder / name, copy.Path() / name);
    }
    if (!fs::exists(copy.Path() / "preferences.db")) return std::nullopt;
    sqlite3* opened = nullptr;
    const int result =
        sqlite3_open_v2((copy.Path() / "preferences.db").c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(opened, sqlite3_close);
    if (result != SQLITE_OK)
        throw std::runtime_error("the save cannot be opened: " + std::string(sqlite3_errstr(result)));
    sqlite3_stmt* query = nullptr;
    // A file that the kill left before the table was made holds no save yet.
    if (sqlite3_prepare_v2(opened, "SELECT value FROM preferences WHERE key = 'userData'", -1, &query, nullptr) !=
        SQLITE_OK) {
        return std::nullopt;
    }
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(query, sqlite3_finalize);
    const int step = sqlite3_step(query);
    if (step == SQLITE_DONE) return std::nullopt;
    if (step != SQLITE_ROW) throw std::runtime_error("the save cannot be read: " + std::string(sqlite3_errmsg(opened)));
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(query, 0));
    return ParseJson(std::string(bytes, sqlite3_column_bytes(query, 0)));
}

/// Counts by name.
using Rewards = std::map<std::string, int>;

/// What a player has won, as counts that only play can lower: matches, scrap, trophies, items, claims, lessons.
Rewards RewardsIn(const Json& save) {
    Rewards rewards{{"matches", save.at("numberOfBattle").get<int>()}};
    const Json& currencies = save.at("currencyInventories");
    for (size_t type = 0; type < currencies.size(); ++type)
        rewards[fmt::format("currency {}", type)] = currencies[type].at("count").get<int>();
    const Json& inventories = save.at("garageInventories");
    for (size_t type = 0; type < inventories.size(); ++type) {
        for (const Json& item : inventories[type].at("data"))
            rewards[fmt::format("item {} {}", type, item.at("id").get<std::string>())] += item.at("count").get<int>();
    }
    for (const Json& robot : save.at("ownedBots")) {
        rewards["robot " + robot.at("id").get<std::string>()] = 1;
        for (const Json& part : robot.at("botParts")) ++rewards["fitted " + part.at("id").get<std::string>()];
    }
    const Json& claims = save.at("milestoneClaimed");
    for (size_t milestone = 0; milestone < claims.size(); ++milestone)
        rewards[fmt::format("milestone {}", milestone)] = claims[milestone].get<bool>();
    for (const Json& lesson : save.at("tutorialDatas")) rewards["lessons"] += lesson.at("flags").get<int>();
    return rewards;
}

/// The `gearbout` program beside this one, offscreen and silent, on that data folder, printing into a file.
class RealGame {
public:
    RealGame(const fs::path& dataFolder, const fs::path& printed) {
        const std::vector<std::string> arguments{(ProgramFolder() / "gearbout").string(), "--size", "90x160",
                                                 "--data-dir", dataFolder.string()};
        std::vector<std::string> environment{"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null",
                                             "XDG_RUNTIME_DIR=/nowhere", "LC_ALL=en_US.UTF-8"};
        for (char** line = environ; *line; ++line) {
            const std::string_view text(*line);
            const bool isReplaced = text.starts_with("DISPLAY=") || text.starts_with("WAYLAND_DISPLAY=") ||
                                    text.starts_with("SDL_VIDEODRIVER=") || text.starts_with("ALSOFT_DRIVERS=") ||
                                    text.starts_with("XDG_RUNTIME_DIR=") || text.starts_with("LC_ALL=");
            if (!isReplaced) environment.emplace_back(text);
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, printed.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        const int result = posix_spawn(&process, arguments[0].c_str(), &actions, nullptr, Pointers(arguments).data(),
                                       Pointers(environment).data());
        posix_spawn_file_actions_destroy(&actions);
        if (result != 0) throw std::runtime_error("cannot start " + arguments[0]);
    }
    RealGame(const RealGame&) = delete;
    ~RealGame() {
        if (process > 0) KillNow();
    }

    /// Whether it was still running when killed.
    bool KillNow() {
        kill(std::exchange(process, 0), SIGKILL);
        int status = 0;
        wait(&status);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    static std::vector<char*> Pointers(const std::vector<std::string>& texts) {
        std::vector<char*> pointers;
        for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
        pointers.push_back(nullptr);
        return pointers;
    }

    pid_t process = 0;
};

void CheckHolds(const Playtest& test, const Rewards& before, const Rewards& now, const std::string& when) {
    for (const auto& [reward, amount] : before) {
        const auto found = now.find(reward);
        test.Check(found != now.end() && found->second >= amount,
                   fmt::format("{} keeps {} at {} at least", when, reward, amount));
    }
}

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
