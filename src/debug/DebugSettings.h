#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "debug/remote/DebugProtocol.h"

namespace gb {

/// What the host gives the debug tools when it starts them.
struct DebugSettings {
    /// Where the mirror listens. Whoever connects can wipe the save, so other machines must be listed in `peers`.
    std::string address = "127.0.0.1";
    int port = DEBUG_PORT;
    std::vector<std::string> peers;
    /// Writes the screen to a PNG file. Empty when nothing is drawn.
    std::function<void(const std::filesystem::path&)> saveScreenshot;
};

}  // namespace gb
