#pragma once

#include "localserver/core/Routes.h"

namespace gb::server {

void AddStorageRoutes(Routes& routes);

/// Writes with the server's own authority.
void StoreObject(World& world, const api::StorageObject& object);

/// Reads with the server's own authority. An empty JSON object when nothing is stored.
Json LoadObject(World& world, const api::StorageId& id);

/// Every object of one owner, in the console's format.
Json ListForConsole(World& world, const std::string& userId);

}  // namespace gb::server
