/*
 * Turns shapes into hulls with planes, edges and normals, at a detail that suits the size of a
 * pixel. Mesh::Hulls picks a level from the grain, builds each shape in place for it and keeps the
 * result for later calls. Mesh::Bounds keeps one ball round all the shapes in the same way,
 * without building any hull. Within a hull the order matters: faces are wound outwards before
 * their planes are taken, and edges and normals are read from the finished faces.
 */
#include "engine/render/mesh/Mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <unordered_map>

namespace gb {
namespace {

/// In pixels.
constexpr float SMALLEST_RADIUS = 0.7f;

Geometry BuildInPlace(const Shape& shape, float grain) {
    // The shape is built in its own units and enlarged afterwards, so the grain shrinks to match:
    // 0.01 at a scale of 2 asks for 0.005.
    Geometry geometry = shape.build(grain / LargestScale(shape.placement));
    for (Vec3& point : geometry.points) point = shape.placement * Vec4(point, 1);
    return geometry;
}

Ball Enclose(const std::vector<Vec3>& points) {
    if (points.empty()) return {};
    Vec3 min = points[0], max = points[0];
    for (const Vec3 point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    // Centred on the box round the points, which is quick and holds them all, though a smaller
    // ball may exist.
    Ball ball{(min + max) / 2.0f};
    for (const Vec3 point : points) ball.radius = std::max(ball.radius, glm::distance(point, ball.center));
    return ball;
}

/// Along its normal, twice as long as its area.
Vec3 AreaVector(const std::vector<Vec3>& points, const std::vector<int>& face) {
    Vec3 sum(0);
    for (size_t i = 2; i < face.size(); ++i) {
        // A fan of triangles from the first corner. The sum does not depend on which corner that
        // is.
        sum += glm::cross(points[face[i - 1]] - points[face[0]], points[face[i]] - points[face[0]]);
    }
    return sum;
}

// The sum is six times the signed volume and negative when the faces point inwards. One sign can
// decide for all of them only because a solid's faces are wound alike.
void WindOutwards(Geometry& solid) {
    float volume = 0;
    for (const auto& face : solid.faces) {
        volume += glm::dot(AreaVector(solid.points, face), solid.points[face[0]] - solid.points[0]);
    }
    if (volume >= 0) return;
    for (auto& face : solid.faces) std::ranges::reverse(face);
}

}  // namespace

float LargestScale(const Mat4& placement) {
    return std::sqrt(std::max({glm::dot(placement[0], placement[0]), glm::dot(placement[1], placement[1]),
                               glm::dot(placement[2], placement[2])}));
}

Hull::Hull(const Shape& shape, float grain) : style(shape.style) {
    Geometry geometry = BuildInPlace(shape, grain);
    WindOutwards(geometry);
    points = std::move(geometry.points);
    bounds = Enclose(points);
    for (const auto& face : geometry.faces) AddFace(face);
    if (style.form != Form::Flat) FindEdges();
    if (style.isSmooth) FindNormals();
}

void Hull::AddFace(const std::vector<int>& face) {
    // Faces and corners are numbered in 16 bits, which a hull of primitives never comes near.
    if (faces.size() >= 0xFFFF || corners.size() + face.size() > 0xFFFF)
        throw std::length_error("a hull may have at most 65535 faces and corners");
    const Vec3 area = AreaVector(points, face);
    // A face without area has no direction, and normalising it would give NaN.
    const Vec3 normal = area == Vec3(0) ? UP : glm::normalize(area);
    // With this w, the plane's dot product with (point, 1) is the distance in front of the face.
    // The corner count is read before the insert below, so it is the index of the face's first
    // corner.
    faces.push_back({Vec4(normal, -glm::dot(normal, points[face[0]])), static_cast<uint16_t>(corners.size()),
                     static_cast<uint16_t>(face.size())});
    corners.insert(corners.end(), face.begin(), face.end());
}

// Neighbouring faces run along their edge in opposite directions, so a face looks for the reverse
// of its own step. The step from 3 to 7 is stored under 3 * 65536 + 7 = 196615 and found by the
// face that goes from 7 to 3. A side with only one face, as on the rim of a flat shape, makes no
// edge.
void Hull::FindEdges() {
    std::unordered_map<uint32_t, uint16_t> faceAlong;
    for (size_t faceIndex = 0; faceIndex < faces.size(); ++faceIndex) {
        const auto index = static_cast<uint16_t>(faceIndex);
        const Face& face = faces[index];
        for (int i = 0; i < face.count; ++i) {
            const uint16_t from = corners[face.first + i];
            const uint16_t to = corners[face.first + (i + 1) % face.count];
            if (const auto other = faceAlong.find(to * 0x10000u + from); other != faceAlong.end()) {
                edges.push_back({from, to, {index, other->second}});
            } else {
                faceAlong[from * 0x10000u + to] = index;
            }
        }
    }
}

void Hull::FindNormals() {
    normals.assign(points.size(), Vec3(0));
    for (const Face& face : faces) {
        // Every face counts the same, whatever its area.
        for (int i = 0; i < face.count; ++i) normals[corners[face.first + i]] += Vec3(face.plane);
    }
    for (Vec3& normal : normals) normal = Normalized(normal);
}

const std::vector<Hull>& Mesh::Hulls(float grain) const {
    // The root of 2 rounds to the nearest power of two instead of down: a grain 1.4 times the
    // finest stays at level 0, and 1.5 times goes to level 1. Grains beyond either end use the end
    // level.
    const int level = std::clamp(std::ilogb(grain / FINEST_GRAIN * std::numbers::sqrt2_v<float>), 0, LEVELS - 1);
    std::optional<std::vector<Hull>>& hulls = levels[level];
    if (!hulls) {
        const float levelGrain = std::ldexp(FINEST_GRAIN, level);
        hulls.emplace();
        for (const Shape& shape : shapes) {
            Hull hull(shape, levelGrain);
            // Shapes too small to matter at this level are left out, so the list may be shorter
            // than `shapes` and its indices need not match.
            if (hull.bounds.radius > SMALLEST_RADIUS * levelGrain) hulls->push_back(std::move(hull));
        }
    }
    return *hulls;
}

const Ball& Mesh::Bounds() const {
    if (bounds) return *bounds;
    // A rough build is quick, and the margin covers what a finer one adds to it.
    constexpr float ROUGH_GRAIN = 1.0f / 32;
    constexpr float MARGIN = 1.1f;
    std::vector<Vec3> points;
    for (const Shape& shape : shapes) {
        const Ball ball = Enclose(BuildInPlace(shape, ROUGH_GRAIN).points);
        for (const Vec3 axis : {RIGHT, UP, FORWARD, -RIGHT, -UP, -FORWARD}) {
            // The six outermost points stand for the whole ball when the balls are enclosed
            // together.
            points.push_back(ball.center + axis * ball.radius);
        }
    }
    bounds = Enclose(points);
    bounds->radius *= MARGIN;
    return *bounds;
}

}  // namespace gb
