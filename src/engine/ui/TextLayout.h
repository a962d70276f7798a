#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/TextStyle.h"

namespace gb {

/// Where the characters of a text go in a box, whose top left is the origin; y is up.
struct TextLayout {
    /// Above the capitals and below the baseline, in ems, for accents and tails.
    static constexpr float LEADING = 0.2f;

    struct Character {
        char32_t code;
        float fontSize;
        /// The text's own when none.
        std::optional<Color> color;
        /// Shown in its place when set.
        SpriteRef sprite;
        /// The start of its baseline.
        Vec2 origin;
        float advance = 0;
    };

    static TextLayout Arrange(std::string_view text, const TextStyle& style, Vec2 box);

    std::vector<Character> characters;
    Vec2 extent;
    int lineCount = 0;
    /// What best fit has left of the style's.
    float fontSize = 0;
};

}  // namespace gb
