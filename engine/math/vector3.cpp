/*
 * Implements the longer Vector3 operations and the text form used in logs. Stepping, clamping and
 * damping follow the same steps as their Vector2 versions, while the projections and the signed
 * angle build on Dot and Cross. Nothing is stored between calls; the velocity of SmoothDamp
 * belongs to the caller.
 */
#include "engine/math/vector3.h"

#include <charconv>

namespace engine {

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    Vector3 toTarget = target - current;
    float sqrDistance = toTarget.SqrMagnitude();
    // Comparing squares leaves the root to the case that needs it. From the origin to (3, 4, 0)
    // with a delta of 2, 25 exceeds 4, so the result is (1.2, 1.6, 0).
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    if (v.SqrMagnitude() > maxLength * maxLength) return v.Normalized() * maxLength;
    return v;
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    float sqrLength = onNormal.SqrMagnitude();
    if (sqrLength < Mathf::Epsilon) return Zero();
    // Dividing by the squared length means onNormal need not be a unit vector: (2, 3, 0) onto (0,
    // 2, 0) gives 6 / 4 = 1.5 and so (0, 3, 0).
    return onNormal * (Dot(v, onNormal) / sqrLength);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    float sqrLength = planeNormal.SqrMagnitude();
    // With no usable normal nothing is removed, so Project and ProjectOnPlane still add up to v.
    if (sqrLength < Mathf::Epsilon) return v;
    return v - planeNormal * (Dot(v, planeNormal) / sqrLength);
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // Only the sign of the dot product counts, so axis may have any length that does not vanish.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    // The scalar spring of Mathf::SmoothDamp, with the speed limit on the length.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // A rational approximation of exp(-x); with a deltaTime of 0 it is 1, and position and
    // velocity stay as they were.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    Vector3 originalTarget = target;
    Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    // Pulls the working target closer when the gap was clamped; originalTarget keeps the real one
    // for the overshoot test.
    target = current - change;

    Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector3 output = target + (change + temp) * decay;

    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        currentVelocity = Zero();
    }
    return output;
}

namespace {

// Two decimals, never the C locale's decimal separator.
void AppendFixed2(std::string& out, float value) {
    // Large enough for any float: the longest finite value takes a sign, 39 digits, the point and
    // two decimals, 43 characters in all. to_chars writes no terminator, so the append stops at
    // result.ptr.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    out.append(buffer, result.ptr);
}

} // namespace

std::string Vector3::ToString() const {
    std::string text = "(";
    AppendFixed2(text, x);
    text += ", ";
    AppendFixed2(text, y);
    text += ", ";
    AppendFixed2(text, z);
    text += ")";
    return text;
}

} // namespace engine
