#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace gb {

/// A Catmull-Rom curve, measured so that it can be travelled at an even speed.
class TweenPath {
public:
    TweenPath(Vec3 start, const std::vector<Vec3>& through);

    /// `fraction` of its length from the start, clamped to the ends.
    Vec3 At(float fraction) const;

private:
    /// Each whole number of `place` is one of the points.
    Vec3 OnCurve(float place) const;

    std::vector<Vec3> points;
    /// From the start to each sample.
    std::vector<float> distances{0};
};

}  // namespace gb
