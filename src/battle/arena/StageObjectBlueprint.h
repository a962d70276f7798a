#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Record.h"

namespace gb {

/// One box of a blueprint, in its object's space.
struct StageObjectComponent {
    GB_FIELDS(assetName, position, rotation, scale);

    /// A template in Prefab/Box.
    std::string assetName;
    Vec3 position{0};
    Vec3 rotation{0};
    /// Recorded only: boxes are built at scale one.
    Vec3 scale{1};
};

/// How an object is laid out in boxes.
struct StageObjectBlueprint {
    GB_FIELDS(colliderSize, colliderCenter, components);

    Vec3 colliderSize{0};
    Vec3 colliderCenter{0};
    /// In build order.
    std::vector<StageObjectComponent> components;
};

}  // namespace gb
