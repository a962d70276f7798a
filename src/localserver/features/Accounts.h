#pragma once

#include "localserver/core/Routes.h"

namespace gb::server {

void AddAccountRoutes(Routes& routes);

bool UserExists(World& world, const std::string& userId);

/// The user as `viewerId` may see them. Refuses an unknown id.
api::User LoadUser(World& world, const std::string& userId, const std::string& viewerId);

std::string UsernameOf(World& world, const std::string& userId);

/// The users that the arguments "ids", "usernames" and "socialIds" name, each once. Unknown ones are left out.
std::vector<std::string> NamedUsers(const Call& call);

}  // namespace gb::server
