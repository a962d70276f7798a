/*
 * Puts together RIFF files from the inside out: Numbers makes the raw bytes, Chunk wraps them with
 * an id and a size, and Wav nests the chunks.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <string>

/// Builds the bytes of small WAV and AVI files.
namespace gb::riff {

// Writes the low byte first, as RIFF requires; -2 in two bytes becomes FE FF.
inline std::string Numbers(int size, std::initializer_list<std::int64_t> values) {
    std::string bytes;
    for (const std::int64_t value : values) {
        for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
    }
    return bytes;
}

// The size leaves out the padding: a body of 3 bytes is stored with size 3 and one zero byte after
// it, which keeps the next chunk at an even offset.
inline std::string Chunk(const std::string& id, const std::string& body) {
    return id + Numbers(4, {std::ssize(body)}) + body + std::string(body.size() % 2, '\0');
}

inline constexpr int SAMPLE_RATE = 8000;
inline constexpr double TONE_HERTZ = 400;

inline std::string SoundFormat(int channels = 1, int bits = 16) {
    return Numbers(2, {1, channels}) + Numbers(4, {SAMPLE_RATE, SAMPLE_RATE * channels * bits / 8}) +
           Numbers(2, {channels * bits / 8, bits});
}

/// Mono samples of a sine at half of full scale.
inline std::string Tone(double seconds) {
    std::string bytes;
    // Rounding keeps 0.001 seconds at 8 samples even if the product falls just short. One wave
    // takes 20 samples.
    for (int i = 0; i < std::lround(seconds * SAMPLE_RATE); ++i) {
        bytes += Numbers(2, {std::lround(16384 * std::sin(2 * std::numbers::pi * TONE_HERTZ * i / SAMPLE_RATE))});
    }
    return bytes;
}

inline std::string Wav(const std::string& samples, const std::string& format = SoundFormat()) {
    // The note chunk is there to be skipped, and its odd length makes a reader allow for the
    // padding too.
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("note", "odd") + Chunk("data", samples));
}

}  // namespace gb::riff
