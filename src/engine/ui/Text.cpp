/*
 * Lays out and paints a string, keeping results until something they depend on changes. The
 * measuring methods and Arranged begin with FreshCache, which drops everything when text or style
 * differs, and then redo their own part only if it is missing or its width or box has changed.
 * Paint places the arranged characters from the rectangle's top left corner.
 */
#include "engine/ui/Text.h"

#include <optional>

#include "engine/scene/ComponentType.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/TextLayout.h"

namespace gb {
namespace {

// In ems.
constexpr float OUTLINE_WIDTH = 0.095f;
constexpr float OUTLINE_DROP = 0.07f;
constexpr float SPRITE_SIZE = 1.1f;

void PaintSprite(CanvasPainter& painter, const TextLayout::Character& character, Vec2 origin, float capHeight,
                 float alpha) {
    const Vec2 center = origin + Vec2(character.advance, capHeight * character.fontSize) * 0.5f;
    const Vec2 size(SPRITE_SIZE * character.fontSize);
    const Sprite& sprite = *character.sprite;
    painter.Quad(Area{center - size * 0.5f, size}.Fitted(sprite.size), WHITE.WithAlpha(alpha), sprite.texture.get(),
                 sprite.uv);
}

}  // namespace

GB_COMPONENT(Text);

/// What was worked out from this text and style.
struct Text::Cache {
    std::string text;
    TextStyle style;
    std::optional<TextLayout> arranged;
    Vec2 arrangedIn;
    std::optional<float> width, height;
    float heightAt = 0;
};

Text::Text() = default;
Text::~Text() = default;

// The escape turns back into '<' only where the style has rich text on.
std::string Text::Escape(std::string_view plain) {
    return ReplaceAll(plain, "<", "<lt>");
}

Text::Cache& Text::FreshCache() {
    const TextStyle& style = *this;
    if (!cache || cache->text != text || cache->style != style) cache = std::make_unique<Cache>(text, style);
    return *cache;
}

float Text::PreferredWidth() {
    Cache& known = FreshCache();
    if (!known.width) {
        TextStyle free = known.style;
        free.wrap = free.bestFit = false;
        known.width = TextLayout::Arrange(text, free, {}).extent.x;
    }
    return *known.width;
}

float Text::PreferredHeight() {
    Cache& known = FreshCache();
    const float width = Rect().Size().x;
    // The exchange stands first so that the width is stored even while no height is known; the
    // other way round the short circuit would skip it and the next call would measure again.
    if (std::exchange(known.heightAt, width) != width || !known.height) {
        TextStyle free = known.style;
        free.bestFit = false;
        known.height = TextLayout::Arrange(text, free, {width, 0}).extent.y;
    }
    return *known.height;
}

const TextLayout& Text::Arranged() {
    Cache& known = FreshCache();
    const Vec2 box = Rect().Size();
    if (std::exchange(known.arrangedIn, box) != box || !known.arranged) {
        // A side of no length is not a side to fit.
        const Vec2 room = glm::mix(box, Vec2(1e4f), glm::lessThanEqual(box, Vec2(0)));
        known.arranged = TextLayout::Arrange(text, known.style, room);
        // Brings text back from the large room that replaced an empty side: centred, with a box 0
        // wide and a room of 10000, it shifts by -5000. A side with a length shifts by 0.
        const Vec2 shift = (box - room) * SpareRoomBefore(alignment) * Vec2(1, -1);
        for (TextLayout::Character& character : known.arranged->characters) character.origin += shift;
    }
    return *known.arranged;
}

void Text::Paint(CanvasPainter& painter) {
    const Area area = Rect().LocalArea();
    const TextLayout& layout = Arranged();
    // Text may spill out of its rectangle, so the tested area grows by the layout's extent on
    // every side.
    if (!painter.WouldShow({area.min - layout.extent, area.size + 2.0f * layout.extent})) return;
    const Vec2 topLeft(area.min.x, area.Max().y);
    // The outlines go down before the first face, so that none covers a neighbouring letter.
    for (const float drop : {OUTLINE_DROP, 0.0f}) {
        for (const TextLayout::Character& character : layout.characters) {
            if (!outline || character.code <= ' ') continue;
            // The text's alpha counts twice: at 0.5 an opaque outline drops to 0.25.
            painter.Glyph(font, character.code, topLeft + character.origin - Vec2(0, drop * character.fontSize),
                          character.fontSize, outlineColor.WithAlpha(outlineColor.a * color.a * color.a),
                          OUTLINE_WIDTH);
        }
    }
    for (const TextLayout::Character& character : layout.characters) {
        const Vec2 origin = topLeft + character.origin;
        if (character.sprite) PaintSprite(painter, character, origin, Font::Of(font).CapHeight(), color.a);
        if (character.code <= ' ') continue;
        // A colour from a tag replaces the text's own but still fades with the text's alpha.
        painter.Glyph(font, character.code, origin, character.fontSize,
                      character.color ? *character.color * WHITE.WithAlpha(color.a) : color);
    }
}

}  // namespace gb
