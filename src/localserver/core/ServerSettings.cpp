/*
 * Loads the server's settings from server.conf and makes up what is missing. Values come from the
 * file first, then from fresh random text or a default, and the file is written back only if
 * something was added. The keys thereby stay the same from one start to the next.
 */
#include "localserver/core/ServerSettings.h"

#include <charconv>
#include <stdexcept>

#include "engine/core/Environment.h"
#include "localserver/LocalServer.h"
#include "protocol/Secrets.h"

namespace gb::server {
namespace {

constexpr int32_t WEEK_SECONDS = 7 * 24 * 3600;

}  // namespace

ServerSettings LoadSettings(const ServerOptions& options) {
    std::filesystem::create_directories(options.dataFolder);
    const std::filesystem::path file = options.dataFolder / "server.conf";
    const SettingValues stored = std::filesystem::exists(file) ? ReadSettingsFile(file) : SettingValues{};
    SettingValues values = stored;
    // An empty value counts as missing, so blanking a key in the file has a new one made at the
    // next start.
    const auto setting = [&](const char* key, const std::string& fresh) {
        return values[key].empty() ? values[key] = fresh : values[key];
    };

    ServerSettings settings;
    settings.serverKey = setting("localNakamaSocketKey", RandomText(19));
    settings.httpKey = setting("localNakamaHttpKey", RandomText(17));
    settings.consoleAuth = setting("localNakamaConsoleAuth", "admin:" + RandomText(21));
    settings.socialNetworkKey = setting("socialNetworkKey", RandomText(43));
    settings.sessionKey = setting("sessionKey", RandomText(43));
    const std::string country = setting("country", "");
    // The order is the option, then the file, then the system's locale. Neither the option nor the
    // locale is written to the file.
    settings.country = options.country.value_or(country.empty() ? LocaleCountry() : country);

    const std::string lifetime = setting("sessionSeconds", std::to_string(WEEK_SECONDS));
    int32_t seconds = 0;
    const char* end = lifetime.data() + lifetime.size();
    // "7d" stops short of the end and is refused. A number too large for int32_t leaves `seconds`
    // at 0, so the second test catches it.
    if (std::from_chars(lifetime.data(), end, seconds).ptr != end || seconds <= 0) {
        throw std::runtime_error(file.string() + ": sessionSeconds must be a positive whole number");
    }
    settings.sessionSeconds = seconds;

    if (values != stored)
        WriteSettingsFile(file, "The secrets of this Gearbout server. Keep them to yourself.", values);
    return settings;
}

}  // namespace gb::server
