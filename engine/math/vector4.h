/*
 * Provides a four-float value type whose w takes part in every operation like the other three
 * components. Length, dot product, interpolation and equality therefore work in four dimensions,
 * with no special treatment of homogeneous points. Conversions to and from Vector3 are explicit,
 * so adding or dropping w shows at the call site. As in the smaller vectors, the in-place forms
 * assign the result of the value-returning ones.
 */
#pragma once
// A 4D vector of floats: matrix columns and rows, homogeneous points.

#include <stdexcept>

#include "engine/math/mathf.h"
#include "engine/math/vector3.h"

namespace engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w = 0.0f) : x(x), y(y), z(z), w(w) {}
    // w defaults to 0, which makes a homogeneous direction that translation leaves alone; pass 1
    // for a point.
    constexpr explicit Vector4(Vector3 v, float w = 0.0f) : x(v.x), y(v.y), z(v.z), w(w) {}
    // Drops w without dividing by it: (2, 4, 6, 2) becomes (2, 4, 6), not (1, 2, 3). Do the
    // perspective division first where it is needed.
    constexpr explicit operator Vector3() const { return {x, y, z}; }

    static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    // Indices 0 to 3 follow the declaration order x, y, z, w; anything else throws
    // std::out_of_range.
    float& operator[](int index) {
        switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        case 3: return w;
        default: throw std::out_of_range("Invalid Vector4 index!");
        }
    }
    // The cast only lends the switch above to const vectors; the component comes back by value.
    float operator[](int index) const { return const_cast<Vector4&>(*this)[index]; }

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector4 Normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b) { return (a - b).Magnitude(); }
    // Scales w along with the rest: (0, 3, 0, 4) has length 5 and becomes (0, 0.6, 0, 0.8). A
    // length of at most 1e-5 gives zero instead of a huge or undefined quotient.
    static Vector4 Normalize(Vector4 v) {
        float magnitude = v.Magnitude();
        return magnitude > 0.00001f ? v / magnitude : Zero();
    }
    static Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // t = 0 gives a exactly, but at t = 1 rounding in a + (b - a) may miss b by a little.
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    static Vector4 Min(Vector4 a, Vector4 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static Vector4 Max(Vector4 a, Vector4 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }

    // The engine's equality: the difference is shorter than about 1e-5.
    friend constexpr bool operator==(Vector4 a, Vector4 b) { return (a - b).SqrMagnitude() < 9.99999944e-11f; }
    // Exact where operator== is tolerant: tiny differences count, and a NaN component makes a
    // vector unequal even to itself.
    constexpr bool Equals(Vector4 other) const {
        return x == other.x && y == other.y && z == other.z && w == other.w;
    }

    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    friend constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
    friend constexpr Vector4 operator*(Vector4 v, float d) { return {v.x * d, v.y * d, v.z * d, v.w * d}; }
    friend constexpr Vector4 operator*(float d, Vector4 v) { return {v.x * d, v.y * d, v.z * d, v.w * d}; }
    friend constexpr Vector4 operator/(Vector4 v, float d) { return {v.x / d, v.y / d, v.z / d, v.w / d}; }
    // The right-hand side is a copy and the sum is complete before the assignment, so v += v
    // works.
    constexpr Vector4& operator+=(Vector4 v) { return *this = *this + v; }
    constexpr Vector4& operator-=(Vector4 v) { return *this = *this - v; }
    constexpr Vector4& operator*=(float d) { return *this = *this * d; }
    constexpr Vector4& operator/=(float d) { return *this = *this / d; }
};

} // namespace engine
