/*
 * Turns amounts, file sizes, fractions and coin prices into short display text. CurrencyToString
 * scales a value by 1,000 and takes the matching entry from SUFFIX; the coin functions build on it
 * or on plain digits and put the icon in front. Both tables are filled during static
 * initialisation, so static initialisers in other files must not rely on them.
 */
#include "app/util/NumberText.h"

#include <array>
#include <cctype>

#include "engine/core/Format.h"

namespace gb {

namespace {

constexpr char COIN[] = "<sprite name=coin>";

std::vector<std::string> MakeSuffixes() {
    std::vector<std::string> suffixes{"", "K", "M", "B", "T"};
    // The 5 fixed suffixes and 4 times 26 pairs make 109 entries; "aa" at index 5 stands for
    // 10^15.
    for (char first = 'a'; first <= 'd'; ++first) {
        for (char second = 'a'; second <= 'z'; ++second) suffixes.push_back({first, second});
    }
    return suffixes;
}

std::vector<std::string> MakeLongNames() {
    static constexpr std::array FIRST{"", "m", "b", "tr", "quadr", "quint", "sext", "sept", "oct", "non"};
    static constexpr std::array UNITS{"", "un", "duo", "tre", "quattuor", "quin", "sex", "septen", "octo", "novem"};
    static constexpr std::array TENS{"",         "dec",        "vigint",   "trigint",  "quadragint", "quinquagint",
                                     "sexagint", "septuagint", "octogint", "nonagint", "cent"};
    std::vector<std::string> names{""};
    for (int n = 1; n <= 101; ++n) {
        // Below 10 the names are irregular; from there on a unit and a ten are joined. For n = 12
        // that is "duo" + "dec" + "illion". Entry n stands for 10^(3n + 3), so this table is one
        // step off SUFFIX: "Million" is at 1, "M" at 2.
        std::string name = (n < 10 ? FIRST[n] : std::string(UNITS[n % 10]) + TENS[n / 10]) + "illion";
        name[0] = static_cast<char>(std::toupper(name[0]));
        names.push_back(name);
    }
    return names;
}

}  // namespace

const std::vector<std::string> Annotation::SUFFIX = MakeSuffixes();
const std::vector<std::string> Annotation::ANNOTATION = MakeLongNames();

std::string Util::CurrencyToString(double value) {
    // From 50 up to a million the number is written out without decimals; smaller ones keep up to
    // two.
    if (value >= 50 && value < 1'000'000) return FormatOne(value, "#,##0");
    size_t power = 0;
    // 12,345,678 is divided twice, to 12.345678 with suffix "M". The bound on `power` keeps huge
    // or infinite values at the last suffix. Negative values are never scaled.
    for (; value >= 1000 && power + 1 < Annotation::SUFFIX.size(); ++power) value /= 1000;
    return FormatOne(value, "#,##0.##") + Annotation::SUFFIX[power];
}

std::string Util::FileSize(double bytes) {
    static constexpr std::array UNITS{"B", "KB", "MB", "GB", "TB"};
    size_t unit = 0;
    // 1536 becomes 1.5 with "KB". Beyond the last unit the number simply grows.
    for (; bytes >= 1024 && unit + 1 < UNITS.size(); ++unit) bytes /= 1024;
    return Format("{0:0.##}{1}", bytes, UNITS[unit]);
}

std::string Util::Percent(double fraction) {
    return FormatOne(fraction, "P2");
}

std::string Util::CoinToDisplayString(const std::string& text) {
    return COIN + text;
}

std::string Util::CoinToDisplayString(int amount) {
    return CoinToDisplayString(CurrencyToString(amount));
}

std::string Util::CoinToPriceString(int amount) {
    // Writes all digits, so 1500000 stays as it is, where CoinToFormattedPriceString gives "1.5M".
    return CoinToDisplayString(amount <= 0 ? "FREE" : std::to_string(amount));
}

std::string Util::CoinToFormattedPriceString(int amount) {
    return CoinToDisplayString(amount <= 0 ? "FREE" : CurrencyToString(amount));
}

std::string Util::CoinToPriceStringColor(int amount, bool isValueSufficient, bool useCoinSprite,
                                         const std::string& sufficientColorCode) {
    // The caller's colour applies only when there is enough; a shortfall has a fixed colour.
    const std::string color = isValueSufficient ? sufficientColorCode : "#FF7300";
    return (useCoinSprite ? std::string(COIN) + " " : "") +
           Format("<color={1}>{0}</color>", CoinToPriceString(amount), color);
}

}  // namespace gb
