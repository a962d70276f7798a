#pragma once

#include <vector>

#include "app/config/AIConfig.h"
#include "battle/ai/AIBotPreset.h"

namespace gb {

/// A difficulty for each percentage point of the first band that holds the trophies, or else of the nearest band.
/// Never empty: where the configuration offers nothing, the opponents are easy.
std::vector<AIDifficulty> DifficultyPool(const std::vector<AIDifficultyConfig>& bands, int trophies);

/// `drawn` or the next free number above it, from 1 to AI_BOT_NAME_COUNT and round again. Some must be free.
int FreeNameNumber(int drawn, const std::vector<int>& used);

}  // namespace gb
