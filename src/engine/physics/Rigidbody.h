#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gb {

/// Moves its object by its velocity, upright and without gravity; solid colliders stop it. Between steps the object's
/// position is interpolated. Setting the object's position teleports the body; the rotation stays the game's to set.
/// A kinematic body goes only where its object is put, and exists to set off contacts.
class Rigidbody : public Component {
public:
    GB_FIELDS(kinematic);

    Vec3 Velocity() const { return velocity; }
    /// Its y is dropped. What runs into something solid is lost, not handed on.
    void SetVelocity(Vec3 value) { velocity = {value.x, 0, value.z}; }
    /// Gets there during the next step, on its own height, unless something solid is in the way.
    void MoveTo(Vec3 position) { destination = position; }
    /// As of the last step.
    Vec3 Position() const;

private:
    friend class BodyMover;
    friend class Physics;

    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    void OnEnable() override;
    void OnDisable() override;

    Pose ObjectPose() const;
    /// Takes on, without interpolation, what the game has done to the object.
    void AdoptChanges();
    /// Puts the object between its last two steps; 1 is the last.
    void Show(float blend);
    void BeginMove();
    void EndMove();

    bool kinematic = false;

    Vec3 velocity;
    std::optional<Vec3> destination;
    /// During a step: the way that it would go in all of it, and the way that it has gone so far.
    Vec3 travel;
    Vec3 moved;
    /// In the parent's space.
    Pose previous;
    Pose current;
    Pose shown;
};

}  // namespace gb
