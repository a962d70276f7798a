/*
 * Builds the points and faces of primitive shapes, with neighbouring faces sharing points by
 * index. Most solids are stacks of loops: Join puts walls between two loops and CloseEnds caps the
 * outer ones, while spheres, dodecahedra, rings and polygons make some or all of their faces
 * directly. Within a solid, two faces that share an edge run along it in opposite directions.
 * Mesh.cpp relies on that to turn solids outwards and to pair up faces, so new faces must keep to
 * it.
 */
#include "engine/render/mesh/Geometry.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

namespace gb {
namespace {

/// Indices of points that go round a solid.
using Loop = std::vector<int>;

int AddPoint(Geometry& geometry, Vec3 point) {
    geometry.points.push_back(point);
    return static_cast<int>(geometry.points.size()) - 1;
}

/// Loops are equally long, and may repeat a point: a pole is one point throughout.
void Join(Geometry& geometry, const Loop& lower, const Loop& upper) {
    for (size_t i = 0; i < lower.size(); ++i) {
        const size_t next = (i + 1) % lower.size();
        Loop face{lower[i], lower[next], upper[next], upper[i]};
        // A pole below gives {p, p, b, a}, which shrinks to the triangle {p, b, a}. Two poles
        // leave only two points, and the size check drops them.
        face.erase(std::unique(face.begin(), face.end()), face.end());
        if (face.size() >= 3) geometry.faces.push_back(std::move(face));
    }
}

void JoinAll(Geometry& geometry, const std::vector<Loop>& loops) {
    for (size_t i = 1; i < loops.size(); ++i) Join(geometry, loops[i - 1], loops[i]);
}

// The first loop is reversed because the walls already run along it forwards; they run along the
// last one backwards, so that one is kept as it is. A pole needs no cap.
void CloseEnds(Geometry& geometry, const std::vector<Loop>& loops) {
    const auto isPole = [](const Loop& loop) { return loop.front() == loop.back(); };
    if (!isPole(loops.front())) geometry.faces.emplace_back(loops.front().rbegin(), loops.front().rend());
    if (!isPole(loops.back())) geometry.faces.push_back(loops.back());
}

/// The points of a box at one level of its bevel, `row` + 1 of them at each corner. Row 0 bounds the top or bottom.
Loop AddBoxRow(Geometry& box, Vec3 size, float bevel, int steps, int row, float side) {
    constexpr float HALFWAY_INSET = 0.3f;
    // The three weights of a point add up to `steps`: the full weight lies on that side of the
    // box, and none lies a whole bevel inside it. In between, 0.3 is close to the 1 - cos 45° =
    // 0.293 of a true quarter circle. With no steps the only weight is 0, which equals `steps`, so
    // nothing is inset and the edges are sharp.
    const auto inset = [&](int weight) { return weight == steps ? 0 : weight == 0 ? bevel : bevel * HALFWAY_INSET; };
    Loop loop;
    for (const Vec2 corner : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)}) {
        for (int i = 0; i <= row; ++i) {
            // The direction alternates between corners, so that each begins on the side of the box
            // where the last one ended and the loop never doubles back.
            const int towardsX = corner.x == corner.y ? i : row - i;
            const Vec3 reach = size * 0.5f - Vec3(inset(towardsX), inset(steps - row), inset(row - towardsX));
            loop.push_back(AddPoint(box, reach * Vec3(corner.x, side, corner.y)));
        }
    }
    return loop;
}

/// `outer` has one more point at each corner than `inner`.
void JoinBoxRows(Geometry& box, const Loop& inner, const Loop& outer, bool isTop) {
    const auto add = [&](Loop face) {
        // Both ends are walked the same way round but seen from opposite sides, so one of them has
        // to be reversed.
        if (isTop) std::ranges::reverse(face);
        box.faces.push_back(std::move(face));
    };
    const size_t count = inner.size() / 4;
    for (size_t corner = 0; corner < 4; ++corner) {
        for (size_t i = 0; i < count; ++i) {
            const size_t in = corner * count + i;
            // Each corner already passed has one more point in the outer row. With 2 points a
            // corner inside and 3 outside, corner 1 begins at 2 and at 3.
            const size_t out = in + corner;
            add({inner[in], outer[out + 1], outer[out]});
            if (i + 1 < count) {
                add({inner[in], inner[in + 1], outer[out + 1]});
            } else {
                // The last point of a corner reaches over to the next corner with a four-sided
                // face along the straight edge. The remainders bring the fourth corner back to the
                // first.
                add({inner[in], inner[(in + 1) % inner.size()], outer[(out + 2) % outer.size()], outer[out + 1]});
            }
        }
    }
}

