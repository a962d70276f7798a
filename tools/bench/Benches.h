#pragma once

#include <filesystem>

#include "engine/core/Json.h"

namespace gb {

// Each runs on an engine of its own, at 540x960, and returns its figures.

/// Draws `scene`, a template file, standing still.
Json MeasureScene(const std::filesystem::path& scene);
/// Goes round the garage's tabs and the trophy road with about 200 parts in the inventory.
Json MeasureGarage();
/// Starts the game as a child process, three times, on a save past the tutorials: "boot_ms" is the median time from
/// the start of the process to a garage that takes input, and "peak_mib" the most that one held in RAM.
Json MeasureBoot();
/// Plays a whole match undrawn, for "sim_x_realtime", and again with every frame drawn.
Json MeasureMatch();

}  // namespace gb
