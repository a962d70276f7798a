/*
 * Describes a box by half its scaled size, ignoring the extent's sign, and invalidates it on
 * resizing.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/scene/ComponentType.h"

namespace gb {

GB_COMPONENT(BoxCollider);

void BoxCollider::SetSize(Vec3 size) {
    extent = size;
    Invalidate();
}

Volume BoxCollider::Form(Vec3 scale) const {
    return {.halfCore = glm::abs(extent) * scale * 0.5f};
}

}  // namespace gb
