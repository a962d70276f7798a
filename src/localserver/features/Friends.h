#pragma once

#include "localserver/core/Routes.h"

namespace gb::server {

void AddFriendRoutes(Routes& routes);

/// Whether either of the two has blocked the other.
bool IsBlocked(World& world, const std::string& userId, const std::string& otherId);

/// Befriends the accounts behind these social-network ids, unless one of the two has blocked the other.
void ImportFriends(World& world, const std::string& userId, const std::vector<std::string>& socialIds);

}  // namespace gb::server
