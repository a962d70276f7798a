#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Enum.h"

namespace gb {

/// A text or a number. A bool reads "True" or "False", and a named enum its member's name.
struct FormatValue {
    FormatValue(std::string text) : value(std::move(text)) {}
    FormatValue(std::string_view text) : value(std::string(text)) {}
    FormatValue(const char* text) : value(std::string(text)) {}
    FormatValue(bool flag) : value(std::string(flag ? "True" : "False")) {}
    FormatValue(float number) : value(number) {}
    FormatValue(double number) : value(number) {}
    template <std::signed_integral T>
    FormatValue(T number) : value(static_cast<int64_t>(number)) {}
    template <std::unsigned_integral T>
    FormatValue(T number) : value(static_cast<uint64_t>(number)) {}
    template <NamedEnum E>
    FormatValue(E member) : value(EnumName(member)) {}

    std::variant<std::string, int64_t, uint64_t, float, double> value;
};

/// With no pattern a number takes its shortest form: 20, 1.5. In a pattern "0" is a digit always written, "#" one
/// written when it counts, and "," groups thousands: "00", "0.##", "#,##0". "P2" is a percent with two places. Halves
/// round away from zero. Texts ignore the pattern.
std::string FormatOne(const FormatValue& value, std::string_view pattern = {});

std::string FormatAll(std::string_view text, std::span<const FormatValue> values);

/// Fills the numbered places of a text known only at run time, such as a translated one:
/// `Format("{0:00}:{1:00}", minutes, seconds)`. "{{" and "}}" are braces. Throws std::runtime_error on a malformed
/// place or one that has no value.
template <class... Args>
std::string Format(std::string_view text, const Args&... args) {
    const std::array<FormatValue, sizeof...(Args)> values{FormatValue(args)...};
    return FormatAll(text, values);
}

}  // namespace gb
