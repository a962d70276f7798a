/*
 * Turns the trophy count into weighted odds for the opponents' difficulty, and finds bot names
 * that are not yet taken.
 */
#include "battle/match/Opponents.h"

#include <algorithm>
#include <cstdint>

#include "app/config/Parameter.h"

namespace gb {

std::vector<AIDifficulty> DifficultyPool(const std::vector<AIDifficultyConfig>& bands, int trophies) {
    // Measures the gap to each band, 0 inside it: 250 trophies are 150 from 0-100 but 50 from
    // 300-400, which wins. 64 bits keep the subtraction from overflowing.
    const auto band = std::ranges::min_element(bands, {}, [&](const AIDifficultyConfig& candidate) {
        return std::max({int64_t{candidate.minTrophy} - trophies, int64_t{trophies} - candidate.maxTrophy, int64_t{0}});
    });
    std::vector<AIDifficulty> pool;
    const auto add = [&](int count, AIDifficulty difficulty) {
        // A negative count would turn into a huge size.
        pool.insert(pool.end(), std::max(count, 0), difficulty);
    };
    if (band != bands.end()) {
        add(band->easyChancePercentage, AIDifficulty::Easy);
        add(band->mediumChancePercentage, AIDifficulty::Medium);
        add(band->hardChancePercentage, AIDifficulty::Hard);
        add(band->extremeChancePercentage, AIDifficulty::Extreme);
    }
    if (pool.empty()) pool.push_back(AIDifficulty::Easy);
    return pool;
}

int FreeNameNumber(int drawn, const std::vector<int>& used) {
    while (std::ranges::count(used, drawn) > 0) drawn = drawn % Parameter::AI_BOT_NAME_COUNT + 1;
    // With 5 names and 4 and 5 used, 4 moves to 5, then 1.
    return drawn;
}

}  // namespace gb
