/*
 * Walks the object trees of the canvases and turns what their graphics paint into clipped polygons
 * for the batcher, which Flush then draws. Gather comes first, as it sets the viewport and the
 * pixel scale that Glyph needs. PaintTree hands clip and alpha down by value, and sets `inherited`
 * and `placement` before each Paint. The drawing calls and WouldShow read those two, so they
 * belong inside a Paint. Quad, Polygon and Glyph all end in Submit.
 */
#include "engine/ui/CanvasPainter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/render/ModelView.h"
#include "engine/render/ViewBatches.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GlyphSheet.h"
#include "engine/ui/Mask.h"
#include "engine/ui/QuadBatcher.h"

namespace gb {
namespace {

using Corner = CanvasPainter::Corner;

/// Eight corners, and one more for each side of the clip.
struct Outline {
    std::array<PaintVertex, 12> vertices;
    size_t count = 0;
};

/// Keeps what has `side * position[axis] >= side * limit`.
void Cut(Outline& outline, int axis, float limit, float side) {
    const auto inside = [&](const PaintVertex& vertex) { return (vertex.position[axis] - limit) * side; };
    const std::span whole = std::span(outline.vertices).first(outline.count);
    if (std::ranges::all_of(whole, [&](const PaintVertex& vertex) { return inside(vertex) >= 0; })) return;
    Outline kept;
    // A pass adds two vertices at most, so the loop stops while there is still room for both.
    for (size_t i = 0; i < whole.size() && kept.count + 2 <= kept.vertices.size(); ++i) {
        const PaintVertex& from = whole[i];
        const PaintVertex& to = whole[(i + 1) % whole.size()];
        if (inside(from) >= 0) kept.vertices[kept.count++] = from;
        if ((inside(from) >= 0) == (inside(to) >= 0)) continue;
        // The ends lie on different sides here, so the divisor is not zero. From 3 inside to 1
        // outside, t is 3 / (3 + 1) = 0.75.
        const float t = inside(from) / (inside(from) - inside(to));
        kept.vertices[kept.count++] = {glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t), from.color,
                                       from.edge};
    }
    outline = kept;
}

std::array<Corner, 4> CornersOf(const Area& area, const Area& uv) {
    const auto corner = [&](float x, float y) {
        // Positions count upwards and texture coordinates downwards, hence 1 - y: the lower
        // corners take the bottom of `uv`.
        return Corner{area.min + area.size * Vec2(x, y), uv.min + uv.size * Vec2(x, 1 - y)};
    };
    return {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
}

}  // namespace

CanvasPainter::CanvasPainter() : batcher(std::make_unique<QuadBatcher>()), glyphs(std::make_unique<GlyphSheet>()) {}

// Defined where QuadBatcher and GlyphSheet are complete types, which the unique_ptrs need to
// delete them.
CanvasPainter::~CanvasPainter() = default;

void CanvasPainter::Gather(const Area& screenPixels) {
    viewport = screenPixels;
    pixelScale = viewport.size.x / Screen::Width();
    for (const Canvas* canvas : Canvas::All()) PaintTree(*canvas->Object(), {.clip = {{}, Screen::Size()}});
}

void CanvasPainter::PaintTree(const SceneObject& object, Inherited above) {
    // Multiplies in every enabled group before anything is painted, so a group fades its object's
    // graphics wherever it stands among the components.
    for (const auto& component : object.Components()) {
        if (!component->IsEnabled()) continue;
        if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get())) above.alpha *= group->alpha;
    }
    // Nothing below can become visible again, because alphas only multiply, so the whole branch is
    // skipped.
    if (above.alpha <= 0) return;
    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (!graphic || !graphic->IsEnabled() || graphic->color.a <= 0) continue;
        inherited = above;
        // Set anew for each graphic, as the one before may have replaced it during its Paint.
        SetTransform(object.WorldMatrix());
        Guarded([&] { graphic->Paint(*this); });
    }
    if (object.ChildCount() == 0) return;
    // Comes after the object's own graphics, so a mask clips the children but not what its own
    // object paints. Nested masks leave only their common area.
    if (const Mask* mask = object.Get<Mask>(); mask && mask->IsEnabled()) {
        above.clip = above.clip.Intersection(mask->Rect().WorldArea());
    }
    const bool showsModels = object.Get<ModelView>() != nullptr;
    for (int i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = *object.Child(i);
        // Under a ModelView, a child without a rectangle is passed over together with everything
        // below it.
        if (child.IsActive() && (child.FindRect() || !showsModels)) PaintTree(child, above);
    }
}

