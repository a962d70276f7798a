#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Json.h"
#include "playtest/driver/Playtest.h"

// What a player has won, read off the disk as the next start would read it.
namespace gb {

/// The stored userData record as it stands on the disk, or none when there is none yet. It reads a copy of the file
/// and its journal, so that a transaction cut off by a kill is rolled back there and not in the game's own folder.
std::optional<Json> ReadCommittedSave(const std::filesystem::path& dataFolder);

/// Counts by name.
using Rewards = std::map<std::string, int>;

/// What a player has won, as counts that only play can lower: matches, scrap, trophies, items, claims, lessons.
Rewards RewardsIn(const Json& save);

/// Fails unless `now` holds each of `before`'s rewards, at least as many.
void CheckHolds(const Playtest& test, const Rewards& before, const Rewards& now, const std::string& when);

}  // namespace gb
