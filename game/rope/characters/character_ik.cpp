/*
 * Carries IK goals from game code to the animator and levels a spine aim. PlaceIKToTransform, or
 * another caller, only fills the proxy's queue; the animator is touched later, inside its own IK
 * callback, which empties the queue. The spine aim stands apart and writes straight to its solver.
 */
#include "game/rope/characters/character_ik.h"

#include "engine/core/scene/scene_object.h"
#include "engine/math/quaternion.h"

namespace game {

void OnAnimatorIKProxy::Awake() { animator = sceneObject()->GetComponent<engine::Animator>(); }

void OnAnimatorIKProxy::PlaceIK(engine::IKGoal goal, engine::Vector3 position) {
    // One goal may be queued more than once before a pass; the later entry is applied last and so
    // decides the position.
    placementQueue.emplace_back(goal, position);
    hasInput = true;
}

void OnAnimatorIKProxy::OnAnimatorIK(int) {
    if (!hasInput) return;
    // Falls back to a fresh lookup when the reference from Awake is empty.
    engine::Animator* target = animator ? animator.get() : sceneObject()->GetComponent<engine::Animator>();
    while (!placementQueue.empty()) {
        const auto [goal, position] = placementQueue.front();
        placementQueue.pop_front();
        // Without an animator the queue is still drained, so old placements neither pile up nor
        // show up in a later pass.
        if (target == nullptr) continue;
        target->SetIKPositionWeight(goal, 1.0f);
        target->SetIKPosition(goal, position);
    }
    hasInput = false;
}

void OnAnimatorIKProxy::Describe(engine::TypeBuilder<OnAnimatorIKProxy>& t) { t.Base<engine::Component>(); }

void TransformIKPair::Describe(engine::TypeBuilder<TransformIKPair>& t) {
    t.ValueType()
        .Field<&TransformIKPair::TransformToPlaceIK>("TransformToPlaceIK")
        .Field<&TransformIKPair::IKGoal>("IKGoal");
}

void PlaceIKToTransform::Update() {
    if (!isActive || !IKProxy) return;
    for (const TransformIKPair& pair : TransformIKPairs)
        if (pair.TransformToPlaceIK) IKProxy->PlaceIK(pair.IKGoal, pair.TransformToPlaceIK->position());
}

void PlaceIKToTransform::Describe(engine::TypeBuilder<PlaceIKToTransform>& t) {
    t.Base<engine::Component>()
        .Field<&PlaceIKToTransform::TransformIKPairs>("TransformIKPairs")
        .Field<&PlaceIKToTransform::isActive>("isActive", engine::FieldAccess::Private)
        .Field<&PlaceIKToTransform::IKProxy>("IKProxy");
}

void SpineAimIKHorizontalAim::LateUpdate() {
    if (!_aimTarget || !aimIK_ || !aimIK_->aimTransform) return;
    engine::Transform& aim = *aimIK_->aimTransform;
    engine::Vector3 level = _aimTarget->position() - aim.position();
    level.y = 0.0f;
    // Only the level part counts: from an aim at the origin, a target at (3, 5, 4) gives (3, 0,
    // 4). A target straight above or below leaves no direction to look along, so the rotation
    // stays as it is.
    if (level.Magnitude() > 0.00001f) aim.SetRotation(engine::Quaternion::LookRotation(level, engine::Vector3::Up()));
    aimIK_->IKPosition.y = _aimTarget->position().y;
}

void SpineAimIKHorizontalAim::Describe(engine::TypeBuilder<SpineAimIKHorizontalAim>& t) {
    using engine::FieldAccess;
    t.Base<engine::Component>()
        .Field<&SpineAimIKHorizontalAim::_aimTarget>("_aimTarget", FieldAccess::Private)
        .Field<&SpineAimIKHorizontalAim::aimIK_>("_aimIK", FieldAccess::Private);
}

} // namespace game
