#pragma once

#include "engine/ui/Alignment.h"
#include "engine/ui/Font.h"

namespace gb {

/// All that decides where a text's characters go.
struct TextStyle {
    bool operator==(const TextStyle&) const = default;

    Typeface font = Typeface::Display;
    float fontSize = 42;
    /// Shrinks the text until it fits its rectangle, but not below `minFontSize`.
    bool bestFit = false;
    float minFontSize = 24;
    /// Up and down, it is the capitals that are aligned, so a line looks centred in any font.
    Alignment alignment = Alignment::Center;
    /// Breaks lines at the rectangle's width. Otherwise only a line feed breaks them.
    bool wrap = false;
    /// In ems, from baseline to baseline.
    float lineSpacing = 1.2f;
    bool upperCase = false;
    /// Reads the tags <color=#RRGGBB>, <size=N> and <sprite name=X>, and passes over <b> and <i>.
    bool richText = true;
};

}  // namespace gb
