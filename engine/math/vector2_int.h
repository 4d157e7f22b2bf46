/*
 * Provides an integer counterpart of Vector2 with exact arithmetic and equality. Float vectors
 * come in through the named rounding functions, where the caller picks the direction, and integer
 * vectors go out through an implicit conversion. Squared lengths are computed in int and become
 * float only for the square root.
 */
#pragma once
// A 2D vector of ints: grid cells, ranges with an excluded upper end.

#include <stdexcept>

#include "engine/math/mathf.h"
#include "engine/math/vector2.h"

namespace engine {

struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x, int y) : x(x), y(y) {}

    static constexpr Vector2Int Zero() { return {0, 0}; }
    static constexpr Vector2Int One() { return {1, 1}; }
    static constexpr Vector2Int Up() { return {0, 1}; }
    static constexpr Vector2Int Down() { return {0, -1}; }
    static constexpr Vector2Int Left() { return {-1, 0}; }
    static constexpr Vector2Int Right() { return {1, 0}; }

    int& operator[](int index) {
        switch (index) {
        case 0: return x;
        case 1: return y;
        default: throw std::out_of_range("Invalid Vector2Int index!");
        }
    }
    // Reuses the checked switch above; it only reads, so the cast leaves the const object
    // unchanged.
    int operator[](int index) const { return const_cast<Vector2Int&>(*this)[index]; }

    // The sum must fit an int: with 32 bits, (30000, 30000) gives 1,800,000,000, while (40000,
    // 40000) would need 3,200,000,000. Magnitude and Distance share this limit because they also
    // square before converting.
    constexpr int SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(static_cast<float>(x * x + y * y)); }

    static float Distance(Vector2Int a, Vector2Int b) { return (a - b).Magnitude(); }
    static constexpr Vector2Int Scale(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2Int Min(Vector2Int a, Vector2Int b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
    }
    static constexpr Vector2Int Max(Vector2Int a, Vector2Int b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
    }
    static Vector2Int RoundToInt(Vector2 v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }
    // Flooring keeps cells the same size across zero: -0.25 falls in cell -1 and 0.25 in cell 0,
    // where truncation would put both in 0.
    static Vector2Int FloorToInt(Vector2 v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
    static Vector2Int CeilToInt(Vector2 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }

    // Lossless, so implicit, as in the engine.
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    // Exact, unlike the tolerant comparison of Vector2, so Equals can simply forward to it.
    friend constexpr bool operator==(Vector2Int a, Vector2Int b) { return a.x == b.x && a.y == b.y; }
    constexpr bool Equals(Vector2Int other) const { return *this == other; }

    constexpr Vector2Int operator-() const { return {-x, -y}; }
    friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
    // The factor is an int, so a float argument loses its fraction first: 1.5f scales by 1.
    // Convert to Vector2 before scaling by a fraction.
    friend constexpr Vector2Int operator*(Vector2Int v, int d) { return {v.x * d, v.y * d}; }
    friend constexpr Vector2Int operator*(int d, Vector2Int v) { return {v.x * d, v.y * d}; }
    constexpr Vector2Int& operator+=(Vector2Int v) { return *this = *this + v; }
    constexpr Vector2Int& operator-=(Vector2Int v) { return *this = *this - v; }
    constexpr Vector2Int& operator*=(int d) { return *this = *this * d; }
};

} // namespace engine
