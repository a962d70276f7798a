#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/LayerSet.h"
#include "engine/physics/Volume.h"
#include "engine/scene/Component.h"

namespace gb {

class Rigidbody;

/// A shape that follows its object, scale included, and belongs to the nearest Rigidbody at or above it; without one
/// it is scenery. A contact needs a body on at least one side. BoxCollider and SphereCollider give it a form.
/// SetEnabled switches it.
class Collider : public Component {
public:
    GB_FIELDS(center, trigger, layer, meets);

    Collider();

    void SetTrigger(bool isTrigger) { trigger = isTrigger; }
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 localCenter);

    /// Its live body as of the last step; null for scenery.
    Rigidbody* Body() const;
    /// Lower for those made earlier.
    uint64_t Serial() const { return serial; }

protected:
    /// Has its form and its body looked up again.
    void Invalidate();

private:
    friend class BodyMover;
    friend class ColliderIndex;
    friend class ContactBook;
    friend class Physics;
    friend Rigidbody;

    /// The core and the radius, at this world scale.
    virtual Volume Form(Vec3 scale) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    bool CanMeet(const Collider& other) const;

    Vec3 center;
    bool trigger = false;
    LayerSet layer{LayerSet::DEFAULT};
    LayerSet meets{LayerSet::ALL};

    uint64_t serial;
    /// Tells a contact that has lasted from one that was switched off and on between two steps.
    uint32_t timesEnabled = 0;
    /// Its place in the ColliderIndex, while it is live.
    size_t slot = 0;
    Volume volume;
    Handle<Rigidbody> body;
    mutable std::vector<Handle<const Collider>> ignored;
};

}  // namespace gb
