#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gb {

/// Moves its object by its velocity, upright and without gravity; solid colliders stop it. Between steps the object's
/// position is interpolated. Setting the object's position teleports the body; the rotation stays the game's to set.
/// A kinematic body goes only where its object is put, and exists to set off contacts.
class Rigidbody : public Component {
public:
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// Gets there during the next step, unless something solid is in the way.
    void MoveTo(Vec3 position);
    /// As of the last step.
    Vec3 Position() const;
};

}  // namespace gb
