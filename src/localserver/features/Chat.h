#pragma once

#include "localserver/core/Routes.h"

namespace gb::server {

enum class ClubEvent { Joined = 3, Added, Left, Kicked, Promoted };

void AddChatRoutes(Routes& routes);

/// Posts in the club's channel. The member that it is about hears it too, in the channel or not; after Left and
/// Kicked they are out of the channel.
void PostClubEvent(World& world, const std::string& clubId, const std::string& userId, ClubEvent event);

void DeleteClubChannel(World& world, const std::string& clubId);
void LeaveAllChannels(World& world, Connection& connection);

}  // namespace gb::server
