/*
 * Stores, blends, compares and converts colours as plain values. In both types Lerp limits t to
 * 0..1 and hands over to LerpUnclamped, which does the arithmetic. FromColor and ToColor carry a
 * colour between the two types, and the private ToByte and Blend keep results within the byte
 * range before their casts. Equality differs by type: operator== tolerates small differences in
 * Color but is exact in Color32.
 */
#pragma once
// Colours: Color holds float channels (0..1 for display, unclamped in
// arithmetic), Color32 holds byte channels. Converting to bytes clamps and
// rounds halves to even.

#include <cstdint>
#include <stdexcept>

#include "engine/math/mathf.h"

namespace engine {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    // Alpha defaults to opaque here, whereas a default-constructed Color has alpha 0 and equals
    // Clear().
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}

    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    // Not pure yellow: (1, 235/255, 4/255), the engine's warmer shade.
    static constexpr Color Yellow() { return {1.0f, 0.921568632f, 0.0156862754f, 1.0f}; }
    static constexpr Color Cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color Grey() { return Gray(); }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // Returns a reference, so writing through the index changes the channel itself; an index
    // outside 0..3 throws.
    float& operator[](int index) {
        switch (index) {
        case 0: return r;
        case 1: return g;
        case 2: return b;
        case 3: return a;
        default: throw std::out_of_range("Invalid Color index!");
        }
    }
    // Borrows the switch above. Dropping const is harmless because the channel is only read and
    // returned by value.
    float operator[](int index) const { return const_cast<Color&>(*this)[index]; }

    static Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Mathf::Clamp01(t)); }
    static constexpr Color LerpUnclamped(Color from, Color to, float t) {
        // Alpha blends like the other channels, and t may extrapolate: from 0.2 to 0.6 at t = 1.5
        // gives 0.8.
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }

    // The engine's equality: channels as a 4D vector closer than about 1e-5.
    friend constexpr bool operator==(Color x, Color y) {
        Color d = x - y;
        // Compares the squared length, which needs no square root. One channel off by 0.000005
        // gives 2.5e-11 and counts as equal; off by 0.00002 it gives 4e-10 and does not. A NaN
        // channel makes the result false, even against itself.
        return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 9.99999944e-11f;
    }
    // Exact per channel, so two colours can be == and still fail here.
    constexpr bool Equals(Color other) const {
        return r == other.r && g == other.g && b == other.b && a == other.a;
    }

    // Alpha takes part in all of these operators: adding two opaque colours gives alpha 2, and
    // White() * 0.5f is half transparent.
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a * f}; }
    friend constexpr Color operator*(float f, Color c) { return c * f; }
    friend constexpr Color operator/(Color c, float f) { return {c.r / f, c.g / f, c.b / f, c.a / f}; }
};

struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : r(r), g(g), b(b), a(a) {}

    static Color32 FromColor(Color c) {
        return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    }
    // Dividing by 255 maps 255 to exactly 1, and FromColor brings each byte back unchanged.
    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    static Color32 Lerp(Color32 from, Color32 to, float t) { return LerpUnclamped(from, to, Mathf::Clamp01(t)); }
    // Channels are truncated toward zero, as a byte cast does; t outside 0..1
    // saturates at the byte range instead of wrapping.
    static Color32 LerpUnclamped(Color32 from, Color32 to, float t) {
        return {Blend(from.r, to.r, t), Blend(from.g, to.g, t), Blend(from.b, to.b, t), Blend(from.a, to.a, t)};
    }

    friend constexpr bool operator==(Color32 x, Color32 y) {
        return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    }
    constexpr bool Equals(Color32 other) const { return *this == other; }

private:
    // Written so that NaN lands on 0: casting NaN to a byte is undefined.
    static uint8_t ToByte(float channel) {
        // Limiting to 0..1 before scaling keeps the product at 255 or less, so the cast below
        // always fits.
        float clamped = channel > 0.0f ? Mathf::Min(channel, 1.0f) : 0.0f;
        // A channel of 0.5 scales to 127.5, a tie that goes to the even 128.
        return static_cast<uint8_t>(Mathf::Round(clamped * 255.0f));
    }
    static uint8_t Blend(uint8_t from, uint8_t to, float t) {
        // The bytes promote to int, so to - from can be negative without wrapping. From 10 to 20
        // at t = 0.25 gives 12.5, stored as 12.
        float value = from + (to - from) * t;
        // The comparison sends NaN to 0 as well.
        return static_cast<uint8_t>(value > 0.0f ? Mathf::Min(value, 255.0f) : 0.0f);
    }
};

} // namespace engine
