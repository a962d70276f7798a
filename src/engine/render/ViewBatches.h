#pragma once

#include <cstdint>
#include <vector>

#include <glm/gtc/type_precision.hpp>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/mesh/Shape.h"

namespace gb {

struct ViewVertex {
    /// In clip space.
    Vec4 position;
    glm::u8vec4 color;
    /// From -1 to 1; their meaning is the batch's (ViewShaders.h).
    glm::i16vec4 inputs;
};

inline glm::u8vec4 PackColor(Color color) {
    return glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.0f, 1.0f) * 255.0f + 0.5f;
}

inline int16_t PackInput(float value) {
    return static_cast<int16_t>(glm::clamp(value, -1.0f, 1.0f) * INT16_MAX);
}

inline int16_t ShadingInput(Shading shading, bool isHologram) {
    return PackInput((static_cast<int>(shading) + 1) * (isHologram ? -0.25f : 0.25f));
}

/// The triangles of one draw call.
struct ViewBatch {
    uint32_t Add(const ViewVertex& vertex) {
        vertices.push_back(vertex);
        return static_cast<uint32_t>(vertices.size()) - 1;
    }
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
        indices.push_back(a);
        indices.push_back(b);
        indices.push_back(c);
    }
    /// Makes a convex polygon of the vertices added last.
    void ClosePolygon(uint32_t count) {
        const uint32_t first = static_cast<uint32_t>(vertices.size()) - count;
        for (uint32_t i = 2; i < count; ++i) AddTriangle(first, first + i - 1, first + i);
    }
    void Clear() {
        vertices.clear();
        indices.clear();
    }

    std::vector<ViewVertex> vertices;
    std::vector<uint32_t> indices;
};

/// All that a view draws, in the order in which it is drawn.
struct ViewBatches {
    /// One colour a face: most of every model, and the outlines.
    ViewBatch faceted;
    /// Shaded at each pixel: smooth shapes, holograms, the sky.
    ViewBatch smooth;
    ViewBatch seeThrough;
    ViewBatch shadows;
    /// Those that end at the edge of a stage.
    ViewBatch boundedShadows;
    ViewBatch halos;
    ViewBatch sprites;
};

}  // namespace gb
