/*
 * Hashes text for saved keys and passes integer draws on to the engine's generator.
 */
#include "app/util/Util.h"

#include "engine/core/Random.h"

namespace gb::Util {

uint32_t Hash(std::string_view text) {
    uint32_t hash = 0;
    // Multiplies first and then mixes in the low byte; swapping the two would change every saved
    // key.
    const auto add = [&](uint32_t utf16Unit) { hash = (hash * 2166136261u) ^ (utf16Unit & 0xFF); };
    for (size_t i = 0; i < text.size();) {
        // Decodes UTF-8 so that the hash runs over UTF-16 units: bytes C3 A9 become the one unit
        // E9. Text cut off in mid-character ends the inner loop early.
        uint32_t code = static_cast<uint8_t>(text[i++]);
        int following = code >= 0xF0 ? 3 : code >= 0xE0 ? 2 : code >= 0xC0 ? 1 : 0;
        if (following > 0) code &= 0x3F >> following;
        for (; following > 0 && i < text.size(); --following) code = code << 6 | (text[i++] & 0x3F);
        // Above 0xFFFF there are two units. Their surrogate prefixes are left out, as they do not
        // touch the low byte that is hashed.
        if (code > 0xFFFF) add((code - 0x10000) >> 10);
        add(code);
    }
    return hash;
}

int Random(int min, int max) {
    return gb::Random::Range(min, max);
}

}  // namespace gb::Util
