#pragma once

#include <filesystem>
#include <string>

namespace gb {

/// $XDG_DATA_HOME/`name`, or its usual place in the home folder.
std::filesystem::path DefaultDataFolder(const std::string& name);

/// The "GB" of the locale "en_GB.UTF-8"; empty when the locale names no country.
std::string LocaleCountry();

}  // namespace gb
