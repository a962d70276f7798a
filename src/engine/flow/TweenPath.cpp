/*
 * Turns a start and a list of points into a smooth curve and measures it once by sampling. The
 * constructor fills points and distances together, At finds a travelled distance among the
 * samples, and OnCurve works out the position.
 */
#include "engine/flow/TweenPath.h"

#include <algorithm>

namespace gb {
namespace {

constexpr int SAMPLES_PER_SPAN = 10;
constexpr float SAME_POINT = 1e-4f;

}  // namespace

TweenPath::TweenPath(Vec3 start, const std::vector<Vec3>& through) : points{start} {
    for (const Vec3& point : through) {
        // Coinciding neighbours would make spans of no length. If every point is dropped,
        // distances stays {0} and At returns the start without calling OnCurve, which needs two
        // points.
        if (glm::distance(point, points.back()) > SAME_POINT) points.push_back(point);
    }
    Vec3 last = start;
    for (size_t sample = 1; sample <= (points.size() - 1) * SAMPLES_PER_SPAN; ++sample) {
        const Vec3 next = OnCurve(static_cast<float>(sample) / SAMPLES_PER_SPAN);
        distances.push_back(distances.back() + glm::distance(last, next));
        last = next;
    }
}

Vec3 TweenPath::At(float fraction) const {
    const float distance = std::max(fraction, 0.0f) * distances.back();
    const auto after = std::ranges::upper_bound(distances, distance);
    if (after == distances.end()) return points.back();
    const auto sample = static_cast<float>(after - distances.begin() - 1);
    // If samples 3 and 4 lie at distances 2 and 3, a distance of 2.5 is sample 3.5, so place 0.35.
    return OnCurve((sample + InverseLerp(after[-1], *after, distance)) / SAMPLES_PER_SPAN);
}

Vec3 TweenPath::OnCurve(float place) const {
    // The last point has no span of its own: it is the one before it with t at 1.
    const size_t span = std::min(static_cast<size_t>(place), points.size() - 2);
    const Vec3 from = points[span];
    const Vec3 to = points[span + 1];
    const Vec3 leaving = span > 0 ? (to - points[span - 1]) * 0.5f : to - from;
    const Vec3 arriving = span + 2 < points.size() ? (points[span + 2] - from) * 0.5f : to - from;
    const float t = place - static_cast<float>(span);
    return glm::mix(from, to, t * t * (3 - 2 * t)) + (leaving * (1 - t) - arriving * t) * (t * (1 - t));
}

}  // namespace gb
