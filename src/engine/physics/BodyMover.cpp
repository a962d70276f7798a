/*
 * Moves the bodies through one step by splitting their travel into equal strides. Each stride
 * shifts all bodies, pushes overlapping solids apart in repeated rounds, and then notes trigger
 * overlaps at the resulting positions. Pushing also trims a body's travel and velocity, so what
 * one stride runs into changes the strides after it.
 */
#include "engine/physics/BodyMover.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/ColliderIndex.h"
#include "engine/physics/ContactBook.h"
#include "engine/physics/Rigidbody.h"

namespace gb {
namespace {

// Solids this near count as touching, so that one pressed against another enters only once.
constexpr float SKIN = 0.02f;
constexpr float HARMLESS_OVERLAP = 0.001f;
constexpr float SHORTEST_STRIDE = 0.05f;
constexpr int MOST_STRIDES = 256;
constexpr int MOST_PUSHES = 6;
// A surface whose normal has less than this along the ground is a floor or a ceiling, and stops nothing.
constexpr float LEAST_SLOPE = 0.2f;

// Removes only the part that heads into the surface. Motion along it or away from it stays, so
// bodies slide along walls.
void DropPartAgainst(Vec3& motion, Vec3 normal) {
    motion -= normal * std::min(glm::dot(motion, normal), 0.0f);
}

// A pair of two bodies comes up from both sides, and is dealt with from the older one.
bool IsTurnOf(const Collider& mover, const Collider& other) {
    return !other.Body() || mover.Serial() < other.Serial();
}

}  // namespace

BodyMover::BodyMover(ColliderIndex& colliders, ContactBook& contacts, const std::vector<Rigidbody*>& bodies)
    : colliders(colliders), contacts(contacts), bodies(bodies), movers(colliders.WithBodies()) {}

void BodyMover::Run() {
    const int strides = CountStrides();
    for (int stride = 0; stride < strides; ++stride) {
        // Divided anew each time, because a push in an earlier stride may have shortened travel.
        for (Rigidbody* body : bodies) Shift(*body, body->travel / static_cast<float>(strides));
        // Pushing one pair apart can press another together, so rounds repeat until nothing moves
        // or the limit is reached.
        for (int push = 0; push < MOST_PUSHES && PushSolidsApart(); ++push) {
        }
        NoteTriggers();
    }
}

int BodyMover::CountStrides() {
    float strides = 1;
    for (const Collider* mover : movers) {
        const Volume& volume = mover->volume;
        // The narrowest half-width over the ground. A radius of 0.5 with no core gives strides of
        // 0.25, so a travel of 2 needs 8 of them.
        const float halfWidth = volume.radius + std::min(volume.halfCore.x, volume.halfCore.z);
        const float stride = std::max(halfWidth / 2, SHORTEST_STRIDE);
        Vec3& travel = mover->Body()->travel;
        const float needed = glm::length(travel) / stride;
        // Travel beyond the limit is given up for this step instead of stretching the strides: at
        // 0.25 each, a travel of 100 is cut to 64.
        if (needed > MOST_STRIDES) travel *= MOST_STRIDES / needed;
        strides = std::max(strides, std::min<float>(needed, MOST_STRIDES));
    }
    return static_cast<int>(std::ceil(strides));
}

void BodyMover::Shift(Rigidbody& body, Vec3 by) {
    if (by == Vec3()) return;
    body.moved += by;
    for (Collider* mover : movers) {
        // A body may have several colliders, and the index has to follow each of them before the
        // next search.
        if (mover->Body() == &body) colliders.Shift(*mover, by);
    }
}

bool BodyMover::PushSolidsApart() {
    bool pushed = false;
    for (Collider* mover : movers) {
        if (mover->trigger) continue;
        for (Collider* other : colliders.Near(mover->volume, SKIN)) {
            if (other->trigger || !IsTurnOf(*mover, *other) || !mover->CanMeet(*other)) continue;
            if (PushApart(*mover, *other)) pushed = true;
        }
    }
    return pushed;
}

bool BodyMover::PushApart(Collider& first, Collider& second) {
    const Separation separation = Separate(first.volume, second.volume);
    if (separation.gap > SKIN) return false;
    // Noted before the tests below, so that floors, bodies that merely touch and pairs in which
    // neither yields still count as contacts.
    contacts.Note(first, second, separation.point);

    const Vec3 level = separation.normal * Vec3(1, 0, 1);
    const float slope = glm::length(level);
    // Bodies that may move share the way out equally.
    const auto yields = [](const Rigidbody* body) { return body && !body->kinematic; };
    const int yielding = yields(first.Body()) + yields(second.Body());
    if (separation.gap > -HARMLESS_OVERLAP || slope < LEAST_SLOPE || yielding == 0) return false;

    const auto push = [&](Rigidbody* body, Vec3 normal) {
        if (!yields(body)) return;
        // An overlap of 0.1 at an upright wall moves a lone body by 0.1, or each of two by 0.05.
        // On a slanted surface one push covers only part of the overlap, and later rounds
        // continue.
        Shift(*body, normal * (-separation.gap * slope / static_cast<float>(yielding)));
        DropPartAgainst(body->travel, normal);
        DropPartAgainst(body->velocity, normal);
    };
    push(first.Body(), level / slope);
    push(second.Body(), -level / slope);
    return true;
}

void BodyMover::NoteTriggers() {
    for (Collider* mover : movers) {
        // No skin here: a trigger needs a real overlap, while solids count as touching from a
        // small distance.
        for (Collider* other : colliders.Near(mover->volume, 0)) {
            if (!(mover->trigger || other->trigger) || !IsTurnOf(*mover, *other) || !mover->CanMeet(*other)) continue;
            if (Overlap(mover->volume, other->volume)) contacts.Note(*mover, *other, {});
        }
    }
}

}  // namespace gb
