#pragma once
// The run-time IK components of the characters:
//
//   proxy->PlaceIK(engine::IKGoal::RightHand, rail->position());  // reached in the next IK pass
//   placer->TransformIKPairs = {{leftFootSpot, engine::IKGoal::LeftFoot}};   // every frame while active
//   spineAim->SetAim(lookTarget, spineAimIK);   // aims level, at the target's height
//
// OnAnimatorIKProxy keeps placements until its animator's next IK pass,
// then sets each one's goal (weight 1, position) in queue order, once.
// PlaceIKToTransform queues its pairs' positions every frame while active.
// SpineAimIKHorizontalAim turns the aim solver's aim transform to look
// along the level direction to the target after all frame updates, and
// gives the solver's aim position the target's height (its x and z stay).

#include <deque>
#include <utility>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_handlers.h"
#include "engine/animation/ik_solvers.h"
#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector3.h"

namespace game {

class OnAnimatorIKProxy : public engine::Component, public engine::IAnimatorIKHandler {
public:
    void Awake() override;
    void PlaceIK(engine::IKGoal goal, engine::Vector3 position);
    void OnAnimatorIK(int layerIndex) override;
    bool HasInput() const { return hasInput; }
    size_t PendingCount() const { return placementQueue.size(); }

    static void Describe(engine::TypeBuilder<OnAnimatorIKProxy>& t);

private:
    std::deque<std::pair<engine::IKGoal, engine::Vector3>> placementQueue;
    bool hasInput = false;
    engine::Ref<engine::Animator> animator;
};

struct TransformIKPair {
    engine::Ref<engine::Transform> TransformToPlaceIK;
    engine::IKGoal IKGoal = engine::IKGoal::LeftFoot;
    static void Describe(engine::TypeBuilder<TransformIKPair>& t);
};

class PlaceIKToTransform : public engine::Component {
public:
    std::vector<TransformIKPair> TransformIKPairs;
    engine::Ref<OnAnimatorIKProxy> IKProxy;
    bool IsActive() const { return isActive; }
    void SetIsActive(bool active) { isActive = active; }

    void Update() override;
    static void Describe(engine::TypeBuilder<PlaceIKToTransform>& t);

private:
    bool isActive = true;
};

class SpineAimIKHorizontalAim : public engine::Component {
public:
    void SetAim(engine::Transform* target, engine::AimIK* aimIK) {
        _aimTarget = target;
        aimIK_ = aimIK;
    }
    void LateUpdate() override;
    static void Describe(engine::TypeBuilder<SpineAimIKHorizontalAim>& t);

private:
    engine::Ref<engine::Transform> _aimTarget;
    engine::Ref<engine::AimIK> aimIK_;
};

} // namespace game
