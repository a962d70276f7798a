#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/assets/Preferences.h"
#include "platform/desktop/DataFolder.h"
#include "platform/desktop/Desktop.h"
#include "programs/host/HostSettings.h"

namespace gb {

namespace server {
class LocalServer;
}

class AppConfig;
class DesktopActivity;
class Main;
struct DesktopServices;

struct HostOptions {
    std::filesystem::path dataFolder;
    HostSettings settings;
    Desktop desktop;
    /// Where the built-in server places the player; by the locale when not given.
    std::optional<std::string> country;
    /// The records that the built-in server publishes; the shipped ones when empty.
    std::filesystem::path serverSeeds;
};

/// One run of the game on a desktop: the data folder, the built-in server unless the settings name another, the
/// engine and the platform's twins. The window and the sound device are the caller's. Destroying it without
/// Engine::Quit first is, to the game, the same as being killed.
class GameHost {
public:
    /// Throws std::runtime_error, with a sentence for the player, when it cannot be set up.
    GameHost(HostOptions options, const EngineSetup& setup);
    ~GameHost();

    /// Puts the game into the scene; its start-up runs as the engine is stepped.
    void Start();

    /// Null before Start.
    Main* Game() const { return main; }
    /// Null when the settings name a server.
    server::LocalServer* Server() const { return localServer.get(); }
    DesktopActivity& Device() const { return *activity; }
    DesktopServices& Services() const { return *services; }

private:
    void StartServer(HostOptions& options, const Clock& clock);

    DataFolder dataFolder;
    Preferences preferences;
    std::unique_ptr<server::LocalServer> localServer;
    std::unique_ptr<DesktopActivity> activity;
    std::unique_ptr<DesktopServices> services;
    std::unique_ptr<AppConfig> appConfig;
    /// Made before the twins, which need it, and ended before them, since the game that goes with it needs them.
    std::unique_ptr<Engine> engine;
    Handle<Main> main;
};

}  // namespace gb
