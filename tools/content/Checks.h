#pragma once

#include <filesystem>

namespace gb {

/// Throws, naming the file and the line, unless it is well-formed JSON.
void CheckJsonFile(const std::filesystem::path& file);

/// Loads every XML file of the built content as the game would. Throws one error listing every mistake.
void CheckTemplates(const std::filesystem::path& builtContent);

}  // namespace gb
