/*
 * Lists the kinds of action a bot can choose between.
 */
#pragma once

#include "engine/core/Enum.h"

namespace gb {

GB_ENUM(AIAction, Defensive, FindBattery, Sabotage, Attack, DestroyObject, CollectMaterials);

}  // namespace gb
