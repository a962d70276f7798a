#include "engine/physics/Volume.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace gb {
namespace {

btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

// Bullet measures between the cores, which seldom meet; that spares its slow search for a depth.
struct Core {
    explicit Core(const Volume& volume) {
        box.setImplicitShapeDimensions(ToBullet(volume.halfCore));
        const glm::mat3 rows = glm::transpose(volume.axes);
        for (int row = 0; row < 3; ++row) place.getBasis()[row] = ToBullet(rows[row]);
        place.setOrigin(ToBullet(volume.center));
    }

    btBoxShape box{btVector3(1, 1, 1)};
    btTransform place;
};

// From the second to the first along the ground; any such direction when they stand on one spot.
Vec3 Apart(const Volume& first, const Volume& second) {
    const Vec3 direction = Normalized((first.center - second.center) * Vec3(1, 0, 1));
    return direction == Vec3() ? RIGHT : direction;
}

}  // namespace

Vec3 Volume::Reach() const {
    return glm::abs(axes[0]) * halfCore.x + glm::abs(axes[1]) * halfCore.y + glm::abs(axes[2]) * halfCore.z + radius;
}

bool Overlap(const Volume& first, const Volume& second) {
    const Core a(first), b(second);
    btGjkEpaSolver2::sResults found;
    const bool coresApart =
        btGjkEpaSolver2::Distance(&a.box, a.place, &b.box, b.place, ToBullet(Apart(first, second)), found);
    return !coresApart || found.distance <= first.radius + second.radius;
}

Separation Separate(const Volume& first, const Volume& second) {
    const Core a(first), b(second);
    const btVector3 guess = ToBullet(Apart(first, second));
    const float radii = first.radius + second.radius;
    const bool hasBox = first.radius == 0 || second.radius == 0;
    btGjkEpaSolver2::sResults found;
    if (!btGjkEpaSolver2::Distance(&a.box, a.place, &b.box, b.place, guess, found) &&
        !(hasBox && btGjkEpaSolver2::Penetration(&a.box, a.place, &b.box, b.place, guess, found, false))) {
        return {-radii, FromBullet(guess), (first.center + second.center) * 0.5f};
    }
    // The normal comes in the first one's own space.
    const Vec3 normal = first.axes * FromBullet(found.normal);
    const Vec3 between = FromBullet(found.witnesses[0] + found.witnesses[1]) * 0.5f;
    return {found.distance - radii, normal, between + normal * (second.radius - first.radius) * 0.5f};
}

}  // namespace gb
