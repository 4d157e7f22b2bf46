/*
 * Per-axis arithmetic on vectors: picking, clamping, powers, random values, distances and the
 * rotation that turns a transform toward a direction. V3AxisCombination names the axes an
 * operation uses, and the method decides what becomes of the others: CreateRandomVector leaves
 * them 0, Set keeps the old value and ToDistanceSqr ignores them. Vectors come in by value, so
 * results reach the caller only through the return.
 */
#include "studio/extensions/vector_extensions.h"

#include <algorithm>
#include <cmath>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/random.h"
#include "engine/render/camera.h"

namespace velmor {

using engine::Vector2;
using engine::Vector3;

namespace {

float SignedPower(float c, float power) {
    const float sign = c >= 0.0f ? 1.0f : -1.0f;
    // std::pow gives NaN for a negative base with a fractional power, so the power is taken of the
    // magnitude: -4 with power 0.5 gives -2.
    return sign * std::pow(c * sign, power);
}

float Draw(float min, float max) { return engine::Random::Range(min, max); }

} // namespace

Vector3 Vector2Extensions::ToWorldPos(Vector2 screenPoint) {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) {
        engine::Debug::LogError("ToWorldPos: no main camera");
        return Vector3::Zero();
    }
    return camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f});
}

Vector2 Vector2Extensions::TowardsTarget(Vector2 v, Vector2 target, float maxDistance) {
    return v + Vector2::Normalize(target - v) * maxDistance;
}

float Vector2Extensions::GetMinOrMaxValue(Vector2 v, MinMaxValueType type) {
    return type == MinMaxValueType::Max ? std::max(v.x, v.y) : std::min(v.x, v.y);
}

Vector3 Vector3Extensions::TowardsTarget(Vector3 v, Vector3 target, float maxDistance) {
    return v + Vector3::Normalize(target - v) * maxDistance;
}

float Vector3Extensions::GetMinOrMaxValue(MinMaxValueType type, Vector3 v) {
    return type == MinMaxValueType::Max ? std::max({v.x, v.y, v.z}) : std::min({v.x, v.y, v.z});
}

Vector3 Vector3Extensions::WithValues(Vector3 v, std::optional<float> x, std::optional<float> y,
                                      std::optional<float> z) {
    return {x.value_or(v.x), y.value_or(v.y), z.value_or(v.z)};
}

Vector3 Vector3Extensions::WithRandom(Vector3 v, float min, float max, std::optional<bool> xyz,
                                      std::optional<bool> x, std::optional<bool> y, std::optional<bool> z) {
    const bool all = xyz.has_value();
    // The draw multiplies the component rather than replacing it, so 0 stays 0. An axis not
    // selected takes no draw, so the selection decides how far the random sequence advances.
    if (all || x) v.x *= Draw(min, max);
    if (all || y) v.y *= Draw(min, max);
    if (all || z) v.z *= Draw(min, max);
    return v;
}

Vector3 Vector3Extensions::GetClamped(Vector3 v, std::optional<float> x, std::optional<float> y,
                                      std::optional<float> z) {
    // Each limit is a magnitude and must not be negative, because std::clamp needs its low bound
    // at or below its high one. A limit of 2 turns -3 into -2.
    if (x) v.x = std::clamp(v.x, -*x, *x);
    if (y) v.y = std::clamp(v.y, -*y, *y);
    if (z) v.z = std::clamp(v.z, -*z, *z);
    return v;
}

Vector3 Vector3Extensions::GetSignedPower(Vector3 v, float power) { return GetSignedPower(v, power, power, power); }

Vector3 Vector3Extensions::GetSignedPower(Vector3 v, float xPower, float yPower, float zPower) {
    return {SignedPower(v.x, xPower), SignedPower(v.y, yPower), SignedPower(v.z, zPower)};
}

Vector3 Vector3Extensions::CreateRandomVector(V3AxisCombination axis, float min, float max) {
    switch (axis) {
    case V3AxisCombination::XY: {
        const float r1 = Draw(min, max);
        return {r1, Draw(min, max), 0.0f};
    }
    case V3AxisCombination::XZ: {
        const float r1 = Draw(min, max);
        return {r1, 0.0f, Draw(min, max)};
    }
    case V3AxisCombination::YZ: {
        const float r1 = Draw(min, max);
        return {0.0f, r1, Draw(min, max)};
    }
    case V3AxisCombination::XYZ: {
        const float r1 = Draw(min, max);
        const float r2 = Draw(min, max);
        return {r1, r2, Draw(min, max)};
    }
    }
    // Reached only when axis holds none of the values above.
    return Vector3::Zero();
}

Vector3 Vector3Extensions::Set(Vector3 v, Vector3 value, V3AxisCombination axis) {
    switch (axis) {
    case V3AxisCombination::XY: return {value.x, value.y, v.z};
    case V3AxisCombination::XZ: return {value.x, v.y, value.z};
    case V3AxisCombination::YZ: return {v.x, value.y, value.z};
    case V3AxisCombination::XYZ: return value;
    }
    return v;
}

// For a difference of (3, 5, 4), XZ gives 9 + 16 = 25, and ToDistance gives 5. Compare this result
// with a squared limit.
float Vector3Extensions::ToDistanceSqr(Vector3 v, Vector3 other, V3AxisCombination axis) {
    const Vector3 d = v - other;
    switch (axis) {
    case V3AxisCombination::XY: return d.x * d.x + d.y * d.y;
    case V3AxisCombination::XZ: return d.x * d.x + d.z * d.z;
    case V3AxisCombination::YZ: return d.y * d.y + d.z * d.z;
    case V3AxisCombination::XYZ: break;
    }
    return d.SqrMagnitude();
}

float Vector3Extensions::ToDistance(Vector3 v, Vector3 other, V3AxisCombination axis) {
    return std::sqrt(ToDistanceSqr(v, other, axis));
}

Vector3 Vector3Extensions::NearestPointOnLine(Vector3 linePoint, Vector3 lineDirection, Vector3 point) {
    // With unit length, the dot product is a distance along the line. For a line through the
    // origin along (2, 0, 0) and the point (3, 4, 0) it is 3, giving (3, 0, 0). The line has no
    // ends, so the result may lie behind linePoint.
    const Vector3 d = lineDirection.Normalized();
    return linePoint + d * Vector3::Dot(point - linePoint, d);
}

Vector3 Vector3Extensions::CalculateAngularVectorToward(const engine::Transform& transform, Vector3 desiredForward,
                                                        std::optional<Vector3> customForward,
                                                        std::optional<Vector3> customUp) {
    // customForward is in the transform's own space and is turned into world space, while customUp
    // is used as given. A zero vector has no direction and counts as not set.
    const Vector3 forward = customForward && !customForward->Equals(Vector3::Zero())
                                ? transform.TransformDirection(*customForward)
                                : transform.forward();
    const Vector3 up = customUp && !customUp->Equals(Vector3::Zero()) ? *customUp : Vector3::Up();
    const float angle = Vector3::SignedAngle(desiredForward, forward, up);
    // The angle runs from desired to current, so its sign is flipped to turn the other way. up is
    // not normalised here: a customUp of length 2 doubles the result.
    return up * -angle;
}

} // namespace velmor
