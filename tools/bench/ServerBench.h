#pragma once

#include <filesystem>

#include "engine/core/Json.h"

namespace gb {

/// Starts a fresh server and has `clients` players make the start-up exchange at once: authenticate, open the
/// socket, three remote procedures and one listing. Returns "clients", "errors", "medianMs" and "slowestMs", timed
/// from the common start. Call it while no Engine exists.
Json MeasureServerStartUp(const std::filesystem::path& seedFolder, int clients = 200);

}  // namespace gb
