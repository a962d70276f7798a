/*
 * Describes an upright capsule as a core line with a radius; one too short for its width becomes a
 * sphere.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include "engine/scene/ComponentType.h"

namespace gb {

GB_COMPONENT(CapsuleCollider);

Volume CapsuleCollider::Form(Vec3 scale) const {
    const float scaledRadius = radius * std::max(scale.x, scale.z);
    return {.halfCore = UP * std::max(height * scale.y / 2 - scaledRadius, 0.0f), .radius = scaledRadius};
}

}  // namespace gb
