#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace gb {

GB_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// How much of the spare room lies to the left (x) and above (y): 0, a half or 1.
inline Vec2 SpareRoomBefore(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, index / 3) * 0.5f;
}

GB_ENUM(Axis, Horizontal, Vertical);

}  // namespace gb
