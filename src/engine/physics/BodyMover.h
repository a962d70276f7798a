#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace gb {

class Collider;
class ColliderIndex;
class ContactBook;
class Rigidbody;

/// One step's movement. The bodies advance together in strides too short to pass through anything; after each, what
/// overlaps is pushed apart along the ground and what touches is noted. No game code runs meanwhile.
class BodyMover {
public:
    BodyMover(ColliderIndex& colliders, ContactBook& contacts, const std::vector<Rigidbody*>& bodies);

    void Run();

private:
    int CountStrides();
    void Shift(Rigidbody& body, Vec3 by);
    /// Each is true when it had to move something.
    bool PushSolidsApart();
    bool PushApart(Collider& first, Collider& second);
    void NoteTriggers();

    ColliderIndex& colliders;
    ContactBook& contacts;
    const std::vector<Rigidbody*>& bodies;
    /// The colliders of those bodies.
    std::vector<Collider*> movers;
};

}  // namespace gb
