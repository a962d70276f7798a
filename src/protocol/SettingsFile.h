#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace gb {

using SettingValues = std::map<std::string, std::string>;

/// Reads `key = value` lines; blank lines and lines that start with `#` are skipped.
/// Throws std::runtime_error naming the file and the line, but never quoting it.
SettingValues ReadSettingsFile(const std::filesystem::path& file);

/// Replaces the file as a whole by one that only its owner can read, with `comment` as its first line.
void WriteSettingsFile(const std::filesystem::path& file, const std::string& comment, const SettingValues& values);

}  // namespace gb
