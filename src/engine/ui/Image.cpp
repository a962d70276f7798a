/*
 * Draws a rectangle of sprite or plain colour in one of four ways: swept, tiled, sliced or as a
 * single piece. Paint settles the sprite, the area and the fill, and packs them into a Brush that
 * the helpers share. Tiles and slices go through Brush::Piece, which cuts each to the filled part,
 * while a sweep builds its own triangles from the amount.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Element.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/CanvasPainter.h"

namespace gb {
namespace {

constexpr float SMALLEST_TILE = 4;

/// Draws pieces of a sprite, cut to what the fill leaves.
struct Brush {
    /// `part` is in fractions of the sprite, y up.
    void Piece(const Area& area, const Area& part) const {
        // An area without size leaves nothing here, so the divisions below never meet a zero. With
        // 40 of 100 units shown, the piece keeps the first 0.4 of its part.
        const Area kept = area.Intersection(shown);
        if (kept.size.x <= 0 || kept.size.y <= 0) return;
        const Vec2 low = part.min + part.size * (kept.min - area.min) / area.size;
        const Vec2 size = part.size * kept.size / area.size;
        // The part counts upwards and the texture downwards: the bottom quarter, low 0 and size
        // 0.25, starts at 0.75.
        painter.Quad(kept, color, texture, {uv.min + uv.size * Vec2(low.x, 1 - low.y - size.y), uv.size * size}, blend);
    }

    CanvasPainter& painter;
    Color color;
    Texture* texture;
    Area uv;
    Blend blend;
    Area shown;
};

// A clockwise fill keeps the whole area here, as PaintSweep applies the amount itself.
Area Filled(Area area, Fill fill, float amount) {
    if (fill == Fill::FromLeft) area.size.x *= amount;
    return area;
}

void PaintSliced(const Brush& brush, const Area& area, const Sprite& sprite, float scale, bool hollow) {
    const Vec2 low(sprite.border.x, sprite.border.y), high(sprite.border.z, sprite.border.w);
    // Both axes shrink together, so that corners stay round.
    const Vec2 room = area.size / glm::max(low + high, 1e-3f);
    // Borders of 20 and 20 in a width of 30 give a room of 0.75, so each is drawn 15 wide and the
    // middle vanishes.
    scale = std::min({scale, room.x, room.y});
    const Vec2 edges[] = {area.min, area.min + low * scale, area.Max() - high * scale, area.Max()};
    const Vec2 parts[] = {Vec2(0), low / sprite.size, 1.0f - high / sprite.size, Vec2(1)};
    const auto cell = [](const Vec2* lines, int x, int y) {
        return Area{{lines[x].x, lines[y].y}, {lines[x + 1].x - lines[x].x, lines[y + 1].y - lines[y].y}};
    };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (!hollow || x != 1 || y != 1) brush.Piece(cell(edges, x, y), cell(parts, x, y));
        }
    }
}

void PaintTiled(const Brush& brush, const Area& area, Vec2 tile) {
    // Without a least size, a scale of 0 would keep the loops below from ever advancing.
    tile = glm::max(tile, SMALLEST_TILE);
    for (float y = area.min.y; y < area.Max().y; y += tile.y) {
        for (float x = area.min.x; x < area.Max().x; x += tile.x)
            brush.Piece({{x, y}, tile}, CanvasPainter::WHOLE_TEXTURE);
    }
}

// One triangle for each eighth of the turn, out to the rectangle's edge.
void PaintSweep(const Brush& brush, const Area& area, float amount) {
    const auto corner = [&](Vec2 offset) {
        return CanvasPainter::Corner{area.Center() + area.size * offset,
                                     brush.uv.Center() + brush.uv.size * Vec2(offset.x, -offset.y)};
    };
    const auto rim = [&](float turns) {
        const Vec2 direction(std::sin(glm::radians(turns * 360)), std::cos(glm::radians(turns * 360)));
        // Dividing by the longer component moves the point from a circle to the rectangle's edge.
        // An eighth of a turn lands exactly on a corner, so no triangle cuts one off.
        return corner(direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    for (float from = 0; from < amount; from += 0.125f) {
        brush.painter.Polygon(std::array{corner({}), rim(from), rim(std::min(from + 0.125f, amount))}, brush.color,
                              brush.texture);
    }
}

}  // namespace

GB_COMPONENT(Image);

void Image::ReadTemplate(const Element& element) {
    if (!sprite || element.Find("size") || element.tag != "Image") return;
    RectTransform& rect = Rect();
    // 1 on an axis whose anchors coincide and 0 on a stretched one, which therefore keeps its
    // size.
    const Vec2 isFree(glm::equal(rect.AnchorMin(), rect.AnchorMax()));
    rect.SetSizeDelta(rect.SizeDelta() + sprite->size * isFree);
}

void Image::Paint(CanvasPainter& painter) {
    const Sprite* shown = overrideSprite ? overrideSprite.get() : sprite.get();
    const Area area = preserveAspect && shown ? Rect().LocalArea().Fitted(shown->size) : Rect().LocalArea();
    if (!painter.WouldShow(area)) return;
    const float amount = std::isnan(fillAmount) ? 0 : Clamp01(fillAmount);
    const Brush brush{painter,
                      color,
                      shown ? shown->texture.get() : nullptr,
                      shown ? shown->uv : Area(),
                      opaque ? Blend::Opaque : Blend::Normal,
                      Filled(area, fill, amount)};
    // The order decides when settings conflict: a sweep ignores tiling and borders, and tiling
    // ignores borders.
    if (fill == Fill::Clockwise) {
        PaintSweep(brush, area, amount);
    } else if (shown && tiled) {
        PaintTiled(brush, area, shown->size * spriteScale);
    } else if (shown && shown->border != Vec4(0)) {
        PaintSliced(brush, area, *shown, spriteScale, hollow);
    } else {
        brush.Piece(area, CanvasPainter::WHOLE_TEXTURE);
    }
}

}  // namespace gb
