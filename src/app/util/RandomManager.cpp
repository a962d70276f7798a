/*
 * Produces repeatable pseudo-random numbers from two 64-bit words of state. Both range functions
 * go through Draw, which reduces one result of NextRandom to the range. The same seed gives the
 * same results only for the same sequence of calls, so adding, dropping or reordering a draw
 * changes all that follow.
 */
#include "app/util/RandomManager.h"

#include <climits>
#include <cmath>

#include "engine/core/Random.h"

namespace gb {

void RandomManager::Init() {
    SetRandomSeed(Random::TickCount());
}

void RandomManager::SetRandomSeed(uint64_t first, uint64_t second) {
    x = first;
    y = second;
}

int RandomManager::NextRandom() {
    uint64_t s1 = x;
    const uint64_t s0 = y;
    x = s0;
    s1 ^= s1 << 23;
    y = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
    const auto draw = static_cast<int32_t>(y + s0);
    // The absolute value of INT_MIN does not fit in an int, so it is replaced.
    return draw == INT_MIN ? INT_MAX : std::abs(draw);
}

int RandomManager::NextRandomRange(int min, int max) {
    return static_cast<int>(Draw(min, max));
}

float RandomManager::NextRandomRange(float min, float max) {
    // Draws a whole number of steps and scales it back: in [0, 1), step 250,000 gives 0.25.
    constexpr auto STEPS = static_cast<float>(RANDOM_FLOAT_MULTIPLIER);
    const float value =
        static_cast<float>(Draw(static_cast<int64_t>(min * STEPS), static_cast<int64_t>(max * STEPS))) / STEPS;
    // The last steps of a wide range round up to its end.
    return max > min ? std::min(value, std::nextafter(max, min)) : min;
}

int RandomManager::RandomChanceList(const std::vector<int>& percents) {
    // A number from 1 to 100. With chances of 20 and 30, 1 to 20 gives index 0, 21 to 50 gives 1,
    // and 51 to 100 falls through to 0.
    int left = NextRandom() % 100 + 1;
    for (size_t i = 0; i < percents.size(); ++i) {
        left -= percents[i];
        if (left <= 0) return static_cast<int>(i);
    }
    return 0;
}

Vec3 RandomManager::RandomRotation() {
    Vec3 angles;
    for (int axis = 0; axis < 3; ++axis) angles[axis] = NextRandomRange(0.0f, 360.0f);
    return angles;
}

int64_t RandomManager::Draw(int64_t min, int64_t max) {
    // Drawn before the range is checked, so an empty range also advances the state. The 64-bit
    // arithmetic keeps `max - min` from overflowing for any two int limits.
    const int draw = NextRandom();
    return max > min ? min + draw % (max - min) : min;
}

}  // namespace gb
