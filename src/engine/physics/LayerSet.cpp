/*
 * Turns layer names into bits. A new name takes the next place in a table shared by all calls, so
 * the bits follow the order of first use.
 */
#include "engine/physics/LayerSet.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Strings.h"

namespace gb {

void ParseInto(std::string_view text, LayerSet& layers) {
    static std::vector<std::string> names{"Default"};
    layers = {};
    for (const std::string_view name : Words(text)) {
        const auto bit = static_cast<size_t>(std::ranges::find(names, name) - names.begin());
        // An unknown name yields the table's size, so 64 means that every bit is taken.
        if (bit == 64) throw std::runtime_error("there is no room for another physics layer");
        if (bit == names.size()) names.emplace_back(name);
        layers.bits |= uint64_t{1} << bit;
    }
}

}  // namespace gb
