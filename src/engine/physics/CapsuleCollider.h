#pragma once

#include "engine/physics/Collider.h"

namespace gb {

/// Stands along its object's y; the height includes both caps.
class CapsuleCollider final : public Collider {
public:
    GB_DERIVED_FIELDS(Collider, radius, height);

private:
    Volume Form(Vec3 scale) const override;

    float radius = 0.5f;
    float height = 2;
};

}  // namespace gb
