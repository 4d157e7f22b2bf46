#pragma once
// Beside an animator: keeps its latest root-motion velocity and angular
// velocity, announces each root-motion update and each rebind, and finds
// the humanoid chest bone. Character blackboards hold it under an
// AnimatorMotionCVK.

#include "engine/animation/animator.h"
#include "engine/animation/animator_handlers.h"
#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector3.h"
#include "framework/foundation/events/multicast_action.h"
#include "framework/variables/keys/key_class_macros.h"

namespace kestrun {

class AnimatorMotion : public engine::Component, public engine::IAnimatorMoveHandler {
public:
    engine::Animator* animator() const { return animator_.get(); }
    void SetAnimator(engine::Animator* animator) { animator_ = animator; }
    engine::Vector3 Velocity() const { return velocity_; }
    engine::Vector3 AngularVelocity() const { return angularVelocity_; }
    engine::Transform* chestTransform() const { return chestTransform_.get(); }

    // Rebinds the animator to its skeleton, then tells the rebind listeners.
    void Rebind();
    // Authoring: takes the chest bone from the animator's humanoid map.
    void InjectBones();
    // The editor's validation: the animator on the same object.
    void OnValidate();

    void SubscribeOnAnimatorMove(Action<AnimatorMotion*> action) { onAnimatorMove_.Subscribe(std::move(action)); }
    void UnsubscribeOnAnimatorMove(const Action<AnimatorMotion*>& action) { onAnimatorMove_.Unsubscribe(action); }
    void SubscribeOnAnimatorRebind(Action<> action) { onAnimatorRebind_.Subscribe(std::move(action)); }
    void UnsubscribeOnAnimatorRebind(const Action<>& action) { onAnimatorRebind_.Unsubscribe(action); }

    void OnAnimatorMove() override;

    static void Describe(engine::TypeBuilder<AnimatorMotion>& t);

private:
    // The animator is required; without one the call is logged and skipped.
    bool HasAnimator(const char* operation) const;

    MulticastAction<> onAnimatorRebind_;
    engine::Ref<engine::Animator> animator_;
    engine::Vector3 velocity_{};
    engine::Vector3 angularVelocity_{};
    engine::Ref<engine::Transform> chestTransform_;
    MulticastAction<AnimatorMotion*> onAnimatorMove_;
};

KESTRUN_DECLARE_KEY(AnimatorMotionCVK, PLAIN, engine::Ref<AnimatorMotion>)

} // namespace kestrun
