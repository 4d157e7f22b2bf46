#include "framework/foundation/extensions/k_vector_calculation_extensions.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace kestrun {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kSectorMargin = 0.01f;

// atan2 of the negated cross term and negated dot, shifted by pi into
// [0, 2pi). The negations act on the computed terms so that a +0 cross term
// becomes -0 and the same direction lands on exactly 0.
float TurnFromTerms(float cross, float dot) { return std::atan2(-cross, -dot) + kPi; }

float Clockwise(Vector2 a, Vector2 b) { return TurnFromTerms(a.y * b.x - a.x * b.y, a.x * b.x + a.y * b.y); }
float CounterClockwise(Vector2 a, Vector2 b) {
    return TurnFromTerms(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y);
}

// Turns the plane of from and to (its normal on the side of normal) flat
// onto x-z, so the 2D rule measures the turn about up.
void FlattenOntoPlane(Vector3 from, Vector3 to, Vector3 normal, Vector2& a, Vector2& b) {
    Vector3 c = Vector3::Cross(from, to);
    float side = Mathf::Sign(normal.x * c.x + normal.y * c.y + normal.z * c.z);
    Quaternion toUp = Quaternion::FromToRotation(c * side, Vector3::Up());
    Vector3 fromFlat = toUp * from;
    Vector3 toFlat = toUp * to;
    a = {fromFlat.x, fromFlat.z};
    b = {toFlat.x, toFlat.z};
}

float Degrees(float radians) { return radians * Mathf::Rad2Deg; }

} // namespace

float KVectorCalculationExtensions::ClockwiseRadians2D(Vector2 from, Vector2 to) { return Clockwise(from, to); }

float KVectorCalculationExtensions::CounterClockwiseRadians2D(Vector2 from, Vector2 to) {
    return CounterClockwise(from, to);
}

float KVectorCalculationExtensions::ClockwiseRadians3D(Vector3 from, Vector3 to, Vector3 normal) {
    Vector2 a, b;
    FlattenOntoPlane(from, to, normal, a, b);
    return Clockwise(a, b);
}

float KVectorCalculationExtensions::CounterClockwiseRadians3D(Vector3 from, Vector3 to, Vector3 normal) {
    Vector2 a, b;
    FlattenOntoPlane(from, to, normal, a, b);
    return CounterClockwise(a, b);
}

float KVectorCalculationExtensions::GetClampedRotationAngle(Vector3 current, float desiredRotationAngle,
                                                            Vector3 clockwiseStartDirection,
                                                            Vector3 clockwiseEndDirection, Vector3 axis) {
    float angle = desiredRotationAngle;
    if (angle == 0.0f) return angle;
    if (angle > 0.0f) {
        // Toward the end: room left clockwise from the current direction.
        float currentAngle = Degrees(ClockwiseRadians3D(clockwiseStartDirection, current, axis));
        float endAngle = Degrees(ClockwiseRadians3D(clockwiseStartDirection, clockwiseEndDirection, axis));
        float room = endAngle - currentAngle;
        float limit = room == 0.0f ? 0.0f : room - kSectorMargin;
        if (Mathf::Abs(angle) > room) angle = limit;
        if (endAngle < currentAngle + angle) angle = limit;
        return angle;
    }
    // Toward the start (NaN lands here too and passes unchanged): measured
    // counterclockwise from the end direction.
    float currentAngle = Degrees(CounterClockwiseRadians3D(clockwiseEndDirection, current, axis));
    float startAngle = Degrees(CounterClockwiseRadians3D(clockwiseEndDirection, clockwiseStartDirection, axis));
    float room = startAngle - currentAngle;
    float limit = room == 0.0f ? -0.0f : -(room - kSectorMargin);
    if (Mathf::Abs(angle) > room) angle = limit;
    if (startAngle < currentAngle + Mathf::Abs(angle)) angle = limit;
    return angle;
}

Vector3 KVectorCalculationExtensions::RotateClamped(Vector3 currentDirection, float angle,
                                                    Vector3 clockwiseStartDirection, Vector3 clockwiseEndDirection,
                                                    Vector3 normal) {
    float clamped =
        GetClampedRotationAngle(currentDirection, angle, clockwiseStartDirection, clockwiseEndDirection, normal);
    if (clamped == 0.0f) return currentDirection;
    return Quaternion::AngleAxis(clamped, normal) * currentDirection;
}

} // namespace kestrun
