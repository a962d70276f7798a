#pragma once

#include "engine/core/Math.h"

namespace gb {

/// In screen pixels.
struct PointerEvent {
    int finger = 0;
    Vec2 position;
    Vec2 pressPosition;
    /// Since the last event of this finger.
    Vec2 delta;
};

/// For a component that takes pointer events; its whole rectangle then catches the pointer, drawn or not. Down, up
/// and click go to the nearest object at or above the one that was hit which has a live handler; a drag goes to the
/// nearest whose handler takes drags, and then the press makes no click (if that is another object, the pressed one
/// gets its up at once). Enter and exit go to every handler on the way up.
class PointerHandler {
public:
    /// While false, it is as if the component were no handler.
    virtual bool TakesPointer() const { return true; }

    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}

    virtual bool TakesDrags() const { return false; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    /// Goes where a drag would. Positive is away from the player.
    virtual void OnWheel(float /*notches*/) {}

protected:
    ~PointerHandler() = default;
};

}  // namespace gb
