#pragma once

#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace gb {

GB_ENUM(InputEvent, OnClick, OnDoubleClick, OnHold, OnStartDrag, OnStopDrag, OnMoveDrag);

/// Positions are screen pixels.
class InputListener {
public:
    virtual void OnClick(Vec2) {}
    virtual void OnDoubleClick(Vec2) {}
    virtual void OnHold(Vec2) {}
    virtual void OnStartDrag(Vec2) {}
    virtual void OnMoveDrag(Vec2) {}
    virtual void OnStopDrag(Vec2) {}

protected:
    ~InputListener() = default;
};

/// Deltas are fractions of the screen.
class GestureListener {
public:
    virtual void OnPinchGesture(Vec2 /*centre*/, float /*value*/) {}
    virtual void OnSwipeGesture(Vec2 /*delta*/) {}
    virtual void OnDragGesture(Vec2 /*delta*/) {}

protected:
    ~GestureListener() = default;
};

/// Turns touches anywhere on the screen into events and gestures, whatever the interface does with them.
class InputManager {
public:
    /// A listener is also a Tracked object, and hears until it is destroyed.
    template <class T>
    void RegisterInputListener(T* listener) {
        Register<InputListener>(inputListeners, listener, listener);
    }
    template <class T>
    void RegisterGestureListener(T* listener) {
        Register<GestureListener>(gestureListeners, listener, listener);
    }

    void Update();
    /// The same for the primary pointer alone.
    void HandleMouseEvent();

private:
    template <class Listener>
    struct Entry {
        Handle<const Tracked> owner;
        Listener* listener;
    };

    template <class Listener>
    static void Register(std::vector<Entry<Listener>>& entries, const Tracked* owner, Listener* listener) {
        for (const Entry<Listener>& entry : entries) {
            if (entry.owner && entry.listener == listener) return;
        }
        entries.push_back({owner, listener});
    }

    /// Tells a copy of `entries`, so that a listener may add or remove listeners.
    template <class Listener>
    static void Tell(std::vector<Entry<Listener>> entries, void (Listener::*event)(Vec2), Vec2 value);

    void Begin(Vec2 position);
    void Move(Vec2 position);
    void End(Vec2 position);

    std::vector<Entry<InputListener>> inputListeners;
    std::vector<Entry<GestureListener>> gestureListeners;
    /// Where the touch began and where it was last, in pixels.
    Vec2 startPoint;
    Vec2 midPoint;
};

}  // namespace gb
