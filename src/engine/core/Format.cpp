/*
 * Fills numbered places in a text and lays out numbers by pattern, working on decimal digits as
 * text. FormatAll finds each place and hands its value and pattern to FormatOne. For a finite
 * number, ToDecimal splits the digits, ParseLayout reads the pattern, and Write rounds, trims,
 * pads and groups them. Malformed input ends in Refuse, which throws.
 */
#include "engine/core/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace gb {

namespace {

/// A number's shortest digits. Rounding these, rather than the binary value, makes 12.345 come out as 12.35.
struct Decimal {
    bool isNegative = false;
    std::string whole;
    std::string fraction;
};

// The defaults serve an empty pattern: at least one whole digit, and as many decimals as the
// number has.
struct Layout {
    size_t minWhole = 1;
    size_t minFraction = 0;
    size_t maxFraction = std::string::npos;
    bool isGrouped = false;
    bool isPercent = false;
};

template <class Number>
Decimal ToDecimal(Number number) {
    // Fixed notation writes out every zero, so a double such as 1e308 takes 309 digits.
    char buffer[400];
    char* end = nullptr;
    if constexpr (std::floating_point<Number>) {
        end = std::to_chars(buffer, std::end(buffer), number, std::chars_format::fixed).ptr;
    } else {
        end = std::to_chars(buffer, std::end(buffer), number).ptr;
    }
    const bool isNegative = buffer[0] == '-';
    char* point = std::find(buffer, end, '.');
    // Without a point, `point` equals `end`, and the minimum keeps the fraction empty instead of
    // starting past the end.
    return {isNegative, {buffer + isNegative, point}, {std::min(point + 1, end), end}};
}

[[noreturn]] void Refuse(std::string_view text) {
    throw std::runtime_error(fmt::format("\"{}\" is not a valid format, or a value for it is missing", text));
}

size_t ParseCount(std::string_view digits, std::string_view context) {
    // The narrow type caps counts and indexes at 255; larger numbers, signs, blanks and empty text
    // are refused.
    uint8_t count = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    if (error != std::errc() || end != digits.data() + digits.size()) Refuse(context);
    return count;
}

Layout ParseLayout(std::string_view pattern) {
    if (pattern.empty()) return {};
    if (pattern[0] == 'P') {
        const size_t places = pattern.size() > 1 ? ParseCount(pattern.substr(1), pattern) : 2;
        return {1, places, places, true, true};
    }
    if (pattern.find_first_not_of("0#,.") != std::string_view::npos) Refuse(pattern);
    const std::string_view whole = pattern.substr(0, pattern.find('.'));
    const std::string_view fraction = pattern.substr(std::min(whole.size() + 1, pattern.size()));
    // "#,##0.0#" gives at least one whole digit, one to two decimals, and grouping. A pattern
    // without a point allows no decimals, so "00" rounds to a whole number.
    return {static_cast<size_t>(std::ranges::count(whole, '0')), static_cast<size_t>(std::ranges::count(fraction, '0')),
            fraction.size(), whole.find(',') != std::string_view::npos};
}

// The carry runs from the last kept decimal into the whole part: 9.995 at two places turns "99"
// into "00", then "9" into "0", and the leftover carry makes it 10.00.
void Round(Decimal& number, size_t places) {
    if (number.fraction.size() <= places) return;
    bool carry = number.fraction[places] >= '5';
    number.fraction.resize(places);
    for (std::string* digits : {&number.fraction, &number.whole}) {
        for (auto digit = digits->rbegin(); carry && digit != digits->rend(); ++digit) {
            carry = *digit == '9';
            *digit = carry ? '0' : static_cast<char>(*digit + 1);
        }
    }
    if (carry) number.whole.insert(0, "1");
}

std::string Write(Decimal number, const Layout& layout) {
    auto& [isNegative, whole, fraction] = number;
    // Moving two digits across the point multiplies by 100 exactly: 0.125 becomes 012.500. This
    // precedes rounding, so the places count in the percentage.
    if (layout.isPercent) {
        fraction += "00";
        whole += fraction.substr(0, 2);
        fraction.erase(0, 2);
    }
    Round(number, layout.maxFraction);
    whole.erase(0, whole.find_first_not_of('0'));
    fraction.erase(fraction.find_last_not_of('0') + 1);
    // Tested after rounding and trimming, so -0.001 under "0.00" comes out as 0.00 without a
    // minus.
    if (whole.empty() && fraction.empty()) isNegative = false;

    if (whole.size() < layout.minWhole) whole.insert(0, layout.minWhole - whole.size(), '0');
    if (fraction.size() < layout.minFraction) fraction.resize(layout.minFraction, '0');
    if (layout.isGrouped) {
        // Working from the right keeps the positions still to come valid: 1234567, then 1234,567,
        // then 1,234,567.
        for (size_t end = whole.size(); end > 3; end -= 3) whole.insert(end - 3, ",");
    }
    return (isNegative ? "-" : "") + whole + (fraction.empty() ? "" : ".") + fraction + (layout.isPercent ? "%" : "");
}

}  // namespace

std::string FormatOne(const FormatValue& value, std::string_view pattern) {
    return std::visit(
        [&]<class T>(const T& held) -> std::string {
            if constexpr (std::same_as<T, std::string>) {
                return held;
            } else {
                // These have no digits to split, so they must not reach ToDecimal.
                if (std::isnan(held)) return "NaN";
                if (std::isinf(held)) return held > 0 ? "Infinity" : "-Infinity";
                return Write(ToDecimal(held), ParseLayout(pattern));
            }
        },
        value.value);
}

std::string FormatAll(std::string_view text, std::span<const FormatValue> values) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '{' && text[i] != '}') {
            result += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == text[i]) {
            result += text[i++];
        } else {
            const size_t close = text.find('}', i);
            // A lone "}" finds itself, so `close == i` catches it; a "{" that is never closed
            // gives npos.
            if (close == i || close == std::string_view::npos) Refuse(text);
            const std::string_view place = text.substr(i + 1, close - i - 1);
            const std::string_view number = place.substr(0, place.find(':'));
            const size_t index = ParseCount(number, text);
            if (index >= values.size()) Refuse(text);
            // "{0:00}" passes "00" on; "{0}" has nothing after the number and passes an empty
            // pattern.
            result += FormatOne(values[index], place.substr(std::min(number.size() + 1, place.size())));
            i = close;
        }
    }
    return result;
}

}  // namespace gb
