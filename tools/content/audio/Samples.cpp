/*
 * Levels finished sound and stores it, for effects and music alike. SetLoudness finds the loudest
 * stretch with LoudestRms, derives one gain for the whole sound and passes every sample through
 * Limit. WriteWav does not clamp, so it counts on samples that already lie within full scale.
 */
#include "Samples.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

namespace gb {
namespace {

constexpr double BASS_CUTOFF_HERTZ = 150;
constexpr double LIMITER_KNEE = 0.6;
constexpr double LIMITER_CEILING = 0.89;

// Keeps running totals of the energy, so that any window's energy is one subtraction. The window
// must not be zero.
double LoudestRms(const Samples& samples, std::size_t window) {
    const double follow = 1 - std::exp(-2 * std::numbers::pi * BASS_CUTOFF_HERTZ / BUILT_SAMPLE_RATE);
    std::vector<double> energyUpTo{0};
    double bass = 0;
    double loudest = 0;
    for (const float sample : samples) {
        // A one-pole low-pass follows the bass, and only what remains after taking it away is
        // measured.
        bass += follow * (sample - bass);
        energyUpTo.push_back(energyUpTo.back() + (sample - bass) * (sample - bass));
        const std::size_t end = energyUpTo.size() - 1;
        loudest = std::max(loudest, energyUpTo[end] - energyUpTo[end - std::min(end, window)]);
    }
    // Divides by the full window even if the sound is shorter, so a brief click counts as quieter
    // than its own RMS.
    return std::sqrt(loudest / window);
}

// Leaves levels up to 0.6 alone and bends the rest towards 0.89, so 1.0 becomes about 0.855. The
// tanh starts with a slope of 1, which avoids a kink at the knee.
double Limit(double sample) {
    const double excess = std::abs(sample) - LIMITER_KNEE;
    if (excess <= 0) return sample;
    const double headroom = LIMITER_CEILING - LIMITER_KNEE;
    return std::copysign(LIMITER_KNEE + headroom * std::tanh(excess / headroom), sample);
}

void AppendLittleEndian(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

}  // namespace

std::size_t SampleCount(double seconds) {
    return std::llround(seconds * BUILT_SAMPLE_RATE);
}

bool SetLoudness(Samples& samples, double decibels, double windowSeconds) {
    const double rms = LoudestRms(samples, SampleCount(windowSeconds));
    // Written as a negation so that NaN counts as silence too.
    if (!(rms > 1e-5)) return false;
    const double gain = std::pow(10, decibels / 20) / rms;
    for (float& sample : samples) sample = static_cast<float>(Limit(sample * gain));
    return true;
}

void WriteWav(const Samples& samples, const std::filesystem::path& file) {
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    std::string bytes = "RIFF";
    // The 36 bytes are the WAVE tag (4), the format chunk (24) and the header of the data chunk
    // (8).
    AppendLittleEndian(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4);  // size of this chunk
    AppendLittleEndian(bytes, 1, 2);   // PCM
    AppendLittleEndian(bytes, 1, 2);   // channels
    AppendLittleEndian(bytes, BUILT_SAMPLE_RATE, 4);
    AppendLittleEndian(bytes, BUILT_SAMPLE_RATE * 2, 4);  // bytes a second
    AppendLittleEndian(bytes, 2, 2);                      // bytes a frame
    AppendLittleEndian(bytes, 16, 2);                     // bits a sample
    bytes += "data";
    AppendLittleEndian(bytes, dataSize, 4);
    for (const float sample : samples) AppendLittleEndian(bytes, std::lround(sample * 32767), 2);

    std::ofstream stream(file, std::ios::binary);
    // Flushes before the test, so that a failure while writing out the buffer is noticed too.
    if (!(stream << bytes << std::flush)) throw std::runtime_error(fmt::format("Cannot write {}.", file.string()));
}

}  // namespace gb
