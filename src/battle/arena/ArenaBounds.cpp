/*
 * Works out where things thrown about the arena come down, and the hop that takes them there.
 * DrawScatter gives a random offset, Landing turns an offset into a point within the bounds, and
 * DrawArc lays a path to a landing point.
 */
#include "battle/arena/ArenaBounds.h"

#include <algorithm>

#include "app/config/Parameter.h"
#include "app/util/RandomManager.h"

namespace gb {
namespace {

constexpr float RESTING_HEIGHT = 0.5f;
constexpr float HIGHEST_ARC = 3;

float LandingOnAxis(float from, float offset, float least, float most) {
    const float landing = from + offset;
    if (landing > least && landing < most) return landing;
    // Mirrors the landing through the origin, then limits the jump to its drawn length. With edges
    // at -10 and 10, a throw from 9 by 3 would reach 12; -12 is clamped to 6..12, so it lands at
    // 6.
    return std::clamp(-landing, from - std::abs(offset), from + std::abs(offset));
}

}  // namespace

Vec3 ArenaBounds::CheckOutOfBoundary(Vec3 position) const {
    return {glm::clamp(position.x, left, right), position.y, glm::clamp(position.z, down, up)};
}

Vec3 ArenaBounds::Landing(Vec3 from, Vec3 offset) const {
    // The clamp is for a throw that starts outside, from a stack that leans over the edge.
    return CheckOutOfBoundary(
        {LandingOnAxis(from.x, offset.x, left, right), RESTING_HEIGHT, LandingOnAxis(from.z, offset.z, down, up)});
}

Vec3 DrawScatter(RandomManager& random, Vec2 least) {
    const auto draw = [&](float shortest) {
        const float size = random.NextRandomRange(shortest + Parameter::BOX_MIN_DETACH_RANGE,
                                                  shortest + Parameter::BOX_MAX_DETACH_RANGE);
        // The sign is drawn separately for x and z, so all four diagonal directions can occur.
        return random.RandomChance(50) ? size : -size;
    };
    return {draw(least.x), 0, draw(least.y)};
}

std::vector<Vec3> DrawArc(RandomManager& random, Vec3 from, Vec3 landing) {
    landing.y = RESTING_HEIGHT;
    Vec3 top = (from + landing) / 2.0f;
    top.y = random.NextRandomRange(RESTING_HEIGHT, HIGHEST_ARC);
    return {from, top, landing};
}

}  // namespace gb
