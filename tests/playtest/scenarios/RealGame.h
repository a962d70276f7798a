#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace gb {

/// The `gearbout` program beside this one, offscreen and silent, on that data folder, printing into a file.
class RealGame {
public:
    RealGame(const std::filesystem::path& dataFolder, const std::filesystem::path& printed);
    RealGame(const RealGame&) = delete;
    ~RealGame();

    /// Whether it was still running when killed.
    bool KillNow();
    /// Waits for its end; gives its exit code, or minus the signal that ended it.
    int Wait();

private:
    pid_t process = 0;
};

}  // namespace gb
