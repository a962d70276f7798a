#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "protocol/SettingsFile.h"

namespace gb::server {

struct ServerOptions {
    /// Holds the database and server.conf; created when missing.
    std::filesystem::path dataFolder;
    /// The records to publish at each start: content/Server, as the build installs it.
    std::filesystem::path seedFolder;
    std::string host = "127.0.0.1";
    /// 0 takes a free port, and keeps it over Stop and Start.
    int port = 0;
    int consolePort = 0;
    /// Milliseconds since 1970; the system's clock when empty. Called on the server's thread.
    std::function<int64_t()> clock;
    /// Where "get_geolocation" places the players, ahead of the setting and of the machine's locale.
    std::optional<std::string> country;
    /// PEM files. With them, both ports speak TLS.
    std::filesystem::path certificateFile;
    std::filesystem::path privateKeyFile;
    /// Real time that a peer has for its request, and that a socket may be quiet before it is pinged.
    std::chrono::milliseconds peerTimeout = std::chrono::seconds(15);
};

/// The game server, on a thread of its own. Call its functions from one thread.
class LocalServer {
public:
    explicit LocalServer(ServerOptions options);
    ~LocalServer();

    /// Returns once it listens. Throws std::runtime_error when a port, the data or the seeds cannot be used.
    void Start();
    /// Drops every connection. What has been acknowledged is stored.
    void Stop();
    bool IsRunning() const { return running != nullptr; }

    int Port() const { return options.port; }
    int ConsolePort() const { return options.consolePort; }

    /// The address and the keys that a client needs, named as in its settings file. Known after the first Start.
    const SettingValues& ClientSettings() const { return clientSettings; }

    /// Does at once what the clock has made due: ends tournaments, runs match clocks, drops expired sessions.
    /// The server also does this before each request, and ten times a second of real time.
    void RunDueWork();

private:
    struct Running;

    ServerOptions options;
    SettingValues clientSettings;
    std::unique_ptr<Running> running;
};

}  // namespace gb::server
