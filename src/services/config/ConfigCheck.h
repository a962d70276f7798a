#pragma once

#include <string_view>

#include "app/config/GameConfig.h"

namespace gb {

/// Throws std::runtime_error, naming the value, when the game cannot run on the configuration.
void CheckGameConfig(const GameConfig& config);

/// Reads and checks a served configuration. What the text lacks keeps its compiled default.
GameConfig ParseGameConfig(std::string_view json);

}  // namespace gb