Geometry MakeIcosahedron() {
    constexpr int SIDES = 5;
    Geometry solid;
    std::vector<Loop> loops{Loop(SIDES, AddPoint(solid, -UP)), {}, {}, Loop(SIDES, AddPoint(solid, UP))};
    for (int i = 0; i < 2 * SIDES; ++i) {
        // Ten directions 36° apart, alternately below and above the middle. Scaled to unit length,
        // their heights become ±0.447, which makes all twenty triangles equal.
        const Vec3 point = Arc().Direction(i / (2.0f * SIDES)) + UP * (i % 2 ? 0.5f : -0.5f);
        loops[1 + i % 2].push_back(AddPoint(solid, glm::normalize(point)));
    }
    Join(solid, loops[0], loops[1]);
    Join(solid, loops[2], loops[3]);
    for (int i = 0; i < SIDES; ++i) {
        const int next = (i + 1) % SIDES;
        // The upper loop is half a step ahead of the lower, so the band between them is a zigzag
        // of triangles, which Join's straight walls would not fit.
        solid.faces.push_back({loops[1][i], loops[1][next], loops[2][i]});
        solid.faces.push_back({loops[1][next], loops[2][next], loops[2][i]});
    }
    return solid;
}

// Splits each triangle into four and moves the new points out to the unit sphere, so the points
// must still have length 1.
void SubdivideSphere(Geometry& sphere) {
    std::map<std::pair<int, int>, int> middles;
    const auto middle = [&](int a, int b) {
        // The smaller index comes first, so both faces along an edge find the same middle. With a
        // point each, they would come apart and share no edge.
        const auto [entry, isNew] = middles.try_emplace(std::minmax(a, b));
        if (isNew) entry->second = AddPoint(sphere, glm::normalize(sphere.points[a] + sphere.points[b]));
        return entry->second;
    };
    std::vector<Loop> faces;
    for (const Loop& face : sphere.faces) {
        const Loop inner{middle(face[0], face[1]), middle(face[1], face[2]), middle(face[2], face[0])};
        for (int i = 0; i < 3; ++i) faces.push_back({face[i], inner[i], inner[(i + 2) % 3]});
        faces.push_back(inner);
    }
    sphere.faces = std::move(faces);
}

