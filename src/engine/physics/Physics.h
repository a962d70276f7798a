#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Singleton.h"

namespace gb {

class Collider;

/// The simulation. Contacts are told after each step, in an order that depends only on when the colliders were made.
class Physics : public Singleton<Physics> {
public:
    /// The live colliders that the sphere touches, triggers included, oldest first.
    static std::vector<Collider*> OverlapSphere(Vec3 center, float radius);
    /// The two never meet, for as long as both exist.
    static void IgnoreContacts(const Collider& first, const Collider& second);
};

}  // namespace gb
