#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/mesh/Shape.h"

namespace gb {

struct Ball {
    Vec3 center;
    float radius = 0;
};

/// The most by which a placement stretches along one of its axes.
float LargestScale(const Mat4& placement);

/// One shape at one level of detail, in its model's space.
struct Hull {
    Hull(const Shape& shape, float grain);

    struct Face {
        /// Its dot product with a point is the distance outside.
        Vec4 plane;
        /// Its stretch of `corners`.
        uint16_t first;
        uint16_t count;
    };

    /// Runs from `from` to `to` round the first of its faces.
    struct Edge {
        uint16_t from;
        uint16_t to;
        std::array<uint16_t, 2> faces;
    };

    ShapeStyle style;
    Ball bounds;
    std::vector<Vec3> points;
    /// For each point, when it is smooth.
    std::vector<Vec3> normals;
    std::vector<uint16_t> corners;
    std::vector<Face> faces;
    std::vector<Edge> edges;

private:
    void AddFace(const std::vector<int>& face);
    void FindEdges();
    void FindNormals();
};

/// The shapes of one model. Each level of detail is built when it is first drawn.
class Mesh {
public:
    explicit Mesh(std::vector<Shape> shapes) : shapes(std::move(shapes)) {}

    /// With the detail that shows where a pixel is `grain` units wide.
    const std::vector<Hull>& Hulls(float grain) const;
    const Ball& Bounds() const;

private:
    /// Each has half the detail of the one before.
    static constexpr int LEVELS = 12;
    static constexpr float FINEST_GRAIN = 1.0f / 1024;

    std::vector<Shape> shapes;
    mutable std::array<std::optional<std::vector<Hull>>, LEVELS> levels;
    mutable std::optional<Ball> bounds;
};

}  // namespace gb