void CanvasPainter::SetTransform(const Mat4& toScreen) {
    // Keeps x and y of the two axes in the plane and of the translation; depth is dropped.
    placement = {Vec2(toScreen[0]), Vec2(toScreen[1]), Vec2(toScreen[3])};
}

void CanvasPainter::Quad(const Area& area, Color color, Texture* texture, const Area& uv, Blend blend) {
    if (area.size.x > 0 && area.size.y > 0) Polygon(CornersOf(area, uv), color, texture, blend);
}

void CanvasPainter::Polygon(std::span<const Corner> corners, Color color, Texture* texture, Blend blend) {
    // A texture may have translucent texels, so a textured quad counts as solid only when it is
    // declared Opaque. Any fade, such as an alpha of 0.5, takes that away.
    const bool isSolid =
        color.a * inherited.alpha >= 1 && (blend == Blend::Opaque || (blend == Blend::Normal && !texture));
    Submit(corners, color, blend, {.texture = texture, .isOpaque = isSolid});
}

void CanvasPainter::Glyph(Typeface typeface, char32_t character, Vec2 origin, float fontSize, Color color,
                          float swell) {
    const GlyphSheet::Glyph& glyph = glyphs->Find(typeface, character);
    // The length of the vertical axis is the object's scale on the screen. At font size 40, scale
    // 2 and pixel scale 0.5, an em is 40 framebuffer pixels.
    const float pixelsPerEm = fontSize * glm::length(placement[1]) * pixelScale;
    if (glyph.box.size.x <= 0 || pixelsPerEm <= 0) return;
    // The field's margin is left out as far as it would draw nothing.
    const float trim = std::max(GlyphSheet::REACH - swell - 1 / pixelsPerEm, 0.0f);
    // Takes the same share off the texture as off the box, so that the glyph is not stretched.
    const Vec2 uvTrim = glyph.uv.size * trim / glyph.box.size;
    const Area area{origin + (glyph.box.min + trim) * fontSize, (glyph.box.size - 2 * trim) * fontSize};
    constexpr float EMS_PER_UNIT = 2 * GlyphSheet::REACH;
    // The sheet stores the outline as 0.5, and one unit of its field spans EMS_PER_UNIT ems. A
    // swell lowers the threshold, down to 0 at a swell of REACH; the second value converts field
    // units to framebuffer pixels.
    Submit(CornersOf(area, {glyph.uv.min + uvTrim, glyph.uv.size - 2.0f * uvTrim}), color, Blend::Normal,
           {.glyphs = glyphs.get()}, {0.5f - swell / EMS_PER_UNIT, EMS_PER_UNIT * pixelsPerEm});
}

void CanvasPainter::Submit(std::span<const Corner> corners, Color color, Blend blend, const PaintState& state,
                           Vec2 edge) {
    const float alpha = Clamp01(color.a * inherited.alpha);
    // The colour is multiplied by its alpha beforehand: red 1 at alpha 0.5 becomes 0.5. Additive
    // paint carries alpha 0.
    const glm::u8vec4 paint = PackColor((color * alpha).WithAlpha(blend == Blend::Additive ? 0 : alpha));
    Outline outline;
    for (const Corner& corner : corners)
        outline.vertices[outline.count++] = {ToScreen(corner.position), corner.uv, paint, edge};
    for (int axis = 0; axis < 2; ++axis) {
        Cut(outline, axis, inherited.clip.min[axis], 1);
        Cut(outline, axis, inherited.clip.Max()[axis], -1);
    }
    if (outline.count >= 3) batcher->Add(std::span(outline.vertices).first(outline.count), state);
}

bool CanvasPainter::WouldShow(const Area& area) const {
    const Vec2 center = ToScreen(area.Center());
    // The size of the upright box around the placed area. A 10 by 10 square turned by 45 degrees
    // counts as about 14 by 14, so the answer may be yes for one that just misses the clip.
    const Vec2 size = glm::abs(placement[0]) * area.size.x + glm::abs(placement[1]) * area.size.y;
    return size.x > 0 && size.y > 0 && inherited.clip.Overlaps({center - size * 0.5f, size});
}

void CanvasPainter::Flush() {
    const glm::ivec4 pixels(viewport.min, viewport.size);
    glViewport(pixels.x, pixels.y, pixels.z, pixels.w);
    batcher->Flush();
}

}  // namespace gb
