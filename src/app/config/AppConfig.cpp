/*
 * Settles the deployment's values once, then answers questions about the game server.
 * `heroicServer` is looked at first; `sandbox` then picks development or production, which for the
 * local server changes only the port.
 */
#include "app/config/AppConfig.h"

#include <fmt/format.h>

namespace gb {

AppConfig::AppConfig(AppConfigData data) : appConfigData(std::move(data)) {
    // Must run here, since the current values that the getters return are blank until Init derives
    // them.
    appConfigData.Init();
}

std::string AppConfig::GetNakamaEndpoint(bool sandbox, bool consolePort) const {
    const AppConfigData& data = appConfigData;
    // A hosted address carries no port, so `consolePort` makes no difference to it.
    if (data.heroicServer) {
        return sandbox ? data.developmentNakamaProtocol + "://" + data.developmentNakamaHost
                       : data.productionNakamaProtocol + "://" + data.productionNakamaHost;
    }
    // With the default ports, a sandbox call gives 8701 for the console and 8700 otherwise;
    // without sandbox they are 12001 and 12000.
    const int console = sandbox ? data.localNakamaDevelopmentConsolePort : data.localNakamaProductionConsolePort;
    const int api = sandbox ? data.localNakamaDevelopmentPort : data.localNakamaProductionPort;
    return fmt::format("{}://{}:{}", data.localNakamaProtocol, data.localNakamaHost, consolePort ? console : api);
}

const std::string& AppConfig::GetNakamaHttpKey(bool sandbox) const {
    // The local server has one key for both modes, so `sandbox` is ignored.
    if (!appConfigData.heroicServer) return appConfigData.localNakamaHttpKey;
    return sandbox ? appConfigData.developmentNakamaHttpKey : appConfigData.productionNakamaHttpKey;
}

const std::string& AppConfig::GetNakamaConsoleAuth(bool sandbox) const {
    if (!appConfigData.heroicServer) return appConfigData.localNakamaConsoleAuth;
    return sandbox ? appConfigData.developmentNakamaConsoleAuth : appConfigData.productionNakamaConsoleAuth;
}

std::string AppConfig::GetNakamaStorageCollectionKey(const std::string& collection, const std::string& version) {
    // "cloudSave" and "3" give "cloudSave_3", so each version has a collection of its own.
    return collection + "_" + version;
}

}  // namespace gb
