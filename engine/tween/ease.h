#pragma once
// Easing curves of tweens, numbered as authored content stores them. Every
// curve maps 0 to 0 and 1 to 1; back and elastic overshoot in between. The
// formulas are listed in this folder's README.

#include <cstdint>

namespace engine {

enum class Ease : uint8_t {
    Unset = 0, // the default ease (OutQuad)
    Linear = 1,
    InSine = 2,
    OutSine = 3,
    InOutSine = 4,
    InQuad = 5,
    OutQuad = 6,
    InOutQuad = 7,
    InCubic = 8,
    OutCubic = 9,
    InOutCubic = 10,
    InQuart = 11,
    OutQuart = 12,
    InOutQuart = 13,
    InQuint = 14,
    OutQuint = 15,
    InOutQuint = 16,
    InExpo = 17,
    OutExpo = 18,
    InOutExpo = 19,
    InCirc = 20,
    OutCirc = 21,
    InOutCirc = 22,
    InElastic = 23,
    OutElastic = 24,
    InOutElastic = 25,
    InBack = 26,
    OutBack = 27,
    InOutBack = 28,
    InBounce = 29,
    OutBounce = 30,
    InOutBounce = 31,
};

// The ease a tween gets when none is set.
constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased share of the way at t in [0, 1]; t outside is clamped. An
// unknown value eases as the default.
float EvaluateEase(Ease ease, float t);

} // namespace engine
