#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/ContentSize.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextStyle.h"

namespace gb {

struct TextLayout;

/// UTF-8 text in a rectangle, which it may overflow. It is laid out only when drawn or measured, so setting any
/// field costs nothing.
class Text : public Graphic, public TextStyle, public ContentSize {
public:
    GB_DERIVED_FIELDS(Graphic, text, font, fontSize, bestFit, minFontSize, alignment, wrap, lineSpacing, upperCase,
                      richText, outline, outlineColor);

    Text();
    ~Text() override;

    /// Makes what a player wrote safe to put inside rich text.
    static std::string Escape(std::string_view plain);

    /// Unwrapped, at `fontSize`.
    float PreferredWidth() override;
    float PreferredHeight() override;
    /// As it is drawn now.
    const TextLayout& Arranged();

    void Paint(CanvasPainter& painter) override;

    std::string text;
    /// The ink stroke, with its repeat a little lower.
    bool outline = false;
    Color outlineColor{0x18 / 255.0f, 0x17 / 255.0f, 0x2D / 255.0f};

private:
    struct Cache;

    Cache& FreshCache();

    std::unique_ptr<Cache> cache;
};

}  // namespace gb
