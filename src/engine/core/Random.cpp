/*
 * Advances a 64-bit state by a fixed step and scrambles it into each draw; both ranges are built
 * on that, so every non-empty integer range and every float range uses up one draw.
 */
#include "engine/core/Random.h"

namespace gb {

// SplitMix64.
uint64_t RandomStream::Next() {
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomStream::Range(float min, float max) {
    // Keeps the top 24 bits, as many as a float holds exactly, and scales them to a fraction below
    // 1.
    return min + (max - min) * static_cast<float>(Next() >> 40) * 0x1p-24f;
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // Subtracts in 64 bits, since the span between two ints can overflow an int.
    return static_cast<int>(min + static_cast<int64_t>(Next() % static_cast<uint64_t>(int64_t{max} - min)));
}

}  // namespace gb
