/*
 * Turns a parsed recipe into a WAV file by additive and noise synthesis. BuildEffect mixes the
 * notes of all layers into one growing mono buffer, adds the echo, sets the loudness and writes
 * the result. For each sample, AddNote multiplies the layer's gain, envelope and tremolo by what
 * an Oscillator returns at the current frequency. The order of steps matters: the echo needs the
 * finished mix, and the loudness has to be measured with the echo in it.
 */
#include "BuildEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

#include <fmt/core.h>

#include "Recipe.h"
#include "Samples.h"
#include "Timbre.h"

namespace gb {
namespace {

using Layer = Recipe::Layer;

constexpr double TURN = 2 * std::numbers::pi;
// 14400 Hz, kept below half the sample rate so that the tangent in NextNoise stays finite.
constexpr double HIGHEST_HERTZ = BUILT_SAMPLE_RATE * 0.45;
constexpr double EFFECT_DECIBELS = -15;
constexpr double LOUDNESS_WINDOW_SECONDS = 0.1;

/// Rises, holds, then decays to exactly zero, so that no note starts or ends with a click.
double Envelope(const Layer& layer, double time) {
    constexpr double DECAY = 4;
    if (time < layer.attack) return 0.5 - 0.5 * std::cos(std::numbers::pi * time / layer.attack);
    const double release = layer.attack + layer.hold;
    // Stays 0 through the hold, then runs to 1 at the end of the note. ParseLayer insists that
    // length exceeds attack plus hold, so the divisor is positive.
    const double fallen = std::max(0.0, (time - release) / (layer.length - release));
    // A bare exponential would stop at exp(-4), about 0.018. Subtracting that and rescaling makes
    // the curve run from exactly 1 to exactly 0.
    return (std::exp(-DECAY * fallen) - std::exp(-DECAY)) / (1 - std::exp(-DECAY));
}

// Swings between 0.2 and 1, starting at 1. A rate of zero gives a steady 1, which leaves the layer
// as it is.
double Tremolo(const Layer& layer, double time) {
    return 0.6 + 0.4 * std::cos(TURN * layer.tremolo * time);
}

// Glides by equal ratios, as pitch is heard: 200 to 800 Hz passes 400 halfway. Vibrato then bends
// the result by up to depth semitones either way.
double Hertz(const Layer& layer, Recipe::Glide note, double time) {
    const double semitones = layer.depth * std::sin(TURN * layer.vibrato * time);
    const double glided = note.from * std::pow(note.to / note.from, time / layer.length);
    return std::min(glided * std::exp2(semitones / 12), HIGHEST_HERTZ);
}

/// One note of a layer, before its envelope.
class Oscillator {
public:
    Oscillator(const Layer& layer, std::size_t seed) : layer(layer), random(seed + 1) {}

    // Call once for each sample, in order: both branches carry state from one sample to the next.
    double Next(double hertz, double time) {
        return layer.timbre->partials.empty() ? NextNoise(hertz) : NextTone(hertz, time);
    }

private:
    double NextTone(double hertz, double time) {
        // Adding up the phase, rather than multiplying time by the current frequency, keeps the
        // wave unbroken while the pitch moves. It is not wrapped, since partials with fractional
        // ratios would jump at the wrap.
        phase += TURN * hertz / BUILT_SAMPLE_RATE;
        double sum = 0;
        for (const Timbre::Partial& partial : layer.timbre->partials) {
            // Partials fade out near the top of the range, above which they would fold back as a false pitch.
            const double audible = std::clamp((HIGHEST_HERTZ - hertz * partial.ratio) / 2000, 0.0, 1.0);
            const double remaining = std::exp(-partial.damping * time / layer.length);
            sum += audible * remaining * partial.gain * std::sin(phase * partial.ratio);
        }
        return sum;
    }

    /// White noise through a state-variable band-pass, as loud as a sine whatever the band's width.
    double NextNoise(double hertz) {
        const double white = 2.0 * random() / std::mt19937::max() - 1;
        const double g = std::tan(std::numbers::pi * hertz / BUILT_SAMPLE_RATE);
        // Solves the band from the two stored states at once, with 1 / focus as the damping. Both
        // states are then advanced from this same value, so it must come first.
        const double band = (bandState + g * (white - lowState)) / (1 + g * (g + 1 / layer.focus));
        lowState += 2 * g * band;
        bandState = 2 * band - bandState;
        // The power let through grows with both the frequency and the focus, so dividing by the
        // root of their product evens it out.
        return band / std::sqrt(g * layer.focus);
    }

    const Layer& layer;
    std::mt19937 random;
    double phase = 0;
    double bandState = 0;
    double lowState = 0;
};

void AddNote(Samples& mix, const Layer& layer, Recipe::Glide note, double startSeconds) {
    const std::size_t start = SampleCount(startSeconds);
    const std::size_t count = SampleCount(layer.length);
    mix.resize(std::max(mix.size(), start + count));
    // The seed is the sample at which the note ends. Noise notes that end at different times
    // therefore differ, yet every build repeats them exactly.
    Oscillator oscillator(layer, start + count);
    for (std::size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / BUILT_SAMPLE_RATE;
        const double gain = layer.gain * Envelope(layer, time) * Tremolo(layer, time);
        mix[start + i] += static_cast<float>(gain * oscillator.Next(Hertz(layer, note, time), time));
    }
}

void AddLayer(Samples& mix, const Layer& layer) {
    // Three pitches with times=2 make six notes, going round the pitches in order. With every=0
    // they all start together as a chord. A fraction in times is dropped.
    const std::size_t count = layer.notes.size() * static_cast<std::size_t>(layer.times);
    for (std::size_t i = 0; i < count; ++i) {
        AddNote(mix, layer, layer.notes[i % layer.notes.size()], layer.at + i * layer.every);
    }
}

/// The echo of a small workshop: a few feedback delays of unrelated lengths.
void AddRoom(Samples& mix, double amount) {
    constexpr double DELAY_SECONDS[] = {0.0233, 0.0297, 0.0371, 0.0437};
    constexpr float FEEDBACK = 0.55f;
    const std::size_t tail = SampleCount(0.25);
    mix.resize(mix.size() + tail);
    // Each delay line is fed from this copy, so that it does not echo the output of the lines
    // before it.
    const Samples dry = mix;
    for (const double seconds : DELAY_SECONDS) {
        const std::size_t delay = SampleCount(seconds);
        Samples echo(dry.size());
        for (std::size_t i = delay; i < dry.size(); ++i) {
            // The line feeds on its own output, so repeats come back at 0.55, 0.3025 and so on of
            // the original.
            echo[i] = FEEDBACK * (dry[i - delay] + echo[i - delay]);
            // Stays at 1 until the added quarter second begins, then falls to 0 on the last sample
            // so that the echo is not cut off.
            const double fade = std::min(1.0, static_cast<double>(dry.size() - 1 - i) / tail);
            mix[i] += static_cast<float>(amount * fade * echo[i]);
        }
    }
}

}  // namespace

void BuildEffect(const std::filesystem::path& source, const std::filesystem::path& output) {
    const Recipe recipe = Recipe::Read(source);
    Samples mix;
    for (const Layer& layer : recipe.layers) AddLayer(mix, layer);
    if (recipe.room > 0) AddRoom(mix, recipe.room);
    if (!SetLoudness(mix, EFFECT_DECIBELS + recipe.level, LOUDNESS_WINDOW_SECONDS)) {
        throw std::runtime_error(fmt::format("{}: the recipe makes no sound.", source.string()));
    }
    WriteWav(mix, output);
}

}  // namespace gb