// Twice the signed area of the triangle, and zero when the three points lie on a line.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// By clipping ears. The triangles are wound as the outline is.
std::vector<Loop> Triangulate(std::span<const Vec2> outline) {
    float area = 0;
    for (size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
    // Multiplying by the area's sign makes the inside "left" for outlines wound either way. Points
    // on the line count as left too.
    const auto isLeft = [&](int a, int b, int c) { return Turn(outline[a], outline[b], outline[c]) * area >= 0; };

    Loop left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto cornerAt = [&](size_t i) {
        return Loop{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto isEar = [&](const Loop& t) {
        // An ear is a corner that does not bend inwards and whose triangle holds no other
        // remaining point.
        return isLeft(t[0], t[1], t[2]) && std::ranges::none_of(left, [&](int p) {
                   return std::ranges::count(t, p) == 0 && isLeft(t[0], t[1], p) && isLeft(t[1], t[2], p) &&
                          isLeft(t[2], t[0], p);
               });
    };
    std::vector<Loop> triangles;
    while (left.size() >= 3) {
        // If no corner qualifies, the search stops at the last one and clips that. Each round thus
        // removes a point, and n points always give n - 2 triangles.
        size_t ear = 0;
        while (ear + 1 < left.size() && !isEar(cornerAt(ear))) ++ear;
        triangles.push_back(cornerAt(ear));
        left.erase(left.begin() + ear);
    }
    return triangles;
}

}  // namespace

// A fraction of 0 is the start and 1 the end. For a whole turn from 0, a quarter is 90° and gives
// +x.
Vec3 Arc::Direction(float fraction) const {
    const float angle = glm::radians(start + sweep * fraction);
    return {std::sin(angle), 0, std::cos(angle)};
}

Geometry MakeBox(Vec3 size, float bevel, int steps, float taper) {
    Geometry box;
    std::vector<Loop> bottom, top;
    for (int row = 0; row <= steps; ++row) {
        bottom.push_back(AddBoxRow(box, size, bevel, steps, row, -1));
        top.push_back(AddBoxRow(box, size, bevel, steps, row, 1));
        if (row == 0) continue;
        JoinBoxRows(box, bottom[row - 1], bottom[row], false);
        JoinBoxRows(box, top[row - 1], top[row], true);
    }
    // The outermost rows are joined by the sides of the box, and the innermost are capped as its
    // top and bottom.
    Join(box, bottom.back(), top.back());
    CloseEnds(box, {bottom.front(), top.front()});
    for (Vec3& point : box.points) {
        // Only the upper half narrows: a taper of 0.5 gives a box 2 wide a top 1 wide.
        if (point.y > 0) point *= Vec3(taper, 1, taper);
    }
    return box;
}

Geometry MakeLathe(std::span<const Vec2> profile, int sides) {
    constexpr float SAME = 1e-5f;
    Geometry solid;
    std::vector<Loop> loops;
    for (size_t row = 0; row < profile.size(); ++row) {
        const Vec2 level = profile[row];
        // Repeated levels would make walls of no height, whose faces have no direction.
        if (row > 0 && glm::distance(level, profile[row - 1]) < SAME) continue;
        if (level.x < SAME) {
            // One point repeated `sides` times, which keeps the loops equally long for Join and is
            // how CloseEnds knows a pole.
            loops.emplace_back(sides, AddPoint(solid, UP * level.y));
            continue;
        }
        Loop& loop = loops.emplace_back();
        for (int i = 0; i < sides; ++i) {
            // The half step turns flat sides towards the axes: four sides have their corners at
            // 45°, 135°, 225° and 315°.
            loop.push_back(AddPoint(solid, Arc().Direction((i + 0.5f) / sides) * level.x + UP * level.y));
        }
    }
    JoinAll(solid, loops);
    CloseEnds(solid, loops);
    return solid;
}

Geometry MakeIcosphere(float radius, int detail) {
    Geometry sphere = MakeIcosahedron();
    for (int i = 0; i < detail; ++i) SubdivideSphere(sphere);
    // Scaled last, because subdividing works on the unit sphere. There are 20 * 4^detail faces, so
    // a detail of 5 gives 20480 faces and 61440 corners, the most that fits a Hull's 65535.
    for (Vec3& point : sphere.points) point *= radius;
    return sphere;
}

// It has a point for each face of an icosahedron, and a face round each of its points.
Geometry MakeDodecahedron(float radius) {
    const Geometry dual = MakeIcosahedron();
    Geometry solid;
    solid.faces.resize(dual.points.size());
    for (const Loop& face : dual.faces) {
        const Vec3 middle = dual.points[face[0]] + dual.points[face[1]] + dual.points[face[2]];
        const int point = AddPoint(solid, glm::normalize(middle) * radius);
        for (const int corner : face) solid.faces[corner].push_back(point);
    }
    for (size_t i = 0; i < solid.faces.size(); ++i) {
        // The points were collected in no particular order, so they are sorted by angle about the
        // face's outward axis. The first lies at the seam of atan2, at π or -π, but either end
        // gives the same cycle. Using the outward axis throughout winds all faces alike.
        const Vec3 across = glm::cross(dual.points[i], solid.points[solid.faces[i][0]]);
        const Vec3 along = glm::cross(dual.points[i], across);
        std::ranges::sort(solid.faces[i], {}, [&](int point) {
            return std::atan2(glm::dot(solid.points[point], across), glm::dot(solid.points[point], along));
        });
    }
    return solid;
}

Geometry MakeTorus(float radius, float tube, int sides, int tubeSides, Arc arc) {
    Geometry torus;
    // Round a whole turn the last loop would fall on the first, so it is left out and the ends are
    // joined. A part of a turn needs one more loop to reach its end, and gets caps.
    std::vector<Loop> loops(arc.IsWhole() ? sides : sides + 1);
    for (size_t i = 0; i < loops.size(); ++i) {
        const Vec3 outward = arc.Direction(static_cast<float>(i) / sides);
        for (int j = 0; j < tubeSides; ++j) {
            const Vec3 round = Arc().Direction(static_cast<float>(j) / tubeSides) * tube;
            loops[i].push_back(AddPoint(torus, outward * (radius + round.z) + UP * round.x));
        }
    }
    JoinAll(torus, loops);
    if (arc.IsWhole()) {
        Join(torus, loops.back(), loops.front());
    } else {
        CloseEnds(torus, loops);
    }
    return torus;
}

Geometry MakeRing(float radius, float innerRadius, int sides, std::span<const Arc> arcs) {
    Geometry ring;
    for (const Arc& arc : arcs) {
        // In proportion to the arc and rounded up: 10 sides over 90° make 3 steps. Dividing by
        // `steps` below still ends exactly on the arc's end.
        const int steps = static_cast<int>(std::ceil(sides * arc.sweep / 360));
        for (int i = 0; i <= steps; ++i) {
            const Vec3 outward = arc.Direction(static_cast<float>(i) / steps);
            const int inner = AddPoint(ring, outward * innerRadius);
            const int outer = AddPoint(ring, outward * radius);
            if (i == 0) continue;
            // Each step adds an inner and an outer point, so the previous pair is two indices
            // back. Adding any other point in this loop would break that. In a disc the inner
            // points all lie at the centre, and a triangle is enough.
            Loop& face = ring.faces.emplace_back(Loop{outer - 2, outer, inner});
            if (innerRadius > 0) face.push_back(inner - 2);
        }
    }
    return ring;
}

Geometry MakePolygon(std::span<const Vec2> outline, float height) {
    // The triangles hold positions in the outline. They serve as point indices only because the
    // top's points are added first and in the same order.
    Geometry polygon{.faces = Triangulate(outline)};
    Loop top, bottom;
    for (const Vec2 point : outline) top.push_back(AddPoint(polygon, {point.x, height / 2, point.y}));
    if (height <= 0) return polygon;

    for (const Vec2 point : outline) bottom.push_back(AddPoint(polygon, {point.x, -height / 2, point.y}));
    // Goes through a copy, as adding to the faces while walking them could move them. The bottom
    // is reversed to face the other way.
    for (const Loop& face : std::vector(polygon.faces)) {
        polygon.faces.push_back({bottom[face[2]], bottom[face[1]], bottom[face[0]]});
    }
    Join(polygon, bottom, top);
    return polygon;
}

}  // namespace gb
