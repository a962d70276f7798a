#pragma once

#include <optional>

#include "localserver/core/Routes.h"

namespace gb::server {

enum class ClubType { Open, Private, InviteOnly };

/// Creating, changing, listing and disbanding.
void AddClubRoutes(Routes& routes);
/// Joining, leaving and roles.
void AddClubMemberRoutes(Routes& routes);

/// Refuses an unknown id.
api::Club LoadClub(World& world, const std::string& clubId);
void DisbandClub(World& world, const std::string& clubId);

std::optional<api::ClubRole> RoleIn(World& world, const std::string& clubId, const std::string& userId);

/// Returns the caller's role, and refuses a caller whose role is below `lowest`.
api::ClubRole RequireRole(const Call& call, const std::string& clubId, api::ClubRole lowest);

}  // namespace gb::server
