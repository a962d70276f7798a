#pragma once

#include "localserver/core/Routes.h"

namespace gb::server {

/// Status texts, following, and the stream that a user's own sockets share.
void AddPresenceRoutes(Routes& routes);

void AnnounceArrival(World& world, const Connection& connection);
void AnnounceDeparture(World& world, const Connection& connection);

}  // namespace gb::server
