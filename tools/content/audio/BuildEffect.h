#pragma once

#include <filesystem>

namespace gb {

/// Synthesises a .sfx recipe into a WAV file, the same bytes every time. Errors name the source and its line.
void BuildEffect(const std::filesystem::path& source, const std::filesystem::path& output);

}  // namespace gb
