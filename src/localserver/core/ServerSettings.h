#pragma once

#include <cstdint>
#include <string>

namespace gb::server {

struct ServerOptions;

/// The content of server.conf in the data folder.
struct ServerSettings {
    std::string serverKey;
    std::string httpKey;
    /// "user:password"
    std::string consoleAuth;
    std::string socialNetworkKey;
    /// Signs the session tokens; no client is ever given it.
    std::string sessionKey;
    int64_t sessionSeconds = 0;
    /// Two capital letters, or empty when unknown.
    std::string country;
};

/// Generates and saves the keys that the file lacks: all of them at the first start.
ServerSettings LoadSettings(const ServerOptions& options);

}  // namespace gb::server
