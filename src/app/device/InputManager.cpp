/*
 * Turns touches, or the primary pointer, into calls on the registered listeners. Update and
 * HandleMouseEvent both feed Begin, Move and End, which share startPoint and midPoint: a press
 * sets both, each move advances midPoint, and the release measures from startPoint.
 */
#include "app/device/InputManager.h"

#include <utility>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"

namespace gb {

// The check would take the copy off, but a listener told may add or remove listeners while the loop runs.
template <class Listener>
void InputManager::Tell(std::vector<Entry<Listener>> entries,  // NOLINT(performance-unnecessary-value-param)
                        void (Listener::*event)(Vec2), Vec2 value) {
    for (const Entry<Listener>& entry : entries) {
        // The owner is checked right before each call, because an earlier listener in this same
        // loop may have destroyed this one.
        if (entry.owner) (entry.listener->*event)(value);
    }
}

void InputManager::Update() {
    for (const Touch& touch : Input::Touches()) {
        switch (touch.phase) {
            case TouchPhase::Began: Begin(touch.position); break;
            case TouchPhase::Moved: Move(touch.position); break;
            case TouchPhase::Stationary: Tell(inputListeners, &InputListener::OnHold, touch.position); break;
            case TouchPhase::Ended: End(touch.position); break;
            // Tells nobody, so a cancelled touch is not taken for a click or a swipe.
            case TouchPhase::Cancelled: break;
        }
    }
}

void InputManager::HandleMouseEvent() {
    const Vec2 position = Input::PointerPosition();
    if (Input::WasPointerPressed()) Begin(position);
    if (Input::WasPointerReleased()) End(position);
    if (Input::IsPointerHeld()) {
        // In the frame of the press, Begin has just set midPoint, so this reports a zero delta.
        Move(position);
        Tell(inputListeners, &InputListener::OnHold, position);
    }
}

void InputManager::Begin(Vec2 position) {
    startPoint = midPoint = position;
    Tell(inputListeners, &InputListener::OnStartDrag, position);
}

void InputManager::Move(Vec2 position) {
    // exchange stores the new point and hands back the old one, so the delta covers one step. On a
    // screen 1000 pixels wide, moving from x = 200 to 250 gives 0.05.
    const Vec2 delta = position - std::exchange(midPoint, position);
    Tell(gestureListeners, &GestureListener::OnDragGesture, delta / Screen::Size());
    Tell(inputListeners, &InputListener::OnMoveDrag, position);
}

void InputManager::End(Vec2 position) {
    // Each release sends a swipe, a stop and a click, whatever the distance. Listeners must tell a
    // tap from a long drag by the delta or the positions.
    Tell(gestureListeners, &GestureListener::OnSwipeGesture, (position - startPoint) / Screen::Size());
    Tell(inputListeners, &InputListener::OnStopDrag, position);
    Tell(inputListeners, &InputListener::OnClick, position);
}

}  // namespace gb
