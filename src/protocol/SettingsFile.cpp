/*
 * Parses a settings file line by line into a sorted map, and writes such a map back in key order.
 * Reading does not keep comments, so reading and then writing a file drops them.
 */
#include "protocol/SettingsFile.h"

#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Files.h"

namespace gb {
namespace {

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    // The test for npos covers a text of blanks alone, for which substr would throw.
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

SettingValues ReadSettingsFile(const std::filesystem::path& file) {
    std::ifstream input(file);
    SettingValues values;
    std::string line;
    for (int number = 1; std::getline(input, line); ++number) {
        line = Trimmed(line);
        if (line.empty() || line.front() == '#') continue;
        const size_t equals = line.find('=');
        // The line is already trimmed, so a line with only blanks before its equals sign is
        // refused here too.
        if (equals == line.npos || equals == 0) {
            throw std::runtime_error(fmt::format("{}:{}: expected \"key = value\"", file.string(), number));
        }
        // Only the first equals sign splits: "a = b=c" gives a the value "b=c". A repeated key
        // keeps its last value.
        values[Trimmed(line.substr(0, equals))] = Trimmed(line.substr(equals + 1));
    }
    // A file that did not open also ends the loop, but without eof set, so it throws instead of
    // passing for empty settings.
    if (!input.eof()) throw std::runtime_error(fmt::format("cannot read the settings file {}", file.string()));
    return values;
}

void WriteSettingsFile(const std::filesystem::path& file, const std::string& comment, const SettingValues& values) {
    std::string text = "# " + comment + "\n";
    for (const auto& [key, value] : values) text += fmt::format("{} = {}\n", key, value);

    WriteFile(file, text, FileAccess::OwnerOnly);
}

}  // namespace gb
