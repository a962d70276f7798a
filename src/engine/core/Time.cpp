/*
 * Measures each frame, then banks its scaled time for NextPhysicsStep to pay out in fixed steps
 * until it returns false; the remainder carries over to later frames.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace gb {

void Time::BeginFrame() {
    const double now = clock.Seconds();
    // Time beyond the cap is dropped, not made up later, so a stall cannot bring a flood of
    // physics steps.
    unscaledDelta = std::min(static_cast<float>(now - lastReading), LONGEST_FRAME);
    lastReading = now;
    delta = unscaledDelta * scale;
    unscaledElapsed += unscaledDelta;
    elapsed += delta;
    unsimulated += delta;
    ++frame;
}

bool Time::NextPhysicsStep() {
    inPhysicsStep = unsimulated >= PHYSICS_STEP;
    if (inPhysicsStep) unsimulated -= PHYSICS_STEP;
    return inPhysicsStep;
}

}  // namespace gb
