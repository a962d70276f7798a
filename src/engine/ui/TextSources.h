#pragma once

#include <string>

namespace gb {

/// Where the content keeps what texts are drawn with. The game names them when it sets up the engine.
struct TextSources {
    /// A typeface's font is the resource named by this followed by the typeface's name.
    std::string fontFolder;
    /// The atlas whose sprites a rich text may place inline, as in <sprite name="coin">.
    std::string inlineSprites;
};

}  // namespace gb
