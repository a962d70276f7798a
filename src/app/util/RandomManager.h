#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace gb {

/// An xorshift128+ generator. Every call takes one draw, and RandomRotation three. Until seeded it gives only 0.
class RandomManager {
public:
    /// The steps between two whole numbers in a fractional draw.
    static constexpr int RANDOM_FLOAT_MULTIPLIER = 1'000'000;

    /// Seeds it from the engine's tick count.
    void Init();
    void SetRandomSeed(int seed) { x = y = static_cast<uint64_t>(static_cast<int64_t>(seed)); }
    void SetRandomSeed(uint64_t first, uint64_t second);

    /// Never negative.
    int NextRandom();
    /// In [min, max); `min` when that range is empty or reversed.
    int NextRandomRange(int min, int max);
    float NextRandomRange(float min, float max);
    bool RandomChance(int percent) { return NextRandom() % 100 < percent; }
    /// An index, by chances in percent. What they leave of 100 goes to index 0.
    int RandomChanceList(const std::vector<int>& percents);
    /// Euler angles, each in [0, 360).
    Vec3 RandomRotation();

private:
    int64_t Draw(int64_t min, int64_t max);

    uint64_t x = 0;
    uint64_t y = 0;
};

}  // namespace gb
