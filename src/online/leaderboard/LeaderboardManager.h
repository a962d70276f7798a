#pragma once

namespace gb {

/// The framework's place for leaderboards. This game keeps all of that in LeaderboardHandler.
class LeaderboardManager {
public:
    void Init() {}
    void BootUp() {}
};

}  // namespace gb
