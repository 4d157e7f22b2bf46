#pragma once
// Vector copies: swizzles between 2D and 3D, axes replaced, added or
// multiplied, signed Euler angles. The argument is never changed.

#include <optional>

#include "engine/core/loop/random.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector2_int.h"
#include "engine/math/vector3.h"

namespace kestrun {

struct VectorExtensions final {
    VectorExtensions() = delete;
    using V2 = engine::Vector2;
    using V3 = engine::Vector3;
    using Opt = std::optional<float>;

    static engine::Quaternion ToQuaternion(V3 euler) { return engine::Quaternion::Euler(euler); }
    // Each angle above 180 loses 360: 181 gives -179, 180 stays.
    static V3 ConvertSignedAngles(V3 euler) { return {Signed(euler.x), Signed(euler.y), Signed(euler.z)}; }

    // Integer range: lower end in, upper end out.
    static bool ContainsInBetween(engine::Vector2Int v, int value) { return v.x <= value && value < v.y; }
    // Float range: both ends out, unlike the integer form.
    static bool ContainsInBetween(V2 v, int value) {
        float f = static_cast<float>(value);
        return v.x < f && f < v.y;
    }

    static V3 MultipliedBy(V3 v, float value) { return v * value; }
    static V3 MultipliedBy(V2 v, float value) { return {v.x * value, v.y * value, 0.0f}; }

    static V2 ToVector2ByXZ(V3 v) { return {v.x, v.z}; }
    static V2 ToVector2ByXY(V3 v) { return {v.x, v.y}; }
    static V2 ToVector2ByYX(V3 v) { return {v.y, v.x}; }
    static V2 ToVector2ByYZ(V3 v) { return {v.y, v.z}; }
    static V2 ToVector2ByZX(V3 v) { return {v.z, v.x}; }
    static V2 ToVector2ByZY(V3 v) { return {v.z, v.y}; }

    // 2D x goes on the first named axis, 2D y on the second, 0 on the third.
    static V3 ToVector3OnXY(V2 v) { return {v.x, v.y, 0.0f}; }
    static V3 ToVector3OnXZ(V2 v) { return {v.x, 0.0f, v.y}; }
    static V3 ToVector3OnYX(V2 v) { return {v.y, v.x, 0.0f}; }
    static V3 ToVector3OnYZ(V2 v) { return {0.0f, v.x, v.y}; }
    static V3 ToVector3OnZX(V2 v) { return {v.y, 0.0f, v.x}; }
    static V3 ToVector3OnZY(V2 v) { return {0.0f, v.y, v.x}; }

    // One float draw in [v.x, v.y].
    static float GetRandomFloat(V2 v) { return engine::Random::Range(v.x, v.y); }

    static V3 ScaleWith(V3 v, V3 scaler) { return V3::Scale(v, scaler); }
    // The scaler's z is ignored.
    static V2 ScaleWith(V2 v, V3 scaler) { return {v.x * scaler.x, v.y * scaler.y}; }

    static V2 WithX(V2 v, float x) { return {x, v.y}; }
    static V2 WithY(V2 v, float y) { return {v.x, y}; }
    static V3 WithX(V3 v, float x) { return {x, v.y, v.z}; }
    static V3 WithY(V3 v, float y) { return {v.x, y, v.z}; }
    static V3 WithZ(V3 v, float z) { return {v.x, v.y, z}; }
    // Absent axes are kept, not added to or multiplied.
    static V3 With(V3 v, Opt x = {}, Opt y = {}, Opt z = {}) {
        return {x.value_or(v.x), y.value_or(v.y), z.value_or(v.z)};
    }
    static V3 WithAdded(V3 v, Opt addedX = {}, Opt addedY = {}, Opt addedZ = {}) {
        return {v.x + addedX.value_or(0.0f), v.y + addedY.value_or(0.0f), v.z + addedZ.value_or(0.0f)};
    }
    static V3 WithMultiplied(V3 v, Opt mulX = {}, Opt mulY = {}, Opt mulZ = {}) {
        return {v.x * mulX.value_or(1.0f), v.y * mulY.value_or(1.0f), v.z * mulZ.value_or(1.0f)};
    }
    static V3 WithYAdded(V3 v, float addedY) { return AddY(v, addedY); }
    static V3 AddX(V3 v, float value) { return {v.x + value, v.y, v.z}; }
    static V3 AddY(V3 v, float value) { return {v.x, v.y + value, v.z}; }
    static V3 AddZ(V3 v, float value) { return {v.x, v.y, v.z + value}; }

    static V3 SwapYZ(V3 v) { return {v.x, v.z, v.y}; }
    static V3 SwapXZ(V3 v) { return {v.z, v.y, v.x}; }
    // Exactly zero length, not the engine's approximate equality.
    static bool IsZero(V3 v) { return v.Magnitude() == 0.0f; }

private:
    static float Signed(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }
};

} // namespace kestrun
