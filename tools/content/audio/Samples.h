#pragma once

#include <filesystem>
#include <vector>

namespace gb {

/// Hertz. With one channel, this keeps all of the game's sound under 18 MB.
inline constexpr int BUILT_SAMPLE_RATE = 32000;

/// Mono sound at BUILT_SAMPLE_RATE; full scale is -1 to 1.
using Samples = std::vector<float>;

std::size_t SampleCount(double seconds);

/// Scales the sound so that its loudest stretch of `windowSeconds` has an RMS level of `decibels` below full scale,
/// with deep bass counting for less, as it does to the ear. Peaks are rounded off so that nothing clips.
/// Returns false for silence.
[[nodiscard]] bool SetLoudness(Samples& samples, double decibels, double windowSeconds);

/// Writes 16-bit PCM. Throws when the file cannot be written.
void WriteWav(const Samples& samples, const std::filesystem::path& file);

}  // namespace gb
