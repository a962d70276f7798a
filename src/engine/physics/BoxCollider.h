#pragma once

#include "engine/physics/Collider.h"

namespace gb {

/// A box along its object's axes.
class BoxCollider final : public Collider {
public:
    GB_DERIVED_FIELDS(Collider, extent);

    /// From face to face, before the object's scale.
    Vec3 Size() const { return extent; }
    void SetSize(Vec3 size);

private:
    Volume Form(Vec3 scale) const override;

    Vec3 extent{1};
};

}  // namespace gb
