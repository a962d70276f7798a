/*
 * Turns a string and a style into placed characters. ReadRichText yields the characters with their
 * font sizes, Measure gives them advances, and Place breaks them into lines and sets the origins
 * and the extent. Under best fit, Place and Shrink take turns until the extent fits the box. Lines
 * are spans into the layout's own characters, so that vector must not grow or shrink while they
 * are in use.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <span>

#include "engine/ui/RichText.h"

namespace gb {
namespace {

using Character = TextLayout::Character;

// Each try is 4% smaller than the last: 42, 40.32, 38.71 and so on.
constexpr float FIT_STEP = 0.96f;
constexpr float SPRITE_WIDTH = 1.2f;
/// So that a box made to a text's own measure holds it.
constexpr float SLACK = 0.01f;

struct Line {
    std::span<Character> characters;
    float width = 0;
    float fontSize = 0;
};

void Measure(std::vector<Character>& characters, const TextStyle& style) {
    Font& font = Font::Of(style.font);
    for (size_t i = 0; i < characters.size(); ++i) {
        Character& character = characters[i];
        // A line feed keeps its advance of 0, so it adds nothing to a line's width.
        if (character.code == '\n') continue;
        const char32_t next = i + 1 < characters.size() ? characters[i + 1].code : 0;
        float ems = character.sprite ? SPRITE_WIDTH : font.Advance(character.code);
        // Kerning goes into the left character's advance, and only between two visible ones.
        if (character.code > ' ' && next > ' ') ems += font.Kerning(character.code, next);
        character.advance = ems * character.fontSize;
    }
}

/// How many characters the first line takes. It ends after a blank, or else in the middle of a word if it may.
size_t LineLength(std::span<const Character> characters, float room, bool splitsWords) {
    float width = 0;
    size_t afterBlank = 0;
    for (size_t i = 0; i < characters.size(); ++i) {
        if (characters[i].code == '\n') return i + 1;
        width += characters[i].advance;
        if (characters[i].code == ' ') {
            afterBlank = i + 1;
        } else if (width > room + SLACK && (afterBlank > 0 || (splitsWords && i > 0))) {
            // With a room of 10 and advances of 3, "ab cd" passes the room at "c" (12), so the
            // line is "ab " and takes 3 characters. A blank never starts a break, and a line takes
            // at least one character, or BreakLines would not end.
            return afterBlank > 0 ? afterBlank : i;
        }
    }
    return characters.size();
}

std::vector<Line> BreakLines(std::span<Character> rest, float room, bool splitsWords) {
    std::vector<Line> lines;
    while (!rest.empty()) {
        Line& line = lines.emplace_back(rest.first(LineLength(rest, room, splitsWords)));
        rest = rest.subspan(line.characters.size());
        float width = 0;
        for (const Character& character : line.characters) {
            width += character.advance;
            // Blanks at the end of a line do not count, or they would push aligned text off
            // centre.
            if (character.code != ' ' && character.code != '\n') line.width = width;
            line.fontSize = std::max(line.fontSize, character.fontSize);
        }
    }
    return lines;
}

// The first baseline lies LEADING plus the capitals' height below the top. At size 40 and a cap
// height of 0.7 that is 36, and the extent is 44. In a box 100 high with `before.y` at 0.5, the
// shift of 28 puts the baseline at -64 and the capitals' middle at -50.
void Place(TextLayout& layout, const TextStyle& style, Vec2 box, bool splitsWords) {
    const std::vector<Line> lines = BreakLines(layout.characters, style.wrap ? box.x : INFINITY, splitsWords);
    const Vec2 before = SpareRoomBefore(style.alignment);
    const float capHeight = Font::Of(style.font).CapHeight();
    layout.lineCount = static_cast<int>(lines.size());
    layout.extent = {};
    for (const Line& line : lines) {
        layout.extent.y += line.fontSize * (&line == &lines[0] ? TextLayout::LEADING + capHeight : style.lineSpacing);
        layout.extent.x = std::max(layout.extent.x, line.width);
        float x = (box.x - line.width) * before.x;
        for (Character& character : line.characters)
            character.origin = {std::exchange(x, x + character.advance), -layout.extent.y};
    }
    if (!lines.empty()) layout.extent.y += lines.back().fontSize * TextLayout::LEADING;
    for (Character& character : layout.characters) character.origin.y -= (box.y - layout.extent.y) * before.y;
}

// Advances are in proportion to the font size, so scaling replaces a new Measure. Sizes set by
// tags shrink by the same factor and may pass below the minimum.
void Shrink(TextLayout& layout, float fontSize) {
    const float factor = fontSize / std::exchange(layout.fontSize, fontSize);
    for (Character& character : layout.characters) {
        character.fontSize *= factor;
        character.advance *= factor;
    }
}

}  // namespace

TextLayout TextLayout::Arrange(std::string_view text, const TextStyle& style, Vec2 box) {
    TextLayout layout{.characters = ReadRichText(text, style), .fontSize = style.fontSize};
    Measure(layout.characters, style);
    const float smallest = std::max(style.minFontSize, 1.0f);
    while (style.bestFit && layout.fontSize > smallest) {
        // Words stay whole here, so a word that is too wide shrinks the text instead of being
        // split.
        Place(layout, style, box, false);
        if (layout.extent.x <= box.x + SLACK && layout.extent.y <= box.y + SLACK) return layout;
        Shrink(layout, std::max(layout.fontSize * FIT_STEP, smallest));
    }
    // Reached without best fit, or at the smallest size, where the text may overflow.
    Place(layout, style, box, true);
    return layout;
}

}  // namespace gb
