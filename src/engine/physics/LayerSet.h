#pragma once

#include <cstdint>
#include <string_view>

namespace gb {

/// Physics layers. A layer exists by being named; there can be 64.
struct LayerSet {
    static constexpr uint64_t DEFAULT = 1;
    static constexpr uint64_t ALL = ~uint64_t{0};

    bool Intersects(LayerSet other) const { return (bits & other.bits) != 0; }

    uint64_t bits = 0;
};

/// Names apart by blanks.
void ParseInto(std::string_view text, LayerSet& layers);

}  // namespace gb
