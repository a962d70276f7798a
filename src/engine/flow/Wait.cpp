/*
 * Builds the waits and, when one is awaited, puts the fiber to sleep with a phase and a condition
 * for waking.
 */
#include "engine/flow/Wait.h"

#include "engine/core/Time.h"

namespace gb {

void Wait::Begin(Fiber& fiber) const {
    if (phase == Fiber::Phase::EndOfFrame || condition) return fiber.Sleep(phase, condition);
    const auto now = scaled ? &Time::Elapsed : &Time::UnscaledElapsed;
    // The end is reckoned from the moment of awaiting, so a kept Wait runs its full time again.
    // The frame test makes even 0 seconds last into a later frame.
    fiber.Sleep(phase,
                [now, end = now() + seconds, frame = Time::Frame()] { return Time::Frame() > frame && now() >= end; });
}

Wait NextFrame() {
    return {};
}

Wait EndOfFrame() {
    Wait wait;
    wait.phase = Fiber::Phase::EndOfFrame;
    return wait;
}

Wait Seconds(float seconds) {
    Wait wait;
    wait.seconds = seconds;
    return wait;
}

Wait UnscaledSeconds(float seconds) {
    Wait wait = Seconds(seconds);
    wait.scaled = false;
    return wait;
}

Wait Until(std::function<bool()> condition) {
    Wait wait;
    wait.condition = std::move(condition);
    return wait;
}

}  // namespace gb
