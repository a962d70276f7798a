#pragma once

#include "localserver/core/Routes.h"

namespace gb::server {

constexpr const char* GLOBAL_LEADERBOARD = "global_leaderboard";

void AddLeaderboardRoutes(Routes& routes);

void CreateBoard(World& world, const std::string& boardId);

/// Enters the record unless its owner has a better one there already. Its rank is not read.
void SubmitRecord(World& world, const std::string& boardId, const api::LeaderboardRecord& record);

std::vector<api::LeaderboardRecord> RankedRecords(World& world, const std::string& boardId, int64_t skip, int count);

}  // namespace gb::server
