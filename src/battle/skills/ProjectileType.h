/*
 * Tells rocket from sting where templates, contacts and effects differ.
 */
#pragma once

#include "engine/core/Enum.h"

namespace gb {

GB_ENUM(ProjectileType, Rocket, PoisonSting);

}  // namespace gb
