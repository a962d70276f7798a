#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gb {

/// A shape that follows its object, scale included, and belongs to the nearest Rigidbody at or above it; without one
/// it is scenery. A contact needs a body on at least one side. BoxCollider, SphereCollider and CapsuleCollider give it
/// a form. SetEnabled switches it.
class Collider : public Component {
public:
    bool IsTrigger() const;
    void SetTrigger(bool trigger);
    Vec3 Center() const;
    void SetCenter(Vec3 center);
};

}  // namespace gb
