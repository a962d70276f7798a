#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Record.h"
#include "engine/flow/Routine.h"

namespace gb {

class Collider;
class Element;
class RectTransform;
class SceneObject;

/// The calls that the scene makes on every live component, in a frame's order.
enum class FramePhase : uint8_t { Start, PhysicsStep, Update, Animate, LateUpdate, Count };

struct Collision {
    /// The other side's collider.
    Collider& other;
    /// In world space; both sides are told the same point.
    Vec3 point;
};

/// A behaviour of a scene object, which owns it. List the fields that templates set with GB_FIELDS and register the
/// type with GB_COMPONENT (ComponentType.h). An exception from a callback is logged and the frame goes on.
class Component : public Tracked {
public:
    GB_FIELDS();

    SceneObject* Object() const { return object; }
    /// The object's rectangle, added when it has none.
    RectTransform& Rect() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool enable);
    /// Enabled, on an object that is active along with all above it.
    bool IsLive() const { return live; }

    /// Runs the first step inside this call. The routine stops when the object is deactivated or destroyed, and after
    /// that first step when the object is inactive by then.
    RoutineHandle StartRoutine(Routine routine) const;

    /// Contacts of a collider on this object, or of the body on it. Sent by the physics, also while disabled.
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    /// A component with a language of its own (shapes, keyframes) claims those child elements of its template element
    /// and reads them in ReadTemplate, which runs once the fields are set and the ids bound.
    virtual bool ClaimsElement(std::string_view /*tag*/) const { return false; }
    virtual void ReadTemplate(const Element&) {}

protected:
    /// Once, when its object first becomes active; a template's fields and ids are all in place.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Only after OnCreate. Its handles still work during this call.
    virtual void OnDestroy() {}

private:
    friend class Scene;
    friend SceneObject;

    // A component that does not override one of these is called once, and then costs that phase nothing.
    /// Once, before its first update or physics step.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() { Decline(FramePhase::PhysicsStep); }
    virtual void OnUpdate() { Decline(FramePhase::Update); }
    /// For the engine's own animators: after routines and tweens.
    virtual void OnAnimate() { Decline(FramePhase::Animate); }
    virtual void OnLateUpdate() { Decline(FramePhase::LateUpdate); }

    void Decline(FramePhase phase);
    void Call(FramePhase phase);
    void RefreshLiveness();
    void Retire();

    static constexpr int DECLINED = -2;
    static constexpr int UNLISTED = -1;

    SceneObject* object = nullptr;
    /// Its place in each of the scene's lists.
    std::array<int, static_cast<size_t>(FramePhase::Count)> slots{UNLISTED, UNLISTED, UNLISTED, UNLISTED, UNLISTED};
    bool enabled = true;
    bool created = false;
    bool live = false;
};

}  // namespace gb
