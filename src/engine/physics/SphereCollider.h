#pragma once

#include "engine/physics/Collider.h"

namespace gb {

/// Stays round under an uneven scale, of which it takes the largest axis.
class SphereCollider final : public Collider {
public:
    GB_DERIVED_FIELDS(Collider, radius);

private:
    Volume Form(Vec3 scale) const override;

    float radius = 0.5f;
};

}  // namespace gb
