/*
 * Asks the process environment where the user's data belongs and which country the locale names.
 */
#include "engine/core/Environment.h"

#include <cstdlib>
#include <stdexcept>

namespace gb {

std::filesystem::path DefaultDataFolder(const std::string& name) {
    const char* data = std::getenv("XDG_DATA_HOME");
    // An empty or relative value is passed over in favour of the home folder.
    if (data && *data == '/') return std::filesystem::path(data) / name;
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("HOME is not set: name a folder with --data-dir");
    return std::filesystem::path(home) / ".local" / "share" / name;
}

std::string LocaleCountry() {
    for (const char* variable : {"LC_ALL", "LC_ADDRESS", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first variable with a value decides, even without a country: LC_ALL=C gives an empty
        // text whatever LANG holds.
        if (!value || !*value) continue;
        const std::string locale = value;
        const size_t mark = locale.find('_');
        return mark == locale.npos ? "" : locale.substr(mark + 1, 2);
    }
    return {};
}

}  // namespace gb
