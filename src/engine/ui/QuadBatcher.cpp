/*
 * Collects convex polygons into batches of equal paint state and draws each batch with one call.
 * Add finds or opens a batch, appends the vertices and notes the area they cover, by which later
 * polygons learn whether they may still join an earlier batch. Flush draws the batches in the
 * order they were opened and empties them.
 */
#include "engine/ui/QuadBatcher.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/GlyphSheet.h"

namespace gb {
namespace {

// On a screen 800 wide, 400 lands on 0 and 800 on 1. Paint and rim are flat, taken from one vertex
// of each triangle, so a polygon's vertices should agree on them.
constexpr std::string_view VERTEX = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 edge;
uniform vec2 screen;
out vec2 place;
flat out vec4 paint;
flat out vec2 rim;
void main() { gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0); place = uv; paint = color; rim = edge; }
)";

constexpr std::string_view PLAIN = R"(
flat in vec4 paint;
out vec4 result;
void main() { result = paint; }
)";

constexpr std::string_view TEXTURED = R"(
uniform sampler2D picture;
in vec2 place;
flat in vec4 paint;
out vec4 result;
void main() { result = paint * texture(picture, place); }
)";

// Coverage is one half where the field equals rim.x. With an edge of 0.5 and a steepness of 8, a
// value of 0.5625 is fully covered and 0.4375 not at all.
constexpr std::string_view LETTERED = R"(
uniform sampler2D picture;
in vec2 place;
flat in vec4 paint;
flat in vec2 rim;
out vec4 result;
void main() { result = paint * clamp((texture(picture, place).r - rim.x) * rim.y + 0.5, 0.0, 1.0); }
)";

Area Union(const Area& a, const Area& b) {
    const Vec2 low = glm::min(a.min, b.min);
    return {low, glm::max(a.Max(), b.Max()) - low};
}

}  // namespace

QuadBatcher::QuadBatcher()
    : plain(VERTEX, PLAIN),
      textured(VERTEX, TEXTURED),
      lettered(VERTEX, LETTERED),
      stream(sizeof(PaintVertex), {{2, GL_FLOAT, offsetof(PaintVertex, position)},
                                   {2, GL_FLOAT, offsetof(PaintVertex, uv)},
                                   {4, GL_UNSIGNED_BYTE, offsetof(PaintVertex, color)},
                                   {2, GL_FLOAT, offsetof(PaintVertex, edge)}}) {}

// Needs at least one vertex. The triangles fan out from the first: four corners give 0 1 2 and 0 2
// 3.
void QuadBatcher::Add(std::span<const PaintVertex> polygon, const PaintState& state) {
    Area bounds{polygon[0].position, {}};
    for (const PaintVertex& vertex : polygon) bounds = Union(bounds, {vertex.position, {}});
    Batch& batch = BatchFor(state, bounds);

    // Neighbours, such as the letters of a word, count as one, which keeps the search short.
    const Area withNeighbours{bounds.min - 1.0f, bounds.size + 2.0f};
    // A merged box may take in ground that no polygon touches; that can end a search early but not
    // spoil the order.
    if (!batch.covered.empty() && batch.covered.back().Overlaps(withNeighbours)) {
        batch.covered.back() = Union(batch.covered.back(), bounds);
    } else {
        batch.covered.push_back(bounds);
    }
    const auto first = static_cast<uint32_t>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), polygon.begin(), polygon.end());
    for (uint32_t i = 2; i < polygon.size(); ++i)
        batch.indices.insert(batch.indices.end(), {first, first + i - 1, first + i});
}

// Searches from the newest batch back and stops at the first that the polygon must lie over. The
// reference holds until the next call, which may grow the vector.
QuadBatcher::Batch& QuadBatcher::BatchFor(const PaintState& state, const Area& bounds) {
    for (size_t i = used; i-- > 0;) {
        if (batches[i].state == state) return batches[i];
        if (std::ranges::any_of(batches[i].covered, [&](const Area& area) { return area.Overlaps(bounds); })) break;
    }
    if (used == batches.size()) batches.emplace_back();
    batches[used].state = state;
    return batches[used++];
}

void QuadBatcher::Flush() {
    // Colours arrive multiplied by their alpha, so the source counts in full: half-transparent red
    // comes as (0.5, 0, 0, 0.5).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (Batch& batch : std::span(batches).first(std::exchange(used, 0))) {
        const PaintState& state = batch.state;
        const ShaderProgram& program = state.glyphs ? lettered : state.texture ? textured : plain;
        program.Use();
        program.Set("screen", Screen::Size());
        if (state.glyphs) state.glyphs->Bind();
        if (state.texture) state.texture->Bind();
        state.isOpaque ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
        stream.Draw(batch.vertices, batch.indices);
        batch.vertices.clear();
        batch.indices.clear();
        batch.covered.clear();
    }
}

}  // namespace gb
