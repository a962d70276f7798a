/*
 * Checks how Format fills numbered places and how FormatOne applies number patterns, by comparing
 * finished text.
 */
#include "engine/core/Format.h"

#include <gtest/gtest.h>

namespace gb {

namespace {

TEST(Format, FillsNumberedPlaces) {
    EXPECT_EQ(Format("{1}, {0} and {1} {{again}}", "a", 2), "2, a and 2 {again}");
    EXPECT_EQ(Format("{0} {1} {2} {3}", 20.0f, 0.1f, -1.5, true), "20 0.1 -1.5 True");
    // With a single argument, {1} is already out of range; the others are unclosed, unopened,
    // unnumbered, negative or have an unknown pattern.
    for (const char* broken : {"{1}", "{0", "0}", "{}", "{-1}", "{0:zz}"}) {
        EXPECT_THROW(Format(broken, 1), std::runtime_error) << broken;
    }
}

TEST(Format, FollowsNumberPatterns) {
    // Halves round away from zero (2.5 gives 3), a value rounded to nothing loses its minus sign,
    // and P multiplies by 100 before rounding.
    const std::tuple<double, const char*, const char*> cases[] = {
        {5, "00", "05"},           {-5, "00", "-05"},        {123, "00", "123"},
        {12.345, "0.##", "12.35"}, {2.5, "0.", "3"},         {99.999, "0.##", "100"},
        {0.5, "0.000", "0.500"},   {-0.004, "0.##", "0"},    {1234567.8, "#,##0", "1,234,568"},
        {0.12345, "P2", "12.35%"}, {123.4, "P0", "12,340%"},
    };
    for (const auto& [value, pattern, text] : cases) EXPECT_EQ(FormatOne(value, pattern), text) << pattern;
}

}  // namespace

}  // namespace gb
