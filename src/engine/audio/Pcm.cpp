#include "engine/audio/Pcm.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include <fmt/core.h>

namespace gb {
namespace {

std::uint32_t LittleEndian(std::string_view bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    while (size-- > 0) value = value << 8 | static_cast<unsigned char>(bytes[at + size]);
    return value;
}

/// Empty when the chunk is absent or the file ends inside it.
std::optional<std::string_view> FindChunk(std::string_view chunks, std::string_view id) {
    while (chunks.size() >= 8) {
        const std::size_t size = LittleEndian(chunks, 4, 4);
        if (size > chunks.size() - 8) break;
        if (chunks.starts_with(id)) return chunks.substr(8, size);
        chunks.remove_prefix(std::min(chunks.size(), 8 + size + size % 2));
    }
    return std::nullopt;
}

}  // namespace

Pcm Pcm::FromWav(std::string_view bytes, std::string_view fileName) {
    const auto require = [&](bool condition, std::string_view problem) {
        if (!condition) throw std::runtime_error(fmt::format("{}: {}.", fileName, problem));
    };
    require(bytes.size() >= 12 && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WAVE", "not a WAV file");
    const auto format = FindChunk(bytes.substr(12), "fmt ");
    const auto data = FindChunk(bytes.substr(12), "data");
    require(format && format->size() >= 16 && data, "the WAV file is cut short");

    Pcm pcm;
    pcm.channels = static_cast<int>(LittleEndian(*format, 2, 2));
    pcm.sampleRate = static_cast<int>(LittleEndian(*format, 4, 4));
    require(LittleEndian(*format, 0, 2) == 1 && LittleEndian(*format, 14, 2) == 16, "a clip must be 16-bit PCM");
    require(pcm.channels == 1 || pcm.channels == 2, "a clip must be mono or stereo");
    require(pcm.sampleRate > 0, "the WAV file has no sample rate");

    pcm.samples.resize(data->size() / 2 / pcm.channels * pcm.channels);
    require(!pcm.samples.empty(), "the WAV file holds no sound");
    for (std::size_t i = 0; i < pcm.samples.size(); ++i) {
        pcm.samples[i] = static_cast<std::int16_t>(LittleEndian(*data, 2 * i, 2));
    }
    return pcm;
}

}  // namespace gb
