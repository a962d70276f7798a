#pragma once

#include <optional>
#include <string_view>

namespace gb {

/// sRGB with straight alpha, each channel 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// "#RRGGBB" or "#RRGGBBAA"; the "#" may be left out.
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return *this + other * -1; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return *this * Color{factor, factor, factor, factor}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color CLEAR{0, 0, 0, 0};

}  // namespace gb
