#pragma once

#include "engine/core/Math.h"

namespace gb {

/// The space that a collider takes in the world: all within `radius` of a box. That box is a point for a sphere.
struct Volume {
    /// Half the size of its upright bounds.
    Vec3 Reach() const;

    Vec3 center;
    glm::mat3 axes{1};
    Vec3 halfCore;
    float radius = 0;
};

struct Separation {
    /// Negative where they overlap.
    float gap = 0;
    /// The way that the first would have to move to get away.
    Vec3 normal;
    /// Midway between the surfaces.
    Vec3 point;
};

bool Overlap(const Volume& first, const Volume& second);
Separation Separate(const Volume& first, const Volume& second);

}  // namespace gb
