#pragma once

#include <filesystem>

namespace gb {

/// Renders a tune in ABC notation into a WAV file that loops without a seam, the same bytes every time.
/// Errors name the source, and the line for a fault in the notation.
void BuildMusic(const std::filesystem::path& source, const std::filesystem::path& output);

}  // namespace gb
