#pragma once
// Distances, directions and offsets between points, transforms, components
// and rigid bodies; signed turn angles about a normal and the clamping of a
// turn to a sector. "Clockwise about n" is the way a positive AngleAxis about
// n turns: about up, +Z toward +X and +X toward -Z.

#include <concepts>

#include "engine/core/objects/component.h"
#include "engine/core/scene/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "framework/foundation/extensions/k_physics_body.h"

namespace kestrun {

namespace detail {

inline engine::Vector3 PositionOf(engine::Vector3 point) { return point; }
inline engine::Vector3 PositionOf(const engine::Transform& transform) { return transform.position(); }
inline engine::Vector3 PositionOf(const engine::Component& component) { return component.transform()->position(); }
template <PhysicsBody B>
engine::Vector3 PositionOf(const B& body) {
    return body.position();
}
// An actor stands where its movement transform is.
template <class A>
    requires requires(const A& actor) {
        { actor.MovementTransform() } -> std::convertible_to<const engine::Transform*>;
    }
engine::Vector3 PositionOf(const A& actor) {
    return actor.MovementTransform()->position();
}

} // namespace detail

// Points, transforms, components, bodies and actors: anything with a position.
template <class T>
concept Positioned = requires(const T& t) {
    { detail::PositionOf(t) } -> std::same_as<engine::Vector3>;
};

struct KVectorCalculationExtensions final {
    KVectorCalculationExtensions() = delete;
    using V2 = engine::Vector2;
    using V3 = engine::Vector3;

    static V3 Pos(const engine::Component& component) { return component.transform()->position(); }
    static engine::Quaternion Rot(const engine::Component& component) { return component.transform()->rotation(); }

    template <Positioned A, Positioned B>
    static float DistanceTo(const A& a, const B& b) {
        return V3::Distance(detail::PositionOf(a), detail::PositionOf(b));
    }
    static float DistanceTo(V2 a, V2 b) { return V2::Distance(a, b); }

    // Zero when the two positions are within 1e-5.
    template <Positioned A, Positioned B>
    static V3 DirectionTo(const A& from, const B& to) {
        return V3::Normalize(detail::PositionOf(to) - detail::PositionOf(from));
    }
    static V2 DirectionTo(V2 from, V2 to) { return V2::Normalize(to - from); }

    static V3 VectorTo(V3 from, V3 destination) { return destination - from; }
    // The per-axis gap, without signs.
    template <Positioned A, Positioned B>
    static V3 VectorDistanceTo(const A& from, const B& destination) {
        return Absolute(detail::PositionOf(destination) - detail::PositionOf(from));
    }
    // The difference limited to the distance: the difference itself, up to rounding.
    template <Positioned A, Positioned B>
    static V3 VelocityTo(const A& from, const B& destination) {
        V3 a = detail::PositionOf(from), b = detail::PositionOf(destination);
        return V3::ClampMagnitude(b - a, V3::Distance(a, b));
    }

    static V3 Absolute(V3 v) { return {engine::Mathf::Abs(v.x), engine::Mathf::Abs(v.y), engine::Mathf::Abs(v.z)}; }
    // Summed z first, as the callers' numbers were computed.
    static float Dot(V3 lhs, V3 rhs) { return lhs.z * rhs.z + (lhs.x * rhs.x + lhs.y * rhs.y); }
    static V3 Rotate(V3 vector, V3 normal, float angle) {
        return engine::Quaternion::AngleAxis(angle, normal) * vector;
    }
    static V3 RotateToNewNormal(V3 vector, V3 currentNormal, V3 targetNormal) {
        return engine::Quaternion::FromToRotation(currentNormal, targetNormal) * vector;
    }

    // Turn angles in radians in [0, 2pi); the same direction gives exactly 0.
    // In 2D counterclockwise is +x toward +y.
    static float ClockwiseRadians2D(V2 from, V2 to);
    static float CounterClockwiseRadians2D(V2 from, V2 to);
    // Measured in the plane of from and to, seen from the side normal points
    // to. Parallel or opposite vectors span no plane; they are then measured
    // by their x and z alone, as seen from above.
    static float ClockwiseRadians3D(V3 from, V3 to, V3 normal);
    static float CounterClockwiseRadians3D(V3 from, V3 to, V3 normal);

    // The desired turn in degrees (positive clockwise about axis), cut so the
    // direction stays within the sector running clockwise from start to end,
    // 0.01 degrees inside the limit.
    static float GetClampedRotationAngle(V3 current, float desiredRotationAngle, V3 clockwiseStartDirection,
                                         V3 clockwiseEndDirection, V3 axis);
    // currentDirection turned by the clamped angle; unchanged for a zero turn.
    static V3 RotateClamped(V3 currentDirection, float angle, V3 clockwiseStartDirection, V3 clockwiseEndDirection,
                            V3 normal);
};

} // namespace kestrun
