/*
 * Gives each sweep shape its overlap query and the parameters that query reads. UpdateParameters
 * fetches the fields through the blackboard and relation object; Query later reads their values,
 * writes colliders into the shared results_ buffer and returns the count. The cone adds Keeps as a
 * second test on top of its sphere query.
 */
#include "framework/detection/sweeps/frame_hit_shapes.h"

#include <cmath>
#include <span>

#include "engine/physics/physics.h"
#include "framework/detection/detection_math.h"

namespace kestrun {

void BoxFrameHitDetection::UpdateParameters(IVariableBlackboard* bb, IRelationObject* relationObject) {
    // The override replaces the base version, so the shared parameters are updated only through
    // this explicit call.
    BaseFrameHitDetection::UpdateParameters(bb, relationObject);
    HalfExtents.Get(bb, relationObject);
}

int BoxFrameHitDetection::Query(const DetectionTransform& sample) {
    return engine::Physics::OverlapBoxNonAlloc(sample.position, HalfExtents.Value(), std::span(results_), sample.rotation,
                                               LayerMaskValue());
}

void BoxFrameHitDetection::Describe(engine::TypeBuilder<BoxFrameHitDetection>& t) {
    t.Base<BaseFrameHitDetection>().Field<&BoxFrameHitDetection::HalfExtents>("HalfExtents");
}

void SphereFrameHitDetection::UpdateParameters(IVariableBlackboard* bb, IRelationObject* relationObject) {
    BaseFrameHitDetection::UpdateParameters(bb, relationObject);
    Radius.Get(bb, relationObject);
}

int SphereFrameHitDetection::Query(const DetectionTransform& sample) {
    return engine::Physics::OverlapSphereNonAlloc(sample.position, Radius.Value(), std::span(results_),
                                                  LayerMaskValue());
}

void SphereFrameHitDetection::Describe(engine::TypeBuilder<SphereFrameHitDetection>& t) {
    t.Base<BaseFrameHitDetection>().Field<&SphereFrameHitDetection::Radius>("Radius");
}

void ConeFrameHitDetection::UpdateParameters(IVariableBlackboard* bb, IRelationObject* relationObject) {
    BaseFrameHitDetection::UpdateParameters(bb, relationObject);
    Radius.Get(bb, relationObject);
    Angle.Get(bb, relationObject);
}

// Queries the full sphere; Angle plays no part until Keeps.
int ConeFrameHitDetection::Query(const DetectionTransform& sample) {
    return engine::Physics::OverlapSphereNonAlloc(sample.position, Radius.Value(), std::span(results_),
                                                  LayerMaskValue());
}

bool ConeFrameHitDetection::IsPointInsideCone(engine::Vector3 point, engine::Vector3 coneOrigin,
                                              engine::Vector3 coneDirection, float maxAngle, float maxDistance) {
    const engine::Vector3 toPoint = point - coneOrigin;
    // Written as a negated less-than so that a NaN distance is rejected too.
    if (!(toPoint.Magnitude() < maxDistance)) return false;
    // With maxDistance 2, maxAngle 30 and the axis (0, 0, 1), an offset of (1, 0, 1) passes the
    // distance test at about 1.41 but lies 45 degrees off the axis, so it is out.
    return KDetectionMath::IsStrictlyBelowAngle(coneDirection, toPoint, maxAngle);
}

bool ConeFrameHitDetection::Keeps(const engine::Collider* collider, const DetectionTransform& sample) const {
    const engine::Vector3 axis = sample.rotation * engine::Vector3{0, 0, 1};
    // Tests the collider's transform position, not its surface: a collider that overlaps the
    // sphere still fails if that position is outside the cone.
    return IsPointInsideCone(collider->transform()->position(), sample.position, axis, Angle.Value(), Radius.Value());
}

void ConeFrameHitDetection::Describe(engine::TypeBuilder<ConeFrameHitDetection>& t) {
    t.Base<BaseFrameHitDetection>()
        .Field<&ConeFrameHitDetection::Radius>("Radius")
        .Field<&ConeFrameHitDetection::Angle>("Angle");
}

} // namespace kestrun
