#pragma once

#include "localserver/core/Routes.h"

namespace gb::server {

void AddMatchRoutes(Routes& routes);

/// Starts the matches that are due, tells the others their time, and ends them. Call it once a second.
void RunMatchClocks(World& world);

void LeaveMatch(World& world, Connection& connection);

}  // namespace gb::server
