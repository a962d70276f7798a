#pragma once

#include <string_view>
#include <vector>

namespace gb {

/// The character of a voice in a sound recipe: a sum of sine waves, or noise when it has none.
struct Timbre {
    struct Partial {
        double ratio;  ///< of the note's frequency
        double gain;
        double damping = 0;  ///< how much sooner than the note it dies away
    };

    std::string_view name;
    std::vector<Partial> partials;

    /// Null for an unknown name.
    static const Timbre* Find(std::string_view name);
};

}  // namespace gb
