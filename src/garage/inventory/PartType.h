#pragma once

#include "engine/core/Enum.h"

namespace gb {

/// Where a part goes. The database gives `Side` for both flanks; `Left` and `Right` name the build editor's sides.
GB_ENUM(PartType, Body, Top, Bottom, Front, Back, Left, Right, Side, PartType_Count);

/// The placement of the parts that go on that side.
constexpr PartType PlacementOn(PartType side) {
    return side == PartType::Left || side == PartType::Right ? PartType::Side : side;
}

/// The side that a part of that placement is on.
constexpr PartType SideOf(PartType placement, bool isLeftSide) {
    if (placement != PartType::Side) return placement;
    return isLeftSide ? PartType::Left : PartType::Right;
}

}  // namespace gb
