/*
 * Finds places for rectangles so that they do not cover one another. SpreadLabels goes through
 * them in order and settles each against those already placed, which then stay put. NearestFree
 * tries the spots that touch a placed rectangle, and KeptInside clamps into an area beforehand.
 */
#include "battle/hud/LabelSpread.h"

#include <limits>

namespace gb {

namespace {

/// Pixels that two labels may share, so that touching ones count as apart.
constexpr float SLACK = 1e-3f;

// The shared extent is negative on an axis where the two are apart, so both axes must exceed the
// slack.
bool Overlap(const Area& a, const Area& b) {
    const Vec2 both = glm::min(a.Max(), b.Max()) - glm::max(a.min, b.min);
    return both.x > SLACK && both.y > SLACK;
}

bool IsFree(const Area& label, const std::vector<Area>& placed) {
    for (const Area& other : placed) {
        if (Overlap(label, other)) return false;
    }
    return true;
}

bool HasRoom(const Area& keepIn) {
    return keepIn.size.x > 0 && keepIn.size.y > 0;
}

bool IsInside(const Area& label, const Area& keepIn) {
    return !HasRoom(keepIn) || (glm::all(glm::greaterThanEqual(label.min, keepIn.min - SLACK)) &&
                                glm::all(glm::lessThanEqual(label.Max(), keepIn.Max() + SLACK)));
}

/// Beside one of those placed, below, above, left or right, whichever is nearest and free; where it is when none is.
Area NearestFree(const Area& label, const std::vector<Area>& placed, const LabelSpread& how) {
    if (IsFree(label, placed)) return label;
    Area nearest = label;
    float distance = std::numeric_limits<float>::max();
    // Moves the label along one axis, 0 for x and 1 for y. A label at y 12 to 22 over one at 10 to
    // 20 could go to 0, a distance of 12, or to 20, a distance of 8, and takes 20. At equal
    // distance the spot tried first wins.
    const auto consider = [&](int axis, float min) {
        Area moved = label;
        moved.min[axis] = min;
        const float far = std::abs(min - label.min[axis]);
        if (far >= distance || !IsInside(moved, how.keepIn) || !IsFree(moved, placed)) return;
        nearest = moved;
        distance = far;
    };
    for (const Area& other : placed) {
        consider(1, other.min.y - label.size.y);
        consider(1, other.Max().y);
        if (how.verticalOnly) continue;
        consider(0, other.min.x - label.size.x);
        consider(0, other.Max().x);
    }
    return nearest;
}

}  // namespace

Area KeptInside(Area label, const Area& keepIn) {
    // The inner max keeps the upper bound from falling below the lower one: a label 30 wide in an
    // area from 0 to 20 would give -10, which is raised to 0.
    label.min = glm::clamp(label.min, keepIn.min, glm::max(keepIn.min, keepIn.Max() - label.size));
    return label;
}

std::vector<Area> SpreadLabels(std::vector<Area> labels, const LabelSpread& how) {
    std::vector<Area> placed = how.clearOf;
    for (Area& label : labels) {
        if (HasRoom(how.keepIn)) label = KeptInside(label, how.keepIn);
        placed.push_back(NearestFree(label, placed, how));
    }
    // The areas to keep clear of stand first in the list and are cut off: with 2 of them and 3
    // labels, the last 3 of 5 are returned.
    return {placed.end() - static_cast<std::ptrdiff_t>(labels.size()), placed.end()};
}

}  // namespace gb
