/*
 * Copies the animator's root-motion velocities into the component at each move callback and passes
 * the news on to listeners. Every call that uses the animator goes through HasAnimator first.
 */
#include "framework/actors/body/animator_motion.h"

#include <string>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"

namespace kestrun {

bool AnimatorMotion::HasAnimator(const char* operation) const {
    if (animator_) return true;
    // The operation text completes the sentence: "rebind" logs "AnimatorMotion needs an animator
    // to rebind".
    engine::Debug::LogError(std::string("AnimatorMotion needs an animator to ") + operation, this);
    return false;
}

void AnimatorMotion::OnAnimatorMove() {
    if (!HasAnimator("follow root motion")) return;
    velocity_ = animator_->velocity();
    angularVelocity_ = animator_->angularVelocity();
    // Invoked after both values are stored, so a listener that reads Velocity or AngularVelocity
    // gets this update's values, not the previous ones.
    onAnimatorMove_.Invoke(this);
}

void AnimatorMotion::Rebind() {
    if (!HasAnimator("rebind")) return;
    animator_->Rebind();
    onAnimatorRebind_.Invoke();
}

void AnimatorMotion::InjectBones() {
    if (!HasAnimator("inject bones")) return;
    chestTransform_ = animator_->GetBoneTransform(engine::HumanBone::Chest);
}

// Overwrites the reference, including one given through SetAnimator.
void AnimatorMotion::OnValidate() { animator_ = sceneObject()->GetComponent<engine::Animator>(); }

void AnimatorMotion::Describe(engine::TypeBuilder<AnimatorMotion>& t) {
    using engine::FieldAccess;
    t.Base<engine::Component>()
        .Field<&AnimatorMotion::animator_>("animator", FieldAccess::Private)
        .Field<&AnimatorMotion::velocity_>("velocity", FieldAccess::Private)
        .Field<&AnimatorMotion::angularVelocity_>("angularVelocity", FieldAccess::Private)
        .Field<&AnimatorMotion::chestTransform_>("chestTransform", FieldAccess::Private);
}

} // namespace kestrun
