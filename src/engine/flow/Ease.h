#pragma once

#include "engine/core/Enum.h"

namespace gb {

GB_ENUM(Ease, Linear, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, OutCubic, InOutCubic, InQuint, InCirc, OutBack,
        OutBounce, OutElastic, Flash, Step);

/// Maps progress in [0, 1] to eased progress; 0 gives 0 and 1 gives 1.
float Evaluate(Ease ease, float t);

}  // namespace gb
