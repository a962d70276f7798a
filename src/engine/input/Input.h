#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Singleton.h"

namespace gb {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// A finger, or the mouse with its first button down. Positions are screen pixels.
struct Touch {
    static constexpr int MOUSE = 0;

    int finger = MOUSE;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    /// Made by a key: it counts even while multi-touch is off, and is never the primary pointer.
    bool isVirtual = false;
};

enum class Key {
    W,
    A,
    S,
    D,
    Up,
    Left,
    Down,
    Right,
    Digit1,
    Digit2,
    Digit3,
    Escape,
    Enter,
    Backspace,
    Delete,
    Home,
    End
};

struct KeyEvent {
    Key key;
    bool isDown = true;
    bool isRepeat = false;
};

/// What the player did. The host or a playtest sends events at any time; the game sees them from the next frame on.
class Input : public Singleton<Input> {
public:
    /// This frame's, in order, and a Stationary one for each finger that rests.
    static const std::vector<Touch>& Touches() { return Instance().current.touches; }
    static const std::vector<KeyEvent>& KeyEvents() { return Instance().current.keys; }
    /// UTF-8 typed this frame.
    static const std::string& TypedText() { return Instance().current.text; }
    /// Notches of the mouse wheel this frame, positive away from the player.
    static float Wheel() { return Instance().current.wheel; }

    /// The primary pointer is the first finger down, or else the mouse.
    static Vec2 PointerPosition() { return Instance().pointer; }
    static bool IsPointerHeld() { return Instance().primary != NO_FINGER; }
    static bool WasPointerPressed() { return Instance().pressed; }
    static bool WasPointerReleased() { return Instance().released; }
    static bool IsKeyHeld(Key key) { return Instance().heldKeys.contains(key); }

    /// While off, a finger that lands beside the primary one is ignored until it lifts.
    static void SetMultiTouch(bool enabled) { Instance().multiTouch = enabled; }

    /// A move of a finger that is not down only places the primary pointer.
    static void Send(const Touch& touch) { Instance().next.touches.push_back(touch); }
    static void Send(KeyEvent event) { Instance().next.keys.push_back(event); }
    static void SendText(const std::string& text) { Instance().next.text += text; }
    static void SendWheel(float notches) { Instance().next.wheel += notches; }

    void BeginFrame();

private:
    static constexpr int NO_FINGER = -1;

    struct Events {
        std::vector<Touch> touches;
        std::vector<KeyEvent> keys;
        std::string text;
        float wheel = 0;
    };

    bool Accept(const Touch& touch);
    void TrackPrimary(const Touch& touch);

    Events current;
    Events next;
    std::vector<Touch> fingers;
    std::set<Key> heldKeys;
    Vec2 pointer;
    int primary = NO_FINGER;
    bool pressed = false;
    bool released = false;
    bool multiTouch = true;
};

}  // namespace gb
