/*
 * Runs a step as BeginStep, the game's callbacks, then Simulate; Interpolate shows the bodies
 * between steps. Simulate refreshes the index before the mover gets it, and tells the contacts
 * last, when the bodies have their new places.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Time.h"
#include "engine/physics/BodyMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace gb {

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius) {
    ColliderIndex& colliders = Instance().colliders;
    colliders.Refresh();
    const Volume sphere{.center = center, .radius = radius};
    std::vector<Collider*> found = colliders.Near(sphere, 0);
    std::erase_if(found, [&](const Collider* collider) {
        // Most of what a wide search finds lies well inside it.
        const Volume& volume = collider->volume;
        // A volume whose centre lies in the sphere surely touches it, which spares the costlier
        // test.
        return glm::distance(center, volume.center) > radius && !Overlap(sphere, volume);
    });
    return found;
}

void Physics::IgnoreContacts(const Collider& first, const Collider& second) {
    std::erase_if(first.ignored, [](const Handle<const Collider>& other) { return !other; });
    // One side is enough, since CanMeet searches both lists.
    first.ignored.emplace_back(&second);
}

void Physics::BeginStep() {
    for (Rigidbody* body : bodies) body->Show(1);
}

void Physics::Simulate() {
    if (!bodies.empty()) {
        for (Rigidbody* body : bodies) body->BeginMove();
        colliders.Refresh();
        BodyMover(colliders, contacts, bodies).Run();
        for (Rigidbody* body : bodies) body->EndMove();
    }
    // Told even without bodies, so that the contacts of the last ones can still exit.
    contacts.Tell();
}

void Physics::Interpolate() {
    for (Rigidbody* body : bodies) body->Show(Time::PhysicsBlend());
}

}  // namespace gb
