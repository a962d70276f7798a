#pragma once

#include <functional>
#include <string>

#include "platform/Activity.h"

namespace gb {

/// What reaches out of the process. The game's program fills it with the real thing, a playtest with recorders.
struct Desktop {
    /// Hands an address or an absolute path to the desktop's opener; false when there is none.
    std::function<bool(const std::string&)> open = [](const std::string&) { return false; };
    std::function<bool()> isOnline = [] { return true; };
    std::function<void(HapticType)> rumble = [](HapticType) {};
    Action minimise = [] {};
    /// Asks for a new start once the game has quit.
    Action restart = [] {};
};

/// Starts xdg-open, without a shell and without waiting for it.
bool OpenWithDesktop(const std::string& target);

/// Whether any interface but the loopback is up.
bool HasNetwork();

}  // namespace gb
