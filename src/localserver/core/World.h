#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "localserver/core/Database.h"
#include "localserver/core/Hub.h"
#include "localserver/core/ServerSettings.h"

namespace gb::server {

/// A realtime match. Its players are the connections that name it. Times are seconds since 1970.
struct MatchRoom {
    int64_t created = 0;
    /// Set while enough players are waiting, and from then on.
    std::optional<int64_t> starts;
    bool started = false;
    std::map<std::string, std::string> playerData;
};

/// All that the server knows.
struct World {
    ServerSettings settings;
    Database db;
    Hub hub;
    std::map<std::string, MatchRoom> matches;
    /// Milliseconds since 1970; it stands still during a call.
    int64_t now = 0;

    int64_t Seconds() const { return now / 1000; }
};

}  // namespace gb::server
