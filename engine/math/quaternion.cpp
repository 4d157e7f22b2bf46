#include "engine/math/quaternion.h"

namespace engine {
namespace {

// A cross product shorter than this has no direction left to normalise.
constexpr float kAxisUnderflow = 1e-30f;

// Below this cosine of the pitch, yaw and roll share one axis (gimbal lock) and
// the yaw takes the whole turn.
constexpr double kGimbalThreshold = 1e-7;

Quaternion Scaled(Quaternion q, float s) { return {q.x * s, q.y * s, q.z * s, q.w * s}; }

Quaternion Added(Quaternion a, Quaternion b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }

// Rotation of the orthonormal basis right, up, forward (the matrix columns).
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    float m00 = right.x, m10 = right.y, m20 = right.z;
    float m01 = up.x, m11 = up.y, m21 = up.z;
    float m02 = forward.x, m12 = forward.y, m22 = forward.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Divide by the largest of the four candidates to keep precision.
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::Normalize(q);
}

// Degrees into [0, 360), and never -0.
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    if (wrapped >= 360.0f) wrapped -= 360.0f;
    return wrapped + 0.0f;
}

} // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    float hx = x * Mathf::Deg2Rad * 0.5f;
    float hy = y * Mathf::Deg2Rad * 0.5f;
    float hz = z * Mathf::Deg2Rad * 0.5f;
    Quaternion pitch{std::sin(hx), 0.0f, 0.0f, std::cos(hx)};
    Quaternion yaw{0.0f, std::sin(hy), 0.0f, std::cos(hy)};
    Quaternion roll{0.0f, 0.0f, std::sin(hz), std::cos(hz)};
    return yaw * pitch * roll;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 unit = Vector3::Normalize(axis);
    if (unit.Equals(Vector3::Zero())) return Identity();
    float half = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = Vector3::Normalize(forward);
    if (f.Equals(Vector3::Zero())) return Identity();
    Vector3 cross = Vector3::Cross(up, f);
    if (cross.Magnitude() <= 0.00001f) return FromToRotation(Vector3::Forward(), f);
    // Square to f despite rounding, so that the basis stays orthonormal when up nearly meets f.
    Vector3 right = Vector3::Normalize(cross - f * Vector3::Dot(cross, f));
    return FromBasis(right, Vector3::Cross(f, right), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = Vector3::Normalize(from);
    Vector3 b = Vector3::Normalize(to);
    if (a.Equals(Vector3::Zero()) || b.Equals(Vector3::Zero())) return Identity();
    Vector3 cross = Vector3::Cross(a, b);
    // For nearly opposite directions the cross product is short and its
    // rounding tilts it toward a; the axis must stay square to a, or a misses b.
    Vector3 axis = cross - a * Vector3::Dot(cross, a);
    float axisLength = axis.Magnitude();
    if (axisLength < kAxisUnderflow) {
        if (Vector3::Dot(a, b) > 0.0f) return Identity();
        // Exactly opposite: any axis across from will do for a half turn.
        axis = Vector3::Cross(Vector3::Right(), a);
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::Up(), a);
        axis = Vector3::Normalize(axis);
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    axis = axis / axisLength;
    // atan2 keeps the angle exact near 0 and 180 degrees, where acos would not.
    float half = 0.5f * std::atan2(cross.Magnitude(), Vector3::Dot(a, b));
    float s = std::sin(half);
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float cosine = Dot(a, b);
    if (cosine < 0.0f) { // q and -q are one rotation: take the shorter arc
        b = Scaled(b, -1.0f);
        cosine = -cosine;
    }
    if (cosine > 0.9995f) {
        // Nearly the same rotation: sin(theta) would divide by almost zero.
        return Normalize(Added(a, Scaled(Added(b, Scaled(a, -1.0f)), t)));
    }
    float theta = std::acos(cosine);
    float sinTheta = std::sin(theta);
    float weightA = std::sin((1.0f - t) * theta) / sinTheta;
    float weightB = std::sin(t * theta) / sinTheta;
    return Normalize(Added(Scaled(a, weightA), Scaled(b, weightB)));
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    if (Dot(a, b) < 0.0f) b = Scaled(b, -1.0f);
    return Normalize(Added(Scaled(a, 1.0f - t), Scaled(b, t)));
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    float cosine = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    if (cosine > 0.999999f) return 0.0f;
    return std::acos(cosine) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Normalize(Quaternion q) {
    float magnitude = std::sqrt(Dot(q, q));
    if (magnitude < Mathf::Epsilon) return Identity();
    return {q.x / magnitude, q.y / magnitude, q.z / magnitude, q.w / magnitude};
}

Vector3 Quaternion::EulerAngles() const {
    // Read the angles off the matrix of Ry * Rx * Rz:
    //   m12 = -sin x, m02 / m22 = tan y, m10 / m11 = tan z.
    // In double: near a pitch of +-90 degrees yaw and roll come from tiny
    // elements, and float rounding would split the turn between them wrongly.
    double norm = std::sqrt(double(x) * x + double(y) * y + double(z) * z + double(w) * w);
    if (norm == 0.0) return Vector3::Zero();
    double qx = x / norm, qy = y / norm, qz = z / norm, qw = w / norm;
    double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    double m02 = 2.0 * (qx * qz + qw * qy);
    double m10 = 2.0 * (qx * qy + qw * qz);
    double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    double m12 = 2.0 * (qy * qz - qw * qx);
    double m20 = 2.0 * (qx * qz - qw * qy);
    double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);

    double cosX = std::sqrt(m10 * m10 + m11 * m11);
    double pitch = std::atan2(-m12, cosX);
    double yaw = 0.0;
    double roll = 0.0;
    if (cosX > kGimbalThreshold) {
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    } else {
        yaw = std::atan2(-m20, m00);
    }
    constexpr double kToDegrees = 57.295779513082323;
    return {Wrap360(float(pitch * kToDegrees)), Wrap360(float(yaw * kToDegrees)),
            Wrap360(float(roll * kToDegrees))};
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
    Quaternion q = Normalize(*this);
    Vector3 vectorPart{q.x, q.y, q.z};
    float sinHalf = vectorPart.Magnitude();
    // atan2 keeps w's sign: a quaternion with negative w reports more than 180 degrees.
    degrees = 2.0f * std::atan2(sinHalf, q.w) * Mathf::Rad2Deg;
    axis = sinHalf > 1e-6f ? vectorPart / sinHalf : Vector3::Right();
}

} // namespace engine
