#pragma once

#include <filesystem>

#include "app/config/AppConfigData.h"
#include "platform/desktop/DesktopSettings.h"
#include "protocol/SettingsFile.h"

namespace gb {

/// Every setting, each in the record of those who read it.
struct HostSettings {
    /// The defaults when `file` is empty. An unknown or ill-typed setting throws std::runtime_error that names it.
    static HostSettings Read(const std::filesystem::path& file);

    /// Lays the values over what it holds.
    void Apply(SettingValues values);
    /// Otherwise the host runs the built-in one.
    bool NamesServer() const { return game.heroicServer || !game.localNakamaHost.empty(); }
    bool IsServerOnThisMachine() const;

    AppConfigData game;
    DesktopSettings desktop;
};

}  // namespace gb
