#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace gb {

/// Uncompressed sound: one or two channels, interleaved.
struct Pcm {
    int sampleRate = 48000;
    int channels = 1;
    std::vector<std::int16_t> samples;

    double Seconds() const { return static_cast<double>(samples.size()) / channels / sampleRate; }

    /// Reads a 16-bit PCM WAV file. Anything else throws an error that begins with `fileName`.
    static Pcm FromWav(std::string_view bytes, std::string_view fileName);
    /// How long the sound in a WAV file lasts, checking the file as FromWav does but decoding nothing.
    static double WavSeconds(std::string_view bytes, std::string_view fileName);
};

}  // namespace gb
