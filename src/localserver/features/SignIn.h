#pragma once

#include "localserver/core/Routes.h"

namespace gb::server {

/// Authentication by device or social network, and the link between the two.
void AddSignInRoutes(Routes& routes);

/// Refuses a token that is forged or expired.
api::SessionClaims VerifySession(World& world, const std::string& token);

}  // namespace gb::server
