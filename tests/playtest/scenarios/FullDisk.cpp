#include <sys/statvfs.h>

#include <fstream>
#include <map>
#include <string>

#include <fmt/format.h>

#include "engine/core/Files.h"
#include "engine/core/RecordJson.h"
#include "playtest/driver/Scenario.h"
#include "playtest/scenarios/RealGame.h"
#include "playtest/scenarios/SavedRewards.h"
#include "playtest/scenarios/Services.h"
#include "playtest/scenarios/Shell.h"
#include "playtest/scenarios/WholeMatch.h"
#include "support/TemporaryFolder.h"

namespace gb {
namespace {
namespace fs = std::filesystem;

/// It fills the data folder's disk, so it refuses any larger one.
constexpr uint64_t LARGEST_DISK = 64ull << 20;

/// What holds the player's progress, on the game's side and the server's.
constexpr const char* PRECIOUS[] = {"preferences.db", "server/server.db"};

uint64_t DiskSize(const fs::path& folder) {
    struct statvfs disk{};
    if (statvfs(folder.c_str(), &disk) != 0) throw std::runtime_error("cannot measure the disk of " + folder.string());
    return static_cast<uint64_t>(disk.f_blocks) * disk.f_frsize;
}

/// Writes until the disk takes no more.
void Fill(const fs::path& filler) {
    std::ofstream file(filler, std::ios::binary);
    const std::string block(4096, 'x');
    while (file.write(block.data(), block.size()) && file.flush()) continue;
}

std::map<std::string, std::string> ReadPrecious(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const char* name : PRECIOUS) files[name] = ReadFile(folder / name);
    return files;
}

/// On a disk that fills up: a start is refused with a reason, and a game under way says that it could not save. In
/// neither case is anything lost, and once there is room again the game saves what was won meanwhile.
void PlayOnAFullDisk(Playtest& test, Player& player) {
    const fs::path folder = test.host.dataFolder;
    test.Check(DiskSize(folder) <= LARGEST_DISK,
               fmt::format("the data folder is on a disk of {} MiB at most, which may be filled", LARGEST_DISK >> 20));
    const fs::path filler = folder / "filler";
    test.StartGame();
    WaitForScreen(test, GameState::MainMenu, 120);
    PlayWholeMatch(test, player);
    test.QuitGame();
    const Rewards won = RewardsIn(ReadCommittedSave(folder).value());

    // A start on a full disk.
    const std::map<std::string, std::string> before = ReadPrecious(folder);
    Fill(filler);
    const TemporaryFolder scratch;
    RealGame game(folder, scratch.Path() / "printed.txt");
    const int code = game.Wait();
    const std::string printed = ReadFile(scratch.Path() / "printed.txt");
    test.Check(code == 1 && printed.starts_with("gearbout: ") && printed.find("disk is full") != printed.npos,
               "a start on a full disk ends, saying that the disk is full, not: " + printed);
    test.Check(ReadPrecious(folder) == before, "it leaves the save and the server's records as they were");
    fs::remove(filler);

    // A match that ends on a full disk.
    test.StartGame();
    WaitForScreen(test, GameState::MainMenu, 120);
    test.ExpectError("Saving failed");
    test.ExpectError("disk is full");
    Fill(filler);
    PlayToThePodium(test, player);
    const std::string alert = ReadAlert(test, player);
    LeaveThePodium(test, player);
    test.Check(alert.find("Is the disk full?") != alert.npos, "the game says that it could not save, not: " + alert);
    CheckHolds(test, won, RewardsIn(ReadCommittedSave(folder).value()), "the save on the full disk");
    const int matches = test.Game().userData.numberOfBattle;

    fs::remove(filler);
    test.QuitGame();
    const Rewards now = RewardsIn(ReadCommittedSave(folder).value());
    CheckHolds(test, won, now, "the save once there is room");
    test.Check(now.at("matches") == matches, "the match won on the full disk is saved once there is room");
    test.report["matches"] = matches;
    test.report["refusal"] = printed.substr(0, printed.find('\n'));
    test.report["alert"] = alert;
}

GB_SCENARIO("full-disk", PlayOnAFullDisk);

}  // namespace
}  // namespace gb
