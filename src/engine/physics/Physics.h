#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Singleton.h"
#include "engine/physics/ColliderIndex.h"
#include "engine/physics/ContactBook.h"

namespace gb {

class Collider;
class Rigidbody;

/// The simulation. Contacts are told after each step, in an order that depends only on when the colliders were made.
class Physics : public Singleton<Physics> {
public:
    /// The live colliders that the sphere touches, triggers included, oldest first.
    static std::vector<Collider*> OverlapSphere(Vec3 center, float radius);
    /// The two never meet, for as long as both exist.
    static void IgnoreContacts(const Collider& first, const Collider& second);

    /// Puts the bodies back where the last step left them, for the game's step callbacks.
    void BeginStep();
    /// Moves the bodies and tells the contacts.
    void Simulate();
    /// Shows the bodies at the frame's time.
    void Interpolate();

private:
    friend Collider;
    friend Rigidbody;

    ColliderIndex colliders;
    ContactBook contacts;
    std::vector<Rigidbody*> bodies;
    uint64_t collidersMade = 0;
};

}  // namespace gb
