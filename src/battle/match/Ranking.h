#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace gb {

/// Truncated, so that only a full base reads 100.
inline int FillPercentage(int boxes, int boxCount) {
    return boxCount > 0 ? static_cast<int>(static_cast<float>(boxes) / static_cast<float>(boxCount) * 100) : 0;
}

/// How full a base is, so that bases of different sizes (as in the first lessons) compare fairly.
inline double FillFraction(int boxes, int boxCount) {
    return boxCount > 0 ? static_cast<double>(boxes) / static_cast<double>(boxCount) : 0;
}

/// The fullest first. Of two that are level, the one that was ahead stays ahead.
template <class Base, class CountBoxes>
void SettleRanking(std::vector<Base>& ranking, CountBoxes countBoxes) {
    std::ranges::stable_sort(ranking, std::greater{}, countBoxes);
}

}  // namespace gb
