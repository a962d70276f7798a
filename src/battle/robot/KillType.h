#pragma once

#include "engine/core/Enum.h"

namespace gb {

/// What dealt a hit, as the kill feed shows it.
GB_ENUM(KillType, Bump, Base, Crunch, Rocket, PoisonSting, SonicWave);

}  // namespace gb
