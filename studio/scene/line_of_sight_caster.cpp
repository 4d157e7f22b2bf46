/*
 * Casts a fan of rays in two phases that must alternate: one aims the rays and schedules the
 * batch, the other waits for it and turns the results into colliders and fan points. A routine
 * launched at start-up drives both phases, per frame or per interval. Buffers are sized from the
 * view angle and shared with the running batch, so code that resizes or rewrites them first
 * completes the job handle.
 */
#include "studio/scene/line_of_sight_caster.h"

#include <algorithm>
#include <cmath>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/transform.h"

namespace velmor {

using engine::Vector3;

void LineOfSightCaster::SetViewAngle(float angle) {
    viewAngle_ = angle;
    // Halves to even, as the default rounding mode does.
    stepCount_ = std::max(0, static_cast<int>(std::nearbyint(meshResolution * angle)));
    // No rays: no step between them either (rather than a division by zero).
    stepAngleSize_ = stepCount_ > 0 ? angle / static_cast<float>(stepCount_) : 0.0f;
    // Vertex 0 is the fan's apex and stays at the local origin; ray i writes vertex i + 1. At 120
    // degrees and 0.5 rays per degree there are 60 rays 2 degrees apart, 61 vertices and 183
    // indices.
    vertexCount_ = stepCount_ + 1;
    vertices_.assign(vertexCount_, Vector3::Zero());
    normals_.assign(vertexCount_, Vector3::Zero());
    triangles_.assign(3 * vertexCount_, 0);
    for (int b = 1; b < vertexCount_; ++b) {
        normals_[b] = Vector3::Up();
        // A triangle joins the apex to two neighbouring ray ends, so the first real one is at b =
        // 2; the index triples for b = 0 and 1 stay zero and have no area.
        if (b >= 2) {
            triangles_[3 * b] = b;
            triangles_[3 * b + 1] = 0;
            triangles_[3 * b + 2] = b - 1;
        }
    }
    // The last batch was scheduled on these command and result buffers, so it must finish before
    // they are reassigned.
    jobHandle_.Complete();
    commands_.assign(stepCount_, {});
    results_.assign(stepCount_, {});
    directions_.assign(stepCount_, Vector3::Zero());
    viewAngleChanged_ = true;
}

Vector3 LineOfSightCaster::DirFromAngle(float angleInDegrees, bool angleIsGlobal) const {
    if (!angleIsGlobal) angleInDegrees += transform()->eulerAngles().y;
    const float r = angleInDegrees * 0.017453292f;
    return {std::sin(r), 0.0f, std::cos(r)};
}

void LineOfSightCaster::CalculatePoints() {
    // Also finishes a batch whose read was skipped after an angle change, before its commands are
    // overwritten.
    jobHandle_.Complete();
    const Vector3 origin = transform()->position();
    const float yaw = transform()->eulerAngles().y;
    for (int i = 0; i < stepCount_; ++i) {
        // At yaw 0 with 120 degrees and 60 rays, the angles run from -60 to 58. The yaw is already
        // included, hence the global flag in the next call.
        const float a = yaw - viewAngle_ / 2.0f + stepAngleSize_ * static_cast<float>(i);
        directions_[i] = DirFromAngle(a, true);
        commands_[i] = {origin, directions_[i], viewRadius, layerMask};
    }
    jobHandle_ = engine::RaycastCommand::ScheduleBatch(commands_, results_);
}

void LineOfSightCaster::ProcessRaycastHits() {
    // The finished batch belongs to the old buffers.
    if (viewAngleChanged_) {
        viewAngleChanged_ = false;
        return;
    }
    jobHandle_.Complete();
    // Hit state is rebuilt on each read; a skipped read leaves the previous hits in place.
    meshChanged_ = false;
    isHitting_ = false;
    hittingColliders_.clear();
    for (int i = 0; i < stepCount_; ++i) ReadRay(i);
    // The callback runs only on reads with at least one hit, so losing the last collider has to be
    // noticed through IsHitting.
    if (isHitting_ && OnRaycastHitColliders) OnRaycastHitColliders(hittingColliders_);
}

void LineOfSightCaster::ReadRay(int i) {
    const engine::RaycastHit& hit = results_[i];
    const Vector3 origin = transform()->position();
    // A ray that hits nothing ends at the view radius, measured from where the object stands now.
    Vector3 point = origin + directions_[i] * viewRadius;
    if (engine::Collider* collider = hit.collider.get()) {
        isHitting_ = true;
        point = hit.point;
        // Several rays can strike one collider; it is listed once, in the order first met.
        if (std::find(hittingColliders_.begin(), hittingColliders_.end(), collider) == hittingColliders_.end())
            hittingColliders_.push_back(collider);
        if (debugLogHit)
            engine::Debug::Log("Hits to : " + collider->ToString() + " point : " + point.ToString(), this);
    }
    const Vector3 local = transform()->InverseTransformPoint(point);
    if (!(local == vertices_[i + 1])) {
        vertices_[i + 1] = local;
        meshChanged_ = true;
    }
}

engine::Routine LineOfSightCaster::UpdateRoutine() {
    // The mode and the interval are read once when the routine starts, so later changes to either
    // do not affect a running routine.
    if (updateEveryFrame) {
        while (true) {
            CalculatePoints();
            co_await engine::WaitForEndOfFrame{};
            ProcessRaycastHits();
            co_await engine::NextFrame{};
        }
    }
    const float period = updateInterval;
    CalculatePoints();
    while (true) {
        // The batch stays pending for the whole period, so the hits reported are as old as the
        // interval.
        co_await engine::WaitForSeconds{period};
        ProcessRaycastHits();
        CalculatePoints();
    }
}

void LineOfSightCaster::Start() {
    // The serialized angle is only a number until this call sizes the buffers. It also marks the
    // angle as changed, so the routine's first read reports nothing.
    SetViewAngle(viewAngle_);
    StartRoutine(UpdateRoutine());
}

void LineOfSightCaster::OnDestroy(bool) { jobHandle_.Complete(); }

void LineOfSightCaster::Describe(engine::TypeBuilder<LineOfSightCaster>& t) {
    t.Base<engine::Component>()
        .Field<&LineOfSightCaster::viewRadius>("viewRadius")
        .Field<&LineOfSightCaster::viewAngle_>("viewAngle")
        .Field<&LineOfSightCaster::layerMask>("layerMask")
        .Field<&LineOfSightCaster::meshResolution>("meshResolution")
        .Field<&LineOfSightCaster::minCommandPerJob>("minCommandPerJob")
        .Field<&LineOfSightCaster::updateEveryFrame>("updateEveryFrame")
        .Field<&LineOfSightCaster::updateInterval>("updateInterval")
        .Field<&LineOfSightCaster::debugLogHit>("debugLogHit");
}

} // namespace velmor
