#pragma once
// A rotation as a unit quaternion (x, y, z, w), in the engine's space:
// left-handed, +Y up, +Z forward. A positive angle about an axis turns
// clockwise looking down that axis: about Up, +Z turns toward +X.
// Euler angles are degrees applied Z, then X, then Y:
//   Euler(x, y, z) == AngleAxis(y, Up) * AngleAxis(x, Right) * AngleAxis(z, Forward).

#include <stdexcept>

#include "engine/math/vector3.h"

namespace engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    // Defaults to the identity rather than the all-zero value, which is no rotation at all.
    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    float& operator[](int index) {
        switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        case 3: return w;
        default: throw std::out_of_range("Invalid Quaternion index!");
        }
    }
    float operator[](int index) const { return const_cast<Quaternion&>(*this)[index]; }

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
    // The identity for a zero axis.
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // Turns +Z onto forward and +Y as near to up as forward allows. A zero
    // forward gives the identity; an up along forward keeps only the forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    // The shortest rotation turning from onto to; identity if either is zero.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    static constexpr Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Normalised linear blend along the shorter arc, t clamped.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
    // Degrees in [0, 180] between two rotations.
    static float Angle(Quaternion a, Quaternion b);
    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // The identity for a (nearly) zero quaternion.
    static Quaternion Normalize(Quaternion q);
    void Normalize() { *this = Normalize(*this); }

    // Each angle in degrees in [0, 360).
    Vector3 EulerAngles() const;
    // Degrees in [0, 360] and a unit axis; the identity reports 0 about +X.
    void ToAngleAxis(float& degrees, Vector3& axis) const;

    // The engine's equality: the same rotation up to rounding (Dot above 0.999999).
    friend constexpr bool operator==(Quaternion a, Quaternion b) { return Dot(a, b) > 0.999999f; }
    // Exact member-wise equality.
    constexpr bool Equals(Quaternion other) const {
        return x == other.x && y == other.y && z == other.z && w == other.w;
    }

    // Rotation by rhs, then by lhs.
    friend constexpr Quaternion operator*(Quaternion lhs, Quaternion rhs) {
        return {lhs.w * rhs.x + lhs.x * rhs.w + lhs.y * rhs.z - lhs.z * rhs.y,
                lhs.w * rhs.y + lhs.y * rhs.w + lhs.z * rhs.x - lhs.x * rhs.z,
                lhs.w * rhs.z + lhs.z * rhs.w + lhs.x * rhs.y - lhs.y * rhs.x,
                lhs.w * rhs.w - lhs.x * rhs.x - lhs.y * rhs.y - lhs.z * rhs.z};
    }
    constexpr Quaternion& operator*=(Quaternion rhs) { return *this = *this * rhs; }

    friend constexpr Vector3 operator*(Quaternion q, Vector3 v) {
        // v + 2w(u x v) + 2u x (u x v), with u the vector part.
        Vector3 u{q.x, q.y, q.z};
        Vector3 t = 2.0f * Vector3::Cross(u, v);
        return v + q.w * t + Vector3::Cross(u, t);
    }
};

} // namespace engine
