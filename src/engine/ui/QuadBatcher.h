#pragma once

#include <span>
#include <vector>

#include <glm/gtc/type_precision.hpp>

#include "engine/render/Gl.h"

namespace gb {

class GlyphSheet;
class Texture;

struct PaintVertex {
    /// In screen pixels.
    Vec2 position;
    Vec2 uv;
    /// Premultiplied; with no alpha it adds light.
    glm::u8vec4 color;
    /// For a glyph: the field's value at the edge, and how steeply coverage rises there.
    Vec2 edge;
};

/// What polygons must share to be drawn in one call. With neither a texture nor glyphs it is plain colour.
struct PaintState {
    bool operator==(const PaintState&) const = default;

    Texture* texture = nullptr;
    const GlyphSheet* glyphs = nullptr;
    bool isOpaque = false;
};

/// Gathers polygons into few draw calls: one joins an earlier batch whenever nothing added since lies over it.
class QuadBatcher {
public:
    QuadBatcher();

    /// Convex.
    void Add(std::span<const PaintVertex> polygon, const PaintState& state);
    /// Into the viewport in use, which shows the screen.
    void Flush();

private:
    struct Batch {
        PaintState state;
        std::vector<PaintVertex> vertices;
        std::vector<uint32_t> indices;
        std::vector<Area> covered;
    };

    Batch& BatchFor(const PaintState& state, const Area& bounds);

    ShaderProgram plain, textured, lettered;
    TriangleStream stream;
    /// Those from `used` on only keep their memory for the next frame.
    std::vector<Batch> batches;
    size_t used = 0;
};

}  // namespace gb
