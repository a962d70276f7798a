#pragma once

#include "engine/core/Enum.h"

namespace gb {

/// Where a part goes. The database gives `Side` for both flanks; `Left` and `Right` name the build editor's sides.
GB_ENUM(PartType, Body, Top, Bottom, Front, Back, Left, Right, Side, PartType_Count);

}  // namespace gb
