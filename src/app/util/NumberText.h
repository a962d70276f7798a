#pragma once

#include <string>
#include <vector>

namespace gb::Annotation {

/// By power of 1,000: "", "K", "M", "B", "T", then "aa" to "dz".
extern const std::vector<std::string> SUFFIX;
/// "", then "Million" (10^6) to "Uncentillion" (10^306).
extern const std::vector<std::string> ANNOTATION;

}  // namespace gb::Annotation

namespace gb::Util {

/// "49.5", "999,999", "12.35M".
std::string CurrencyToString(double value);
/// "1023B", "1.5KB".
std::string FileSize(double bytes);
/// 0.5 is "50.00%".
std::string Percent(double fraction);

/// Rich text with the coin icon in front. A price of 0 or less reads "FREE".
std::string CoinToDisplayString(const std::string& text);
std::string CoinToDisplayString(int amount);
std::string CoinToPriceString(int amount);
std::string CoinToFormattedPriceString(int amount);
std::string CoinToPriceStringColor(int amount, bool isValueSufficient, bool useCoinSprite,
                                   const std::string& sufficientColorCode);

}  // namespace gb::Util
