/*
 * Cuts, searches and rewrites text. Trim, Words and Split copy no characters: their results are
 * views into the argument, so its characters must outlive them. The functions that change text
 * return new strings.
 */
#include "engine/core/Strings.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace gb {
namespace {

// Moves the 26 letters from `fromA` on to the same places after `toA`, so 'b' becomes 'B'. Other
// bytes, those of UTF-8 sequences included, stay as they are.
std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string result(text);
    for (char& c : result) {
        if (c >= fromA && c < fromA + 26) c = static_cast<char>(c - fromA + toA);
    }
    return result;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(BLANKS);
    // Text of blanks alone ends here; substr would throw on a start of npos.
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

// "a,,b" split at commas gives "a" and "b". After the last word `end` is npos: substr then stops
// at the end of the text, and the next search returns npos and ends the loop.
std::vector<std::string_view> Words(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> words;
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const size_t end = text.find_first_of(separators, start);
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

// Gives one piece more than there are separators: "a,,b" makes three, and empty text makes one
// empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

// Counts the newlines before `offset`, so a newline belongs to the line it ends. An offset past
// the end of the text throws.
int LineAt(std::string_view text, size_t offset) {
    return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}

// Goes on after each match and never searches what it inserted, so replacing "a" with "aa" ends.
// An empty `from` returns the text unchanged.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string TypeName(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence free as the deleter. If it returns
    // null, the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return ReplaceAll(name ? name.get() : type.name(), "gb::", "");
}

}  // namespace gb
