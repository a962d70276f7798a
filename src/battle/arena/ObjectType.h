#pragma once

#include "engine/core/Enum.h"

namespace gb {

GB_ENUM(ObjectType, Tree, Bush, Cactus, Stone, AbandonedBuilding, Scrap, Battery, Base, BigBattery);

/// What touching an arena object does: it breaks, it takes boxes (a base), or it gives energy (a battery).
GB_ENUM(ActionType, Destroy, Build, Energy);

GB_ENUM(RespawnType, Respawn, NoRespawn);

}  // namespace gb
