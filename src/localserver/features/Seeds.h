#pragma once

#include <filesystem>

#include "localserver/core/Routes.h"

namespace gb::server {

/// The collection of the seeds that only the server reads.
constexpr const char* PRIVATE_COLLECTION = "private";

/// Replaces the server's own records by the folder's JSON files, each keyed by its name. Those at the top are the
/// game's configurations; a sub-folder is a collection. Throws std::runtime_error naming a file that is unfit.
void PlantSeeds(World& world, const std::filesystem::path& folder);

}  // namespace gb::server
