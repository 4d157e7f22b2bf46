#pragma once
// Wire shapes for editor debug drawing, built from the engine's gizmo lines.
// A shape with a rotation is drawn in a temporary drawing matrix made from
// its centre and rotation (the previous matrix is restored afterwards); the
// identity rotation draws directly around the centre. Arcs, circles and
// rings are `segments` straight pieces. At run time nothing is drawn.

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace kestrun {

struct GizmosExtensions final {
    GizmosExtensions() = delete;

    static constexpr int kDefaultSegments = 20;
    static constexpr int kCapsuleArcSegments = 20;

    static void DrawWireCube(engine::Vector3 center, engine::Vector3 size,
                             engine::Quaternion rotation = engine::Quaternion::Identity());
    // Three great circles, one in each local plane.
    static void DrawWireSphere(engine::Vector3 center, float radius, int segments = kDefaultSegments,
                               engine::Quaternion rotation = engine::Quaternion::Identity());
    // In the local XZ plane, around local up.
    static void DrawWireCircle(engine::Vector3 center, float radius, int segments = kDefaultSegments,
                               engine::Quaternion rotation = engine::Quaternion::Identity());
    // angle degrees in the local XZ plane, centred on local forward; a
    // positive angle turns from +Z toward +X. A circle is the 360-degree arc.
    static void DrawWireArc(engine::Vector3 center, float radius, float angle, int segments = kDefaultSegments,
                            engine::Quaternion rotation = engine::Quaternion::Identity());
    // Along local up: a ring at each end and four side lines.
    static void DrawWireCylinder(engine::Vector3 center, float radius, float height,
                                 int segments = kDefaultSegments,
                                 engine::Quaternion rotation = engine::Quaternion::Identity());
    // Along local up; height is end to end, caps included (never below 2 r).
    static void DrawWireCapsule(engine::Vector3 center, float radius, float height,
                                engine::Quaternion rotation = engine::Quaternion::Identity());
    // A line from `from` along `direction`, and two head lines of headLength
    // leaving the tip at headAngle degrees either side. A zero direction
    // draws no head.
    static void DrawArrow(engine::Vector3 from, engine::Vector3 direction, float headLength = 0.25f,
                          float headAngle = 20.0f);
};

} // namespace kestrun
