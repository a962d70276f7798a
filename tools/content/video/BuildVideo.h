#pragma once

#include <filesystem>

namespace gb {

/// Draws a short clip of a bouncing block and encodes it as MPEG-4 video in an MP4 file, the same bytes every time:
/// the debug panel's local video.
void BuildSampleVideo(const std::filesystem::path& output);

}  // namespace gb
