/*
 * Provides a two-float value type with arithmetic, interpolation and comparison, mostly inline.
 * The static functions and binary operators take copies and return new values; the in-place forms
 * assign such a result back to *this. Normalized() and the member Normalize() both go through the
 * static Normalize, so the rule for very short vectors lives in one place. Lengths start from
 * SqrMagnitude, which comparisons can use directly to spare a square root.
 */
#pragma once
// A 2D vector of floats. 2D angles are positive counterclockwise (+x toward +y).

#include <stdexcept>

#include "engine/math/mathf.h"

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

    // Returns a reference so that callers can write through the index; anything but 0 or 1 throws
    // std::out_of_range.
    float& operator[](int index) {
        switch (index) {
        case 0: return x;
        case 1: return y;
        default: throw std::out_of_range("Invalid Vector2 index!");
        }
    }
    // Casting const away only reuses the switch above: the component is read and returned by
    // value, so the vector does not change.
    float operator[](int index) const { return const_cast<Vector2&>(*this)[index]; }

    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector2 Normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    // Too short to have a direction (length at most 1e-5) gives zero.
    static Vector2 Normalize(Vector2 v) {
        float magnitude = v.Magnitude();
        // A NaN length fails this comparison as well and also yields zero.
        return magnitude > 0.00001f ? v / magnitude : Zero();
    }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // A t outside [0, 1] extrapolates: from (0, 0) to (10, 20), t = 1.5 gives (15, 30).
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Works per component, so the result may equal neither input: (1, 5) and (3, 2) give (1, 2).
    static Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    // Expects a unit normal, since the normal enters the product twice. Direction (1, -1) against
    // normal (0, 1) has dot -1 and factor 2, which gives (1, 1).
    static constexpr Vector2 Reflect(Vector2 direction, Vector2 normal) {
        float factor = -2.0f * Dot(normal, direction);
        return {factor * normal.x + direction.x, factor * normal.y + direction.y};
    }

    // Lands exactly on target once it is within reach; a negative maxDistanceDelta moves away from
    // it.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);
    // Degrees in [0, 180]; 0 when either vector is (nearly) zero.
    static float Angle(Vector2 from, Vector2 to);
    // Angle, negative when the turn from -> to is clockwise.
    static float SignedAngle(Vector2 from, Vector2 to);
    // currentVelocity is both input and output: keep one variable per smoothed value and start it
    // at zero for a value at rest.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime);

    // The engine's equality: the difference is shorter than about 1e-5.
    friend constexpr bool operator==(Vector2 a, Vector2 b) { return (a - b).SqrMagnitude() < 9.99999944e-11f; }
    // Exact member-wise equality.
    constexpr bool Equals(Vector2 other) const { return x == other.x && y == other.y; }

    constexpr Vector2 operator-() const { return {-x, -y}; }
    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator*(Vector2 v, float d) { return {v.x * d, v.y * d}; }
    friend constexpr Vector2 operator*(float d, Vector2 v) { return {v.x * d, v.y * d}; }
    friend constexpr Vector2 operator/(Vector2 v, float d) { return {v.x / d, v.y / d}; }
    constexpr Vector2& operator+=(Vector2 v) { return *this = *this + v; }
    constexpr Vector2& operator-=(Vector2 v) { return *this = *this - v; }
    constexpr Vector2& operator*=(float d) { return *this = *this * d; }
    constexpr Vector2& operator/=(float d) { return *this = *this / d; }
};

} // namespace engine
