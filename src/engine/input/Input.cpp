/*
 * Turns the events queued since the last frame into the state that the game reads. BeginFrame
 * takes the queue, filters its touches through Accept and updates the held keys. Accept keeps the
 * list of fingers that are down and hands real ones to TrackPrimary, which moves the pointer.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

namespace gb {

void Input::BeginFrame() {
    current = std::exchange(next, {});
    // Both may become true in the same frame, when a tap begins and ends between two calls.
    pressed = released = false;
    // A finger still marked so after the events are applied had none, and is reported as resting.
    for (Touch& finger : fingers) finger.phase = TouchPhase::Stationary;
    for (const Touch& touch : std::exchange(current.touches, {})) {
        if (Accept(touch)) current.touches.push_back(touch);
    }
    for (const Touch& finger : fingers) {
        if (finger.phase == TouchPhase::Stationary) current.touches.push_back(finger);
    }
    for (const KeyEvent& event : current.keys) {
        if (event.isDown) {
            heldKeys.insert(event.key);
        } else {
            heldKeys.erase(event.key);
        }
    }
}

// Lets through only what makes sense for each finger: one Began, any moves, one end.
bool Input::Accept(const Touch& touch) {
    const auto finger = std::ranges::find(fingers, touch.finger, &Touch::finger);
    const bool isDown = finger != fingers.end();
    if (touch.phase == TouchPhase::Began) {
        // A finger refused here never enters fingers, so its later moves and its end are dropped
        // too.
        if (isDown || (!multiTouch && !touch.isVirtual && primary != NO_FINGER)) return false;
        fingers.push_back(touch);
    } else if (!isDown) {
        if (primary == NO_FINGER && !touch.isVirtual) pointer = touch.position;
        return false;
    } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled) {
        fingers.erase(finger);
    } else {
        *finger = touch;
    }
    if (!touch.isVirtual) TrackPrimary(touch);
    return true;
}

void Input::TrackPrimary(const Touch& touch) {
    // When the primary finger lifts, others still down do not take over; it takes a new Began.
    if (touch.phase == TouchPhase::Began && primary == NO_FINGER) {
        primary = touch.finger;
        pressed = true;
    }
    if (touch.finger != primary) return;
    pointer = touch.position;
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled) {
        primary = NO_FINGER;
        released = true;
    }
}

}  // namespace gb
