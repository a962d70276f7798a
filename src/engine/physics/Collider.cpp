/*
 * Enters a collider in the index of the Physics singleton while it is live, has it looked up again
 * after a change, and decides which pairs may touch.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace gb {

Collider::Collider() : serial(Physics::Instance().collidersMade++) {}

void Collider::SetCenter(Vec3 localCenter) {
    center = localCenter;
    Invalidate();
}

Rigidbody* Collider::Body() const {
    return body && body->IsLive() ? body.Get() : nullptr;
}

void Collider::Invalidate() {
    if (IsLive()) Physics::Instance().colliders.Invalidate(*this);
}

void Collider::OnEnable() {
    ++timesEnabled;
    Physics::Instance().colliders.Add(*this);
}

void Collider::OnDisable() {
    Physics::Instance().colliders.Remove(*this);
}

// Both sides must accept the other's layer. Scenery has a null Body(), so the comparison turns
// down two pieces of scenery as well as two colliders of one body.
bool Collider::CanMeet(const Collider& other) const {
    const auto ignores = [](const Collider& one, const Collider& another) {
        return std::ranges::find(one.ignored, &another, &Handle<const Collider>::Get) != one.ignored.end();
    };
    return meets.Intersects(other.layer) && other.meets.Intersects(layer) && Body() != other.Body() &&
           !ignores(*this, other) && !ignores(other, *this);
}

}  // namespace gb
