#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace gb {

/// A program beside this one, offscreen and silent, printing into a file.
class RealGame {
public:
    /// `gearbout` on that data folder.
    RealGame(const std::filesystem::path& dataFolder, const std::filesystem::path& printed)
        : RealGame(Idle(dataFolder), printed) {}
    /// The first argument names the program.
    RealGame(const std::vector<std::string>& arguments, const std::filesystem::path& printed);
    RealGame(const RealGame&) = delete;
    ~RealGame();

    /// Whether it was still running when killed.
    bool KillNow();
    /// Waits for its end; gives its exit code, or minus the signal that ended it.
    int Wait();

    /// The arguments of `gearbout`, on that data folder, with nobody to play it.
    static std::vector<std::string> Idle(const std::filesystem::path& dataFolder);
    /// Those of a game that a player plays through (the scenario "kill-nine-life").
    static std::vector<std::string> Played(const std::filesystem::path& dataFolder, uint64_t seed);

private:
    pid_t process = 0;
};

}  // namespace gb
