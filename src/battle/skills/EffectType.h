#pragma once

#include "engine/core/Enum.h"

namespace gb {

/// What a hit does besides its damage. `Shield` is only a kind of icon.
GB_ENUM(EffectType, Damage, PoisonDamage, StunDamage, Shield);

}  // namespace gb
