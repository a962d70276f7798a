#pragma once

#include <filesystem>

#include "engine/core/Json.h"

namespace gb {

// Each runs on an engine of its own, at 540x960, and returns its figures.

/// Draws `scene`, a template file, standing still.
Json MeasureScene(const std::filesystem::path& scene);
/// Goes round the garage's tabs and the trophy road with about 200 parts in the inventory.
Json MeasureGarage();
/// Plays a whole match undrawn, for "sim_x_realtime", and again with every frame drawn.
Json MeasureMatch();

}  // namespace gb
