#pragma once
// Scalar helpers with the engine's exact edge rules: single precision, t
// clamped in Lerp, Sign(0) = 1, halves rounded to even. Gameplay code depends
// on these edges (a zero sign, a tie at .5), so none of them defers to the
// C library where its rule differs.

#include <cmath>
#include <limits>

namespace engine {

struct Mathf final {
    Mathf() = delete;

    static constexpr float PI = 3.14159274f;
    static constexpr float Deg2Rad = 0.017453292f;
    static constexpr float Rad2Deg = 57.29578f;
    // The smallest positive float, not the machine epsilon.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static float Abs(float f) { return std::fabs(f); }
    static int Abs(int value) {
        // The most negative int has no positive twin; saturate instead of overflowing.
        if (value == std::numeric_limits<int>::min()) return std::numeric_limits<int>::max();
        return value < 0 ? -value : value;
    }

    // Written as comparisons on purpose: a NaN in b is returned, a NaN in a is not.
    static float Min(float a, float b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int Min(int a, int b) { return a < b ? a : b; }
    static int Max(int a, int b) { return a > b ? a : b; }

    static float Clamp(float value, float min, float max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static int Clamp(int value, int min, int max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // 0 for an empty range, so callers never divide by zero.
    static float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }

    static float MoveTowards(float current, float target, float maxDelta) {
        if (Abs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }

    // A critically damped spring toward target that never overshoots it.
    static float SmoothDamp(float current, float target, float& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime);

    static bool Approximately(float a, float b) {
        return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }

    static float Repeat(float t, float length) {
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - Abs(t - length);
    }
    // The shortest signed turn from current to target, in (-180, 180].
    static float DeltaAngle(float current, float target) {
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return delta;
    }
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
    static float MoveTowardsAngle(float current, float target, float maxDelta) {
        float delta = DeltaAngle(current, target);
        if (-maxDelta < delta && delta < maxDelta) return target;
        return MoveTowards(current, current + delta, maxDelta);
    }

    // 1 at or above zero (either zero), -1 below and for NaN; never 0.
    static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    // The one rounding helper: nearest, ties to even (2.5 -> 2, -3.5 -> -4).
    // Independent of the floating-point environment's rounding mode.
    static float Round(float f) {
        // From 2^23 up every float is already whole; infinities and NaN pass through.
        if (!(Abs(f) < 8388608.0f)) return f;
        float floor = std::floor(f);
        float fraction = f - floor; // exact for floats in this range
        float rounded = floor;
        if (fraction > 0.5f || (fraction == 0.5f && std::fmod(floor, 2.0f) != 0.0f)) {
            rounded = floor + 1.0f;
        }
        return std::copysign(rounded, f); // -0.4 rounds to -0, like the hardware does
    }
    static int RoundToInt(float f) { return ToInt(Round(f)); }
    static float Floor(float f) { return std::floor(f); }
    static int FloorToInt(float f) { return ToInt(std::floor(f)); }
    static float Ceil(float f) { return std::ceil(f); }
    static int CeilToInt(float f) { return ToInt(std::ceil(f)); }

    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float power) { return std::exp(power); }
    static float Log(float f) { return std::log(f); }
    static float Log(float f, float base) { return std::log(f) / std::log(base); }
    static float Log10(float f) { return std::log10(f); }
    static float Sin(float radians) { return std::sin(radians); }
    static float Cos(float radians) { return std::cos(radians); }
    static float Tan(float radians) { return std::tan(radians); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }

    static bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
    // The smallest power of two at or above value; 0 for values below 1 and
    // for values beyond the largest int power of two.
    static int NextPowerOfTwo(int value);
    // The nearer of the powers of two around value; a tie goes up.
    static int ClosestPowerOfTwo(int value);

    // Hermite ease between from and to, t clamped.
    static float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }

private:
    // Float to int without undefined behaviour: NaN and values out of range
    // give the most negative int, as the hardware conversion does.
    static int ToInt(float f) {
        if (f >= -2147483648.0f && f < 2147483648.0f) return static_cast<int>(f);
        return std::numeric_limits<int>::min();
    }
};

} // namespace engine
