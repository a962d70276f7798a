#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace gb {

class RandomManager;

/// The edges of an arena, which lies around the origin: `left` and `right` on x, `down` and `up` on z.
struct ArenaBounds {
    /// The nearest point inside, at the same height.
    Vec3 CheckOutOfBoundary(Vec3 position) const;
    /// The edge itself counts as outside.
    bool IsXOutOfBoundary(float x) const { return x >= right || x <= left; }
    bool IsZOutOfBoundary(float z) const { return z >= up || z <= down; }
    /// The square of the width.
    float GetWideMap() const { return 4 * left * left; }

    /// Where something thrown from `from` by `offset` lands: on an axis where it would leave, it jumps inwards.
    Vec3 Landing(Vec3 from, Vec3 offset) const;

    float left = 0;
    float right = 0;
    float up = 0;
    float down = 0;
};

/// A level offset of either sign, whose size is at least `least` and less than BOX_MAX_DETACH_RANGE more, in x and z.
Vec3 DrawScatter(RandomManager& random, Vec2 least);
/// The three points of a hop that ends just above the ground.
std::vector<Vec3> DrawArc(RandomManager& random, Vec3 from, Vec3 landing);

}  // namespace gb
