/*
 * Maps a linear share of the way to an eased one. EvaluateEase pins both ends and passes the rest
 * to one helper per curve family, so those helpers see t strictly between 0 and 1. In each family
 * helper the default case is the in-out curve, made of two halves that meet at t = 0.5.
 */
#include "engine/tween/ease.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;        // overshoot of the back curves
constexpr float kBackInOut = kBack * 1.525f;
// Scales the phase of the elastic sine: with 10 t inside it, one full swing takes 3 / 10 = 0.3 of
// the way. The in-out curve uses 20 t, so its swing takes 4.5 / 20 = 0.225.
constexpr float kElastic = 2.0f * kPi / 3.0f;
constexpr float kElasticInOut = 2.0f * kPi / 4.5f;

float Pow(float t, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

float InPower(float t, int n) { return Pow(t, n); }
// The in curve turned half a circle: it starts fast and slows toward 1.
float OutPower(float t, int n) { return 1.0f - Pow(1.0f - t, n); }
float InOutPower(float t, int n) {
    // The factor makes the halves meet. For n = 3 at t = 0.5, the first gives 4 * 0.125 = 0.5 and
    // the second 1 - 1 / 2 = 0.5.
    return t < 0.5f ? Pow(2.0f, n - 1) * Pow(t, n) : 1.0f - Pow(-2.0f * t + 2.0f, n) / 2.0f;
}

// Four parabolic arcs. n equals d squared, so the first arc reaches 1 at t = 1 / d. Each later arc
// is centred on the value subtracted from t, has the added constant as its lowest point and
// touches 1 at both edges: at t = 2 / d the second gives 0.25 + 0.75.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Sine(Ease ease, float t) {
    switch (ease) {
    case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine: return std::sin(t * kPi / 2.0f);
    default: return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    }
}

// These formulas miss their ends slightly: InExpo tends to 2^-10, about 0.001, as t nears 0. The
// exact 0 and 1 come from EvaluateEase.
float Expo(Ease ease, float t) {
    switch (ease) {
    case Ease::InExpo: return std::exp2(10.0f * t - 10.0f);
    case Ease::OutExpo: return 1.0f - std::exp2(-10.0f * t);
    default:
        return t < 0.5f ? std::exp2(20.0f * t - 10.0f) / 2.0f : (2.0f - std::exp2(-20.0f * t + 10.0f)) / 2.0f;
    }
}

// The square roots need t within 0 to 1; outside it their arguments can turn negative and give
// NaN.
float Circ(Ease ease, float t) {
    switch (ease) {
    case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    default:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                        : (std::sqrt(1.0f - Pow(-2.0f * t + 2.0f, 2)) + 1.0f) / 2.0f;
    }
}

float Elastic(Ease ease, float t) {
    switch (ease) {
    // The offset 10.75 sets the phase so that the sine is -1 at t = 1, which brings the curve to
    // exactly 1 there apart from rounding.
    case Ease::InElastic: return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElastic);
    case Ease::OutElastic: return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * kElastic) + 1.0f;
    default:
        return t < 0.5f ? -(std::exp2(20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * kElasticInOut)) / 2.0f
                        : std::exp2(-20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * kElasticInOut) / 2.0f + 1.0f;
    }
}

// InBack first dips below 0, to about -0.088 at t = 0.5; OutBack mirrors it and rises above 1
// before settling.
float Back(Ease ease, float t) {
    switch (ease) {
    case Ease::InBack: return (kBack + 1.0f) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
        const float u = t - 1.0f;
        return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
    }
    default: {
        const float u = 2.0f * t;
        return t < 0.5f ? u * u * ((kBackInOut + 1.0f) * u - kBackInOut) / 2.0f
                        : ((u - 2.0f) * (u - 2.0f) * ((kBackInOut + 1.0f) * (u - 2.0f) + kBackInOut) + 2.0f) / 2.0f;
    }
    }
}

float Bounce(Ease ease, float t) {
    switch (ease) {
    // Derived from OutBounce by mirroring. The in-out curve squeezes both into half the range: t =
    // 0.25 gives (1 - OutBounce(0.5)) / 2, about 0.117.
    case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce: return OutBounce(t);
    default: return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
}

// The polynomial eases: quad (2) to quint (5); in, out, in-out in turn.
float Power(Ease ease, float t) {
    // Relies on the enum keeping these twelve values consecutive, in groups of three. InOutQuart
    // is 13, so index is 8, power is 2 + 2 = 4 and the remainder 2 picks in-out.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InQuad);
    const int power = 2 + index / 3;
    switch (index % 3) {
    case 0: return InPower(t, power);
    case 1: return OutPower(t, power);
    default: return InOutPower(t, power);
    }
}

} // namespace

// A NaN t fails the first comparison and gives 0.
float EvaluateEase(Ease ease, float t) {
    // The ends are exact for every curve, so a finished tween sits on its end.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine:
    case Ease::OutSine:
    case Ease::InOutSine: return Sine(ease, t);
    case Ease::InQuad:
    case Ease::OutQuad:
    case Ease::InOutQuad:
    case Ease::InCubic:
    case Ease::OutCubic:
    case Ease::InOutCubic:
    case Ease::InQuart:
    case Ease::OutQuart:
    case Ease::InOutQuart:
    case Ease::InQuint:
    case Ease::OutQuint:
    case Ease::InOutQuint: return Power(ease, t);
    case Ease::InExpo:
    case Ease::OutExpo:
    case Ease::InOutExpo: return Expo(ease, t);
    case Ease::InCirc:
    case Ease::OutCirc:
    case Ease::InOutCirc: return Circ(ease, t);
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic: return Elastic(ease, t);
    case Ease::InBack:
    case Ease::OutBack:
    case Ease::InOutBack: return Back(ease, t);
    case Ease::InBounce:
    case Ease::OutBounce:
    case Ease::InOutBounce: return Bounce(ease, t);
    // Unset and numbers outside the enum land here. The curve is spelled out, so it has to change
    // together with kDefaultEase.
    default: return OutPower(t, 2);
    }
}

} // namespace engine
