/*
 * Assembles one run of the game: data folder, preferences, server, engine, platform services and
 * configuration. The constructor starts the built-in server first if no other is named, because
 * the parts made later read the settings that it supplies. Start then puts the main template into
 * the scene.
 */
#include "programs/host/GameHost.h"

#include "app/Main.h"
#include "app/config/AppConfig.h"
#include "app/config/Parameter.h"
#include "engine/assets/Resources.h"
#include "engine/core/Files.h"
#include "engine/scene/Template.h"
#include "localserver/LocalServer.h"
#include "platform/desktop/DesktopActivity.h"
#include "platform/desktop/DesktopServices.h"

namespace gb {

// The try covers the member initialisers as well, so damaged preferences are caught here and
// reported as a sentence for the player.
GameHost::GameHost(HostOptions options, const EngineSetup& setup) try
    : dataFolder(options.dataFolder), preferences(dataFolder.Path() / "preferences.db") {
    if (!options.settings.NamesServer()) StartServer(options, setup.clock);
    EngineSetup gameSetup = setup;
    gameSetup.text = Parameter::TEXT_SOURCES;
    engine = std::make_unique<Engine>(gameSetup);
    activity = std::make_unique<DesktopActivity>(dataFolder.Path(), options.settings.desktop, options.desktop);
    services = std::make_unique<DesktopServices>(dataFolder.Path(), options.settings.desktop,
                                                 options.settings.game.facebookAppId);
    appConfig = std::make_unique<AppConfig>(options.settings.game);
} catch (const Preferences::Damaged& error) {
    throw std::runtime_error(std::string(error.what()) +
                             ". Nothing was changed: put back a copy of it, or move it away to start afresh.");
}

// Defined here because the header only forward-declares the types its unique_ptrs must delete.
GameHost::~GameHost() = default;

void GameHost::StartServer(HostOptions& options, const Clock& clock) {
    localServer = std::make_unique<server::LocalServer>(server::ServerOptions{
        .dataFolder = dataFolder.Path() / "server",
        .seedFolder = options.serverSeeds.empty() ? ContentFolder() / "Server" : options.serverSeeds,
        .clock = [&clock] { return clock.UtcMilliseconds(); },
        .country = options.country});
    localServer->Start();
    options.settings.Apply(localServer->ClientSettings());
}

void GameHost::Start() {
    main = Resources::Load<Template>("Main")->Instantiate()->GetInChildren<Main>();
}

}  // namespace gb
