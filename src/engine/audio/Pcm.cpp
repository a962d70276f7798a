/*
 * ReadLayout checks the headers of a WAV file and finds its samples; FromWav then decodes them,
 * while WavSeconds needs only their count. The layout points into the caller's bytes and copies
 * none, so those must outlive it.
 */
#include "engine/audio/Pcm.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include <fmt/core.h>

namespace gb {
namespace {

// Starts at the last byte, the most significant: the bytes 34 12 (hex) give 12, then 1234. The
// caller makes sure that the range lies inside `bytes`.
std::uint32_t LittleEndian(std::string_view bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    while (size-- > 0) value = value << 8 | static_cast<unsigned char>(bytes[at + size]);
    return value;
}

/// Empty when the chunk is absent or the file ends inside it.
std::optional<std::string_view> FindChunk(std::string_view chunks, std::string_view id) {
    while (chunks.size() >= 8) {
        const std::size_t size = LittleEndian(chunks, 4, 4);
        // Written as a subtraction, which cannot wrap because at least 8 bytes are left, the size
        // of a chunk's id and length.
        if (size > chunks.size() - 8) break;
        if (chunks.starts_with(id)) return chunks.substr(8, size);
        // Chunks are padded to an even size, so one of 5 bytes takes 8 + 5 + 1 = 14. The last one
        // may lack its padding, and removing more than there is would be undefined.
        chunks.remove_prefix(std::min(chunks.size(), 8 + size + size % 2));
    }
    return std::nullopt;
}

/// The checked layout of a WAV file: all but the samples themselves.
struct WavLayout {
    int sampleRate = 0;
    int channels = 0;
    std::string_view data;
    std::size_t sampleCount = 0;
};

WavLayout ReadLayout(std::string_view bytes, std::string_view fileName) {
    const auto require = [&](bool condition, std::string_view problem) {
        if (!condition) throw std::runtime_error(fmt::format("{}: {}.", fileName, problem));
    };
    require(bytes.size() >= 12 && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WAVE", "not a WAV file");
    const auto format = FindChunk(bytes.substr(12), "fmt ");
    const auto data = FindChunk(bytes.substr(12), "data");
    // The 16 bytes cover the format fields read below, the last of which ends at 14 + 2.
    require(format && format->size() >= 16 && data, "the WAV file is cut short");

    WavLayout layout;
    layout.channels = static_cast<int>(LittleEndian(*format, 2, 2));
    layout.sampleRate = static_cast<int>(LittleEndian(*format, 4, 4));
    require(LittleEndian(*format, 0, 2) == 1 && LittleEndian(*format, 14, 2) == 16, "a clip must be 16-bit PCM");
    require(layout.channels == 1 || layout.channels == 2, "a clip must be mono or stereo");
    // A rate too large for an int has turned negative in the cast and is refused here as well.
    require(layout.sampleRate > 0, "the WAV file has no sample rate");
    layout.data = *data;
    // Rounds down to whole frames: 11 bytes of stereo hold 5 samples, of which 4 are kept.
    layout.sampleCount = data->size() / 2 / layout.channels * layout.channels;
    require(layout.sampleCount > 0, "the WAV file holds no sound");
    return layout;
}

}  // namespace

Pcm Pcm::FromWav(std::string_view bytes, std::string_view fileName) {
    const WavLayout layout = ReadLayout(bytes, fileName);
    Pcm pcm;
    pcm.channels = layout.channels;
    pcm.sampleRate = layout.sampleRate;
    pcm.samples.resize(layout.sampleCount);
    for (std::size_t i = 0; i < pcm.samples.size(); ++i) {
        // The cast brings back the sign: FFFF (hex) is read as 65535 and becomes -1.
        pcm.samples[i] = static_cast<std::int16_t>(LittleEndian(layout.data, 2 * i, 2));
    }
    return pcm;
}

double Pcm::WavSeconds(std::string_view bytes, std::string_view fileName) {
    const WavLayout layout = ReadLayout(bytes, fileName);
    return static_cast<double>(layout.sampleCount) / layout.channels / layout.sampleRate;
}

}  // namespace gb
