/*
 * Converts text between UTF-8 bytes and whole code points, one character at a time, with no state
 * kept between calls.
 */
#include "engine/core/Utf8.h"

#include <bit>

namespace gb {

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (size_t at = 0; at < text.size();) {
        const auto first = static_cast<unsigned char>(text[at++]);
        // Leading one bits give the length: 0 for ASCII, 1 for a stray continuation byte. For 0xE2
        // it is 3, and the mask 0x0F keeps 2.
        const int length = std::countl_one(first);
        char32_t character = first & (0x7F >> length);
        int read = 1;
        // Stops before a byte that does not continue the character, so that byte is decoded afresh
        // as the next one.
        for (; read < length && at < text.size() && (text[at] & 0xC0) == 0x80; ++read) {
            character = character << 6 | (text[at++] & 0x3F);
        }
        const bool isSound = length == 0 || (length >= 2 && length <= 4 && read == length && character <= 0x10FFFF);
        characters += isSound ? character : U'?';
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    constexpr unsigned char LEADS[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t character : characters) {
        // Each limit passed adds a continuation byte: U+20AC passes two and becomes E2 82 AC.
        const int following = (character > 0x7F) + (character > 0x7FF) + (character > 0xFFFF);
        text += static_cast<char>(LEADS[following] | character >> 6 * following);
        for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
    return text;
}

}  // namespace gb
