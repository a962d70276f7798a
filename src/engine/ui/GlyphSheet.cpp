/*
 * Fills one texture with signed distance fields, a glyph at a time, as Find first meets each
 * character. Add pads the coverage by MARGIN, has SignedDistances measure every pixel's way to the
 * outline, halves the resolution and uploads the result at the cursor. Glyphs are packed in rows
 * and stay where they are put. One that does not fit below is remembered as an empty Glyph, which
 * the caller can tell by its box. Creating, adding, binding and destroying need a current GL
 * context.
 */
#include "engine/ui/GlyphSheet.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Gl.h"

namespace gb {
namespace {

constexpr int SHEET_SIDE = 1536;
constexpr float PIXELS_PER_EM = Font::Coverage::PIXELS_PER_EM;
constexpr int MARGIN = static_cast<int>(GlyphSheet::REACH * PIXELS_PER_EM);
/// The field is kept at half the coverage's resolution.
constexpr int SHRINK = 2;
constexpr float FAR = 1e4f;

/// Turns each seed's own distance into the distance to the nearest seed, by handing offsets on in two sweeps.
std::vector<float> Spread(const std::vector<float>& seeds, glm::ivec2 size) {
    // dx and dy lead from a pixel to the nearest seed found so far, and `own` is that seed's
    // starting value. `distance` is `own` plus the length of that offset.
    struct Nearest {
        int dx, dy;
        float own, distance;
    };
    std::vector<Nearest> field;
    field.reserve(seeds.size());
    for (const float seed : seeds) field.push_back({0, 0, seed, seed});
    for (const int step : {1, -1}) {
        // The four neighbours that the current sweep has already passed. The second sweep runs
        // backwards and looks at the other four, so offsets travel in all directions.
        const int neighbours[4][2] = {{-step, 0}, {-step, -step}, {0, -step}, {step, -step}};
        // The outermost pixels are skipped, which keeps every neighbour inside the field. They
        // hold on to their seeds.
        for (int y = step > 0 ? 1 : size.y - 2; y > 0 && y < size.y - 1; y += step) {
            for (int x = step > 0 ? 1 : size.x - 2; x > 0 && x < size.x - 1; x += step) {
                Nearest& here = field[y * size.x + x];
                for (const auto& [nx, ny] : neighbours) {
                    Nearest via = field[(y + ny) * size.x + x + nx];
                    if (via.distance >= here.distance) continue;
                    via.dx += nx;
                    via.dy += ny;
                    via.distance = via.own + std::sqrt(static_cast<float>(via.dx * via.dx + via.dy * via.dy));
                    if (via.distance < here.distance) here = via;
                }
            }
        }
    }
    std::vector<float> distances;
    distances.reserve(field.size());
    for (const Nearest& nearest : field) distances.push_back(nearest.distance);
    return distances;
}

/// In pixels, positive inside. A partly covered pixel tells how far its centre is from the edge.
std::vector<float> SignedDistances(const Font::Coverage& coverage, glm::ivec2 size) {
    // `inked` seeds the way to the ink and `blank` the way out of it. A cover of 0.25 gives 0.25
    // and -0.25; a full pixel beside an empty one gets -0.5 + 1 = 0.5 from `blank`.
    std::vector<float> inked(size.x * size.y, FAR), blank(size.x * size.y, -0.5f);
    for (int y = 0; y < coverage.size.y; ++y) {
        for (int x = 0; x < coverage.size.x; ++x) {
            const float cover = coverage.pixels[y * coverage.size.x + x] / 255.0f;
            const int at = (y + MARGIN) * size.x + x + MARGIN;
            if (cover > 0) inked[at] = 0.5f - cover;
            blank[at] = cover < 1 ? cover - 0.5f : FAR;
        }
    }
    std::vector<float> distances = Spread(blank, size);
    const std::vector<float> outside = Spread(inked, size);
    for (size_t i = 0; i < distances.size(); ++i) {
        // A centre outside the ink takes the negated way to it, no further than MARGIN, beyond
        // which the stored field could not tell a difference.
        if (outside[i] > 0) distances[i] = -std::min<float>(outside[i], MARGIN);
    }
    return distances;
}

}  // namespace

GlyphSheet::GlyphSheet() {
    glGenTextures(1, &texture);
    Bind();
    const std::vector<uint8_t> blank(SHEET_SIDE * SHEET_SIDE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, SHEET_SIDE, SHEET_SIDE, 0, GL_RED, GL_UNSIGNED_BYTE, blank.data());
    // The default filter wants mipmaps, and without them the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
}

GlyphSheet::~GlyphSheet() {
    glDeleteTextures(1, &texture);
}

void GlyphSheet::Bind() const {
    glBindTexture(GL_TEXTURE_2D, texture);
}

const GlyphSheet::Glyph& GlyphSheet::Find(Typeface typeface, char32_t character) {
    const auto [entry, isNew] = glyphs.try_emplace({typeface, character});
    if (isNew) entry->second = Add(Font::Of(typeface).Rasterize(character));
    return entry->second;
}

GlyphSheet::Glyph GlyphSheet::Add(const Font::Coverage& coverage) {
    // Rounds up so that no pixel is cut off: 133 with its margins makes 67 texels, and `size`
    // below becomes an even 134 for the two by two blocks.
    const glm::ivec2 texels = (coverage.size + 2 * MARGIN + 1) / SHRINK;
    // A new row starts below the tallest glyph of the last one, and its own height starts from 0.
    if (cursor.x + texels.x > SHEET_SIDE) cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
    if (coverage.pixels.empty() || cursor.y + texels.y > SHEET_SIDE) return {};

    const glm::ivec2 size = texels * SHRINK;
    const std::vector<float> distances = SignedDistances(coverage, size);
    std::vector<uint8_t> field;
    for (int y = 0; y < size.y; y += SHRINK) {
        for (int x = 0; x < size.x; x += SHRINK) {
            const float* at = &distances[y * size.x + x];
            const float distance = (at[0] + at[1] + at[size.x] + at[size.x + 1]) / 4;
            // Maps -MARGIN to 0, the outline to 128 and MARGIN to 255; deeper inside stays at 255.
            field.push_back(static_cast<uint8_t>(std::lround(Clamp01(0.5f + distance / (2 * MARGIN)) * 255)));
        }
    }
    Bind();
    // The rows are packed bytes, and the default alignment of 4 would skew any whose width is not
    // a multiple of it.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, cursor.x, cursor.y, texels.x, texels.y, GL_RED, GL_UNSIGNED_BYTE, field.data());

    // The lower left of the box, from the baseline's start with y upwards. The field's top lies
    // origin.y + MARGIN above the baseline, and its bottom size.y below that top.
    const Vec2 corner(-coverage.origin.x - MARGIN, coverage.origin.y + MARGIN - size.y);
    const Glyph glyph{{corner / PIXELS_PER_EM, Vec2(size) / PIXELS_PER_EM},
                      {Vec2(cursor) / float{SHEET_SIDE}, Vec2(texels) / float{SHEET_SIDE}}};
    cursor.x += texels.x;
    rowHeight = std::max(rowHeight, texels.y);
    return glyph;
}

}  // namespace gb
