/*
 * Gives a sphere collider its radius in the world, scaled by the largest axis: 0.5 under (1, 3, 2)
 * becomes 1.5.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include "engine/scene/ComponentType.h"

namespace gb {

GB_COMPONENT(SphereCollider);

Volume SphereCollider::Form(Vec3 scale) const {
    return {.radius = radius * std::max({scale.x, scale.y, scale.z})};
}

}  // namespace gb
