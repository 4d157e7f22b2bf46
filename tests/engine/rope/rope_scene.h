/*
 * Builds ready-to-step rope scenes out of a solver, pin colliders and a generated blueprint. A
 * rope is first drawn straight between its two anchors, then pinned by particle index, and finally
 * lengthened through its cursor from the pool of spare particles. That order matters: the pins
 * need the generated particle count, and the lengthening needs a rope that already has its
 * blueprint. Stepping goes through the whole application at the fixed time step, so a test sets
 * that step before it runs a scene.
 */
#pragma once
// Small rope scenes: a solver, pins, and ropes drawn between them.

#include <cmath>
#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/rope/rope.h"
#include "engine/rope/rope_blueprint.h"
#include "engine/rope/rope_collider.h"
#include "engine/rope/rope_cursor.h"
#include "engine/rope/rope_solver.h"

namespace engine::test {

// Particles carry category 7; they collide with categories 9 and 11.
constexpr int32_t kRopeFilter = (2560 << 16) | (1 << 7);
// Category 9 is one the rope mask accepts, and the full upper half accepts every category in
// return. The cast is needed because 0xFFFF0200 does not fit a signed 32-bit literal.
constexpr int32_t kHazardFilter = static_cast<int32_t>(0xFFFF0000u | (1u << 9));
// Pins carry category 6, outside the rope mask, as in the levels.
constexpr int32_t kPinFilter = static_cast<int32_t>(0xFFFF0000u | (1u << 6));

inline RopeSolver* MakeSolver() { return SceneObject::Create("Solver")->AddComponent<RopeSolver>(); }

// The default filter keeps the 0.1 m sphere from pushing away the very particle that is attached
// to its centre.
inline RopeCollider* MakePin(Vector3 position, int32_t filter = kPinFilter) {
    SceneObject* o = SceneObject::Create("Pin");
    o->transform()->SetPosition(position);
    o->AddComponent<SphereCollider>()->radius = 0.1f;
    RopeCollider* rc = o->AddComponent<RopeCollider>();
    rc->filter = filter;
    return rc;
}

inline RopeCollider* MakeBoxCollider(Vector3 position, Vector3 size, int32_t filter = kHazardFilter) {
    SceneObject* o = SceneObject::Create("Box");
    o->transform()->SetPosition(position);
    o->AddComponent<BoxCollider>()->size = size;
    RopeCollider* rc = o->AddComponent<RopeCollider>();
    rc->filter = filter;
    return rc;
}

// Replaces whatever pins the rope had. The last index comes from the blueprint, so it must be
// generated and set first: a 4 m rope with 41 active particles is pinned at 0 and 40.
inline void PinEnds(Rope* rope, RopeCollider* from, RopeCollider* to) {
    rope->ClearPinConstraints();
    RopePinConstraint pins[2];
    pins[0].particle = 0;
    pins[0].collider = from;
    pins[1].particle = rope->blueprint()->activeParticleCount() - 1;
    pins[1].collider = to;
    rope->AddPinBatch(pins);
    rope->SetPinConstraintsDirty();
}

// A rope drawn from one pin to a point of another (endOffset in its local
// space), lengthened to length, pinned at both ends.
inline Rope* MakeRopeTo(RopeSolver* solver, RopeCollider* from, RopeCollider* to, Vector3 endOffset, float length,
                        int32_t filter = kRopeFilter, int pooled = 50) {
    SceneObject* o = SceneObject::Create("solver");
    o->transform()->SetParent(solver->transform());
    // Placing the object on the first pin makes the path start at the local origin, which is why
    // the first control point is empty.
    o->transform()->SetPosition(from->transform()->position());
    Rope* rope = o->AddComponent<Rope>();
    RopeCursor* cursor = o->AddComponent<RopeCursor>();
    auto* bp = DataAsset::Create<RopeBlueprint>();
    bp->pooledParticles = pooled;
    // The offset goes from the target's space to world space and then into the rope's. With pins
    // at {0, 5, 0} and {4, 5, 0}, no offset and an unturned solver, this gives {4, 0, 0}, and the
    // tangents lie 0.05 along x.
    Vector3 local = o->transform()->InverseTransformPoint(to->transform()->TransformPoint(endOffset));
    Vector3 dir = Vector3::Normalize(local);
    bp->path.Clear();
    bp->path.AddControlPoint({}, -0.05f * dir, 0.05f * dir, Vector3::Up(), 0.1f, 0.1f, 1, filter, Color{1, 1, 1, 1}, "Hook start");
    bp->path.AddControlPoint(local, -0.05f * dir, 0.05f * dir, Vector3::Up(), 0.1f, 0.1f, 1, filter, Color{1, 1, 1, 1}, "Hook end");
    bp->path.FlushEvents();
    bp->GenerateImmediate();
    rope->SetBlueprint(bp);
    PinEnds(rope, from, to);
    // PinEnds attaches at the collider's origin, so an offset is patched into a copy of the pins
    // and the whole batch is put back.
    if (!(endOffset == Vector3::Zero())) {
        std::vector<RopePinConstraint> pins(rope->pins().begin(), rope->pins().end());
        pins[1].offset = endOffset;
        rope->ClearPinConstraints();
        rope->AddPinBatch(pins);
        rope->SetPinConstraintsDirty();
    }
    // The path fixed the length at the straight distance, so slack comes from the pool. Going from
    // 4 m to 5 m at 0.1 m spacing takes 10 of the 50 spares; a length beyond the pool is cut
    // short.
    cursor->ChangeLength(length);
    return rope;
}

// A rope drawn from one pin to another, lengthened to length, pinned at both ends.
inline Rope* MakeRope(RopeSolver* solver, RopeCollider* from, RopeCollider* to, float length,
                      int32_t filter = kRopeFilter, int pooled = 50) {
    return MakeRopeTo(solver, from, to, Vector3::Zero(), length, filter, pooled);
}

inline void RunSteps(int steps) {
    // Reads the step from Time, so 50 steps last one second only after a fixture has set 0.02.
    for (int i = 0; i < steps; ++i) Application::Step(Time::fixedDeltaTime());
}

} // namespace engine::test
