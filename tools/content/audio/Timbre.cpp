/*
 * Holds the table of voices that recipes can name, each a list of partials for the oscillator to
 * add up, or an empty list for noise. Harmonics computes the regular waves, and the other voices
 * spell out their ratios.
 */
#include "Timbre.h"

#include <algorithm>
#include <cmath>

namespace gb {
namespace {

/// Every `step`th harmonic up to `highest`. Stopping early keeps the classic waves round.
std::vector<Timbre::Partial> Harmonics(int step, int highest, double rolloff, double damping = 0) {
    std::vector<Timbre::Partial> partials;
    // For the triangle this gives harmonics 1, 3, 5 and 7 with gains 1, 1/9, 1/25 and 1/49.
    // Damping grows with n and spares the fundamental.
    for (int n = 1; n <= highest; n += step) partials.push_back({1.0 * n, std::pow(n, -rolloff), damping * (n - 1)});
    return partials;
}

}  // namespace

const Timbre* Timbre::Find(std::string_view name) {
    // Built on the first call and kept until the program ends, so layers may hold pointers into
    // it.
    static const Timbre TIMBRES[] = {
        {"noise", {}},
        {"sine", {{1, 1}}},
        {"triangle", Harmonics(2, 7, 2)},
        {"square", Harmonics(2, 9, 1.25)},
        {"saw", Harmonics(1, 18, 1)},
        {"brass", Harmonics(1, 10, 1.1, 0.35)},
        {"wood", {{1, 1}, {2.57, 0.4, 7}, {4.2, 0.15, 14}}},
        {"glass", {{1, 1}, {2.32, 0.3, 4}, {4.25, 0.1, 9}}},
        {"bell", {{1, 1}, {2, 0.4, 1}, {2.76, 0.25, 3}, {4.07, 0.12, 5}, {5.4, 0.06, 8}}},
        {"tin", {{1, 0.8}, {1.47, 0.6, 1}, {2.09, 0.5, 2}, {2.56, 0.35, 3}, {3.71, 0.25, 5}, {5.2, 0.14, 8}}},
    };
    const Timbre* found = std::ranges::find(TIMBRES, name, &Timbre::name);
    return found == std::end(TIMBRES) ? nullptr : found;
}

}  // namespace gb
