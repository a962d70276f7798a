#pragma once

#include "localserver/core/Routes.h"

namespace gb::server {

void AddTournamentRoutes(Routes& routes);

/// Stores the result of each tournament whose time is up, moves its players between tiers, and tells them.
void EndDueTournaments(World& world);

}  // namespace gb::server
