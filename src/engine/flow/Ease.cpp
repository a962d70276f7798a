/*
 * Turns linear progress into eased progress with one formula for each curve and no state. Evaluate
 * settles both ends first, so the formulas see only values between 0 and 1. Several Out curves are
 * an In curve run backwards, through the time left.
 */
#include "engine/flow/Ease.h"

#include <cmath>
#include <numbers>

namespace gb {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

float InBack(float t) {
    constexpr float OVERSHOOT = 1.70158f;  // by a tenth
    return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

// A fall and three bounces, each a parabola that comes down on 1.
float OutBounce(float t) {
    // The fall takes 1 unit and the bounces 1, 0.5 and 0.25, which makes 2.75.
    const float x = t * 2.75f;
    const auto arc = [x](float middle, float halfWidth) {
        // Gives 1 at halfWidth on either side of the middle, and halfWidth squared less at the
        // middle: the first bounce dips to 0.75.
        return 1 + (x - middle) * (x - middle) - halfWidth * halfWidth;
    };
    if (x < 1) return arc(0, 1);
    if (x < 2) return arc(1.5f, 0.5f);
    return x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear:
        case Ease::Flash: return t;  // a single flash is one even sweep
        case Ease::OutSine: return std::sin(t * PI / 2);
        case Ease::InOutSine: return (1 - std::cos(t * PI)) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::OutCubic: return 1 - left * left * left;
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * left * left * left;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutBack: return 1 - InBack(left);
        case Ease::OutBounce: return OutBounce(t);
        // The cosine swings once every 0.3 and its size halves every 0.1: the curve first crosses
        // 1 at 0.075 and reaches about 1.35 at 0.15.
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 2 * PI / 0.3f);
        case Ease::Step: return 0;
    }
    return t;
}

}  // namespace gb
