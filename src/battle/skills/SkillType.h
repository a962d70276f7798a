#pragma once

#include "engine/core/Enum.h"

namespace gb {

GB_ENUM(SkillType, None, Crunch, RocketLauncher, Dash, SonicWave, PoisonSting, ShellHead, Magnet, HealPack);

/// What a bot uses a skill for.
GB_ENUM(SkillBehaviour, Attack, Defense, Avoid, Heal, Farming, SkillBehaviour_Count);

GB_ENUM(TargetType, Single, Area, Self);

}  // namespace gb
