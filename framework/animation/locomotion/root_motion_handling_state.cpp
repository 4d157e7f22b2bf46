/*
 * Publishes an animation-driven velocity through a variable field while the state is active.
 * Entering resolves the fields and settles which of two motion sources to use; each physics step
 * then reads that source afresh and writes one scaled velocity. The step listener is bound to its
 * callback at construction, but is registered only at enter and removed at exit.
 */
#include "framework/animation/locomotion/root_motion_handling_state.h"

#include "engine/core/scene/transform.h"
#include "engine/physics/rigidbody.h"

namespace kestrun {

DirectionalAnimationRootMotionHandlingState::DirectionalAnimationRootMotionHandlingState() {
    // Subscribed once per object, so entering the state again registers the listener without
    // adding a second callback.
    physicsStepListener_.onInvoked.Subscribe(Action<>(this, &DirectionalAnimationRootMotionHandlingState::OnPhysicsStep));
}

void DirectionalAnimationRootMotionHandlingState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* blackboard = VariableBlackboard();
    groundControl_.Get(blackboard);
    airControl_.Get(blackboard);
    isGrounded_.Get(blackboard);
    finalDesiredVelocity_.Get(blackboard);
    animatorMotion_.Get(blackboard);
    rigidbody_.Get(blackboard);
    direction_.Get(blackboard);
    updateRotation_.Get(blackboard);
    layerPlayer_.Get(blackboard);
    // The source is chosen here for the whole stay: play data that becomes current later does not
    // alter the choice. Without a player or current play data the flag keeps its value, false at
    // first.
    if (const KinoraLayerPlayerState* player = layerPlayer_.Value().get())
        if (const std::shared_ptr<KinoraPlayData>& current = player->CurrentPlayData())
            isUsingCustomRootMotion_ = current->UseCustomRootMotion;
    movementHandler_.InitializeIfNot(rigidbody_.Value().get());
    movementHandler_.ResetDesiredVelocity(engine::Vector3::Zero());
    // Registered last, so the first step finds the fields resolved.
    physicsStepListener_.RegisterTry(FixedUpdateBehaviour());
}

void DirectionalAnimationRootMotionHandlingState::OnPhysicsStep() {
    const AnimatorMotion* motion = animatorMotion_.Value().get();
    // Starts at zero, so a missing play data or motion component writes a zero velocity instead of
    // leaving the previous step's value in place.
    engine::Vector3 velocity{};
    if (isUsingCustomRootMotion_) {
        const KinoraLayerPlayerState* player = layerPlayer_.Value().get();
        // Held by value, which keeps the play data alive for this step.
        const std::shared_ptr<KinoraPlayData> current = player != nullptr ? player->CurrentPlayData() : nullptr;
        const engine::Animator* animator = motion != nullptr ? motion->animator() : nullptr;
        if (current) {
            const engine::Vector3 local = current->CustomRootT.LastEvaluation();
            // A direction, not a point: the animator's turn, not its place.
            velocity = animator != nullptr ? animator->transform()->TransformDirection(local) : local;
        }
    } else if (motion != nullptr) {
        velocity = motion->Velocity();
    }
    // With a multiplier of 1.5, a velocity of (0, 0, 2) is written as (0, 0, 3).
    finalDesiredVelocity_.SetValue(velocity * rootMotionVelocityMultiplier_);
}

void DirectionalAnimationRootMotionHandlingState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    physicsStepListener_.UnregisterTry();
}

void DirectionalAnimationRootMotionHandlingState::Describe(
    engine::TypeBuilder<DirectionalAnimationRootMotionHandlingState>& t) {
    using engine::FieldAccess;
    using S = DirectionalAnimationRootMotionHandlingState;
    t.Base<MonoStateComponent>()
        .Field<&S::groundControl_>("_groundControl", FieldAccess::Private)
        .Field<&S::airControl_>("_airControl", FieldAccess::Private)
        .Field<&S::isGrounded_>("_isGrounded", FieldAccess::Private)
        .Field<&S::finalDesiredVelocity_>("_finalDesiredVelocity", FieldAccess::Private)
        .Field<&S::animatorMotion_>("_animatorMotion", FieldAccess::Private)
        .Field<&S::rigidbody_>("_rigidbody", FieldAccess::Private)
        .Field<&S::direction_>("_direction", FieldAccess::Private)
        .Field<&S::updateRotation_>("_updateRotation", FieldAccess::Private)
        .Field<&S::layerPlayer_>("_layerPlayer", FieldAccess::Private)
        .RuntimeField<&S::isUsingCustomRootMotion_>("_isUsingCustomRootMotion")
        .Field<&S::rootMotionVelocityMultiplier_>("_rootMotionVelocityMultiplier", FieldAccess::Private)
        .Field<&S::grounderForce_>("_grounderForce", FieldAccess::Private);
}

} // namespace kestrun
