#pragma once

#include <cstdint>

#include "engine/core/Clock.h"
#include "engine/core/Singleton.h"

namespace gb {

/// The frame's time, in seconds. Scaled values follow the time scale; unscaled ones do not.
class Time : public Singleton<Time> {
public:
    static constexpr float PHYSICS_STEP = 0.02f;
    /// A longer frame counts as this long, so that a stall does not become a burst of steps.
    static constexpr float LONGEST_FRAME = 1.0f / 3;

    explicit Time(const Clock& clock) : clock(clock), started(clock.Seconds()), lastReading(started) {}

    /// Scaled. Inside a physics step it is the step.
    static float Delta() { return Instance().inPhysicsStep ? PHYSICS_STEP : Instance().delta; }
    static float UnscaledDelta() { return Instance().unscaledDelta; }
    /// Sums of the frames so far.
    static double Elapsed() { return Instance().elapsed; }
    static double UnscaledElapsed() { return Instance().unscaledElapsed; }
    static int64_t Frame() { return Instance().frame; }

    /// Read from the clock at the call, pauses and stalls included.
    static double SinceStartup() { return Instance().clock.Seconds() - Instance().started; }
    static int64_t UtcMilliseconds() { return Instance().clock.UtcMilliseconds(); }

    static float Scale() { return Instance().scale; }
    static void SetScale(float scale) { Instance().scale = scale > 0 ? scale : 0; }

    /// How far the frame lies between the last physics step and the next, 0 to 1.
    static float PhysicsBlend() { return static_cast<float>(Instance().unsimulated / PHYSICS_STEP); }

    void BeginFrame();
    /// Enters the frame's next physics step; false when none is left.
    bool NextPhysicsStep();

private:
    const Clock& clock;
    double started;
    double lastReading;
    double elapsed = 0;
    double unscaledElapsed = 0;
    double unsimulated = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    int64_t frame = 0;
    bool inPhysicsStep = false;
};

}  // namespace gb
