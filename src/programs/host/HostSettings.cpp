/*
 * Reads the settings file into the game's and the desktop's records, and tells whether the chosen
 * server is local.
 */
#include "programs/host/HostSettings.h"

#include "platform/Settings.h"

namespace gb {

HostSettings HostSettings::Read(const std::filesystem::path& file) {
    HostSettings settings;
    if (file.empty()) return settings;
    const SettingValues values = ReadSettingsFile(file);
    try {
        settings.Apply(values);
    } catch (const std::exception& error) {
        // Puts the file's name before the message, which by itself names only the setting.
        throw std::runtime_error(file.string() + ": " + error.what());
    }
    return settings;
}

void HostSettings::Apply(SettingValues values) {
    TakeSettings(values, game);
    TakeSettings(values, desktop);
    // Each TakeSettings call removes the names it knows, so whatever is left belongs to neither
    // record.
    if (!values.empty()) throw std::runtime_error("there is no setting called " + values.begin()->first);
}

bool HostSettings::IsServerOnThisMachine() const {
    const std::string& host = game.heroicServer ? game.productionNakamaHost : game.localNakamaHost;
    return host == "localhost" || host == "::1" || host.starts_with("127.");
}

}  // namespace gb
