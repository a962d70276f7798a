/*
 * Turns text into typed values, or throws an error that quotes the text and says what was
 * expected. Numbers of each type go through ParseNumber, and vectors split into words whose axes
 * come back through the float ParseInto. Enums arrive as a table of names, which keeps the lookup
 * out of the header's template.
 */
#include "engine/core/ParseText.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace gb {
namespace {

[[noreturn]] void Refuse(std::string_view text, std::string_view expected) {
    throw std::runtime_error(fmt::format("\"{}\" is not {}", text, expected));
}

// The whole trimmed text must be one number. For an int, "1.5" stops at the point and is refused,
// as is a value too large for the type. from_chars also reads "inf" and "nan", which the last
// check turns away. `value` may already be overwritten when this throws.
template <class Number>
void ParseNumber(std::string_view text, Number& value, std::string_view expected) {
    const std::string_view digits = Trim(text);
    const char* begin = digits.data();
    const char* end = begin + digits.size();
    const auto result = std::from_chars(begin, end, value);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) Refuse(text, expected);
}

// With three axes, "2" gives (2, 2, 2) and "1 2 3" fills them in turn, while "1 2" or blank text
// is refused. A bad later word throws after earlier axes have been written.
template <class Vector>
void ParseAxes(std::string_view text, Vector& value) {
    const std::vector<std::string_view> words = Words(text);
    const bool isUniform = words.size() == 1;
    if (!isUniform && words.size() != value.length()) Refuse(text, fmt::format("1 or {} numbers", value.length()));
    for (int axis = 0; axis < value.length(); ++axis) ParseInto(words[isUniform ? 0 : axis], value[axis]);
}

}  // namespace

// Matches exactly: blanks around the word or capitals are refused, as nothing is trimmed here.
void ParseInto(std::string_view text, bool& value) {
    if (text != "true" && text != "false") Refuse(text, "true or false");
    value = text == "true";
}

void ParseInto(std::string_view text, int& value) {
    ParseNumber(text, value, "a whole number");
}

void ParseInto(std::string_view text, int64_t& value) {
    ParseNumber(text, value, "a whole number");
}

void ParseInto(std::string_view text, float& value) {
    ParseNumber(text, value, "a number");
}

void ParseInto(std::string_view text, double& value) {
    ParseNumber(text, value, "a number");
}

void ParseInto(std::string_view text, std::string& value) {
    value = text;
}

void ParseInto(std::string_view text, Color& value) {
    const std::optional<Color> color = Color::Parse(text);
    if (!color) Refuse(text, "a colour such as #FF7A29");
    value = *color;
}

void ParseInto(std::string_view text, Vec2& value) {
    ParseAxes(text, value);
}

void ParseInto(std::string_view text, Vec3& value) {
    ParseAxes(text, value);
}

void ParseInto(std::string_view text, Vec4& value) {
    ParseAxes(text, value);
}

// The first member with exactly this name wins. The list of choices is completed only on failure,
// giving an error such as "C" is not one of A B.
int ParseEnumMember(std::string_view text, std::span<const EnumMember> members) {
    std::string choices = "one of";
    for (const EnumMember& member : members) {
        if (member.name == text) return member.value;
    }
    for (const EnumMember& member : members) choices += fmt::format(" {}", member.name);
    Refuse(text, choices);
}

}  // namespace gb
