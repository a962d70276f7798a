#pragma once

#include <algorithm>

#include "engine/audio/AudioDevice.h"

namespace gb {

struct Heard {
    float peak = 0;
    double hertz = 0;

    bool IsSilent() const { return peak < 0.001f; }
};

/// Runs a loopback device for `seconds` and measures the last tenth of a second, past any fade.
inline Heard Listen(AudioDevice& device, double seconds) {
    constexpr double WINDOW = 0.1;
    device.Render(seconds - WINDOW);
    Heard heard;
    float previous = 0;
    for (const float sample : device.Render(WINDOW)) {
        heard.peak = std::max(heard.peak, sample);
        if (previous < 0 && sample >= 0) heard.hertz += 1 / WINDOW;
        previous = sample;
    }
    return heard;
}

}  // namespace gb
