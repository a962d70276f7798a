#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace gb {

/// Convex polygons over shared points. A solid's are all wound the same way, no matter which.
struct Geometry {
    std::vector<Vec3> points;
    std::vector<std::vector<int>> faces;
};

/// In degrees about the y axis, from +z towards +x.
struct Arc {
    float start = 0;
    float sweep = 360;

    bool IsWhole() const { return sweep >= 360; }
    Vec3 Direction(float fraction) const;
};

/// `steps` is 0 for sharp edges, 1 for a chamfer, 2 for a rounded one.
Geometry MakeBox(Vec3 size, float bevel, int steps, float taper);
/// Turns a row of (radius, y) about the y axis and closes both ends.
Geometry MakeLathe(std::span<const Vec2> profile, int sides);
Geometry MakeIcosphere(float radius, int detail);
Geometry MakeDodecahedron(float radius);
Geometry MakeTorus(float radius, float tube, int sides, int tubeSides, Arc arc);

/// A disc when the inner radius is 0.
Geometry MakeRing(float radius, float innerRadius, int sides, std::span<const Arc> arcs);
/// From (x, z) in order; flat when the height is 0.
Geometry MakePolygon(std::span<const Vec2> outline, float height);

}  // namespace gb
