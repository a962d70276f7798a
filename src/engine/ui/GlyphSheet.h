#pragma once

#include <map>
#include <utility>

#include "engine/core/Math.h"
#include "engine/ui/Font.h"

namespace gb {

/// The characters drawn so far, as distance fields in one texture: one picture of each serves every size, and its
/// outline too. A texel of one half is the character's edge.
class GlyphSheet {
public:
    /// The distance from the edge, in ems, at which the field runs out.
    static constexpr float REACH = 0.15625f;

    struct Glyph {
        /// In ems from the start of the baseline, y up, with REACH to spare on every side.
        Area box;
        Area uv;
    };

    GlyphSheet();
    GlyphSheet(const GlyphSheet&) = delete;
    ~GlyphSheet();

    /// Its box is empty when it has no shape, or when the sheet is full.
    const Glyph& Find(Typeface typeface, char32_t character);
    void Bind() const;

private:
    Glyph Add(const Font::Coverage& coverage);

    std::map<std::pair<Typeface, char32_t>, Glyph> glyphs;
    unsigned texture = 0;
    glm::ivec2 cursor;
    int rowHeight = 0;
};

}  // namespace gb
