/*
 * Moves a rigid body and matches a locomotion mixer to the speed it reaches. On enter the state
 * resolves its keys into blackboard variables, finds or creates the mixer state and registers for
 * physics steps; each step then moves the body first and animates from the body's velocity, until
 * exit unregisters it. The handler at the end shares the target calculation and the smoothing but
 * leaves movement to its caller. The state keeps its smoothed values in blackboard variables, the
 * handler in its own fields.
 */
#include "framework/animation/locomotion/animated_locomotion.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/physics/rigidbody.h"
#include "framework/animation/locomotion/locomotion_speed.h"
#include "framework/animation/variable_lookup.h"

namespace kestrun {

AnimatedLocomotion::AnimatedLocomotion() {
    // Subscribed once for the object's life. Enter and exit only register and unregister the
    // listener, so entering again doesn't add a second call per step.
    physicsStepListener_.onInvoked.Subscribe(Action<>(this, &AnimatedLocomotion::OnPhysicsStep));
}

// Stores the keys only. Their variables are looked up in OnActorEnter, so keys set while the state
// is active take effect at the next enter.
void AnimatedLocomotion::SetKeys(const Keys& keys) {
    mainRigidbodyCVK_ = keys.mainRigidbody;
    calculatedVelocityCVK_ = keys.calculatedVelocity;
    groundNormalCVK_ = keys.groundNormal;
    groundFrictionCVK_ = keys.groundFriction;
    airFrictionCVK_ = keys.airFriction;
    isOnGroundCVK_ = keys.isOnGround;
    locomotionVelocityCVK_ = keys.locomotionVelocity;
    kinoraComponentCVK_ = keys.kinoraComponent;
    locomotionMixerTransitionCVK_ = keys.locomotionMixerTransition;
    locomotionAnimationSpeedCVK_ = keys.locomotionAnimationSpeed;
    locomotionParameterSpeedCVK_ = keys.locomotionParameterSpeed;
}

void AnimatedLocomotion::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* blackboard = VariableBlackboard();
    mainRigidbody_ = LookupVariable(mainRigidbodyCVK_, blackboard);
    calculatedVelocity_ = LookupVariable(calculatedVelocityCVK_, blackboard);
    groundNormal_ = LookupVariable(groundNormalCVK_, blackboard);
    groundFriction_ = LookupVariable(groundFrictionCVK_, blackboard);
    airFriction_ = LookupVariable(airFrictionCVK_, blackboard);
    isOnGround_ = LookupVariable(isOnGroundCVK_, blackboard);
    // All four keys are needed to animate. If one is missing the state still moves the body and
    // leaves animation alone.
    canAnimate_ = kinoraComponentCVK_ && locomotionMixerTransitionCVK_ && locomotionAnimationSpeedCVK_ &&
                  locomotionParameterSpeedCVK_;
    if (canAnimate_) {
        kinoraComponent_ = LookupVariable(kinoraComponentCVK_, blackboard);
        locomotionMixerTransition_ = LookupVariable(locomotionMixerTransitionCVK_, blackboard);
        locomotionAnimationSpeed_ = LookupVariable(locomotionAnimationSpeedCVK_, blackboard);
        locomotionParameterSpeed_ = LookupVariable(locomotionParameterSpeedCVK_, blackboard);
        locomotionVelocity_ = LookupVariable(locomotionVelocityCVK_, blackboard);
        engine::AnimationPlayer* player = ValueOf(kinoraComponent_).get();
        const LinearMixerTransitionRef transition = ValueOf(locomotionMixerTransition_);
        // Without a player or a transition there is nothing to drive, so animation is turned off
        // until the next enter, while movement carries on.
        if (player == nullptr || !transition) {
            engine::Debug::LogError(name() + ": no animation player or locomotion mixer to animate", this);
            canAnimate_ = false;
        } else {
            // Looks for a state under the transition's key before making one, so entering again
            // reuses the state on the player instead of adding another child to layer 0.
            engine::AnimationState* state = player->TryGetKeyedState(transition->Key());
            if (state == nullptr) state = player->Layer(0)->AddChild(transition->CreateState());
            // Held weakly, so this component doesn't keep the animation state alive. MixerState()
            // gives null once it is gone.
            mixerState_ = state != nullptr ? state->weak_from_this() : std::weak_ptr<engine::AnimationState>();
            // This only logs: canAnimate_ stays true, and Animate goes on updating the two
            // variables while it skips the mixer.
            if (MixerState() == nullptr) engine::Debug::LogError(name() + ": its locomotion transition is not a linear mixer", this);
            // Played only if it isn't already the current, running state, so an enter during
            // locomotion doesn't play it again.
            if (state != nullptr && !(player->current() == state && state->isPlaying())) player->Layer(0)->Play(*transition);
        }
    }
    movementHandler_.InitializeIfNot(ValueOf(mainRigidbody_).get());
    // Registered last, when the variables, the mixer and the movement handler are set up for
    // OnPhysicsStep to use.
    physicsStepListener_.RegisterTry(FixedUpdateBehaviour());
}

void AnimatedLocomotion::OnPhysicsStep() {
    engine::Rigidbody* body = ValueOf(mainRigidbody_).get();
    const engine::Vector3 desired = ValueOf(calculatedVelocity_);
    // With a desired velocity of exactly zero the handler isn't called at all, so this step
    // applies none of its friction, ground snap or rotation. The animation below still runs and
    // follows the body as it slows.
    if (desired.SqrMagnitude() > 0.0f)
        movementHandler_.UpdateMovement(desired, body, ValueOf(groundFriction_), ValueOf(airFriction_),
                                        ValueOf(isOnGround_), applyGroundSnap_, doNotRotate_, grounderForce_,
                                        ValueOf(groundNormal_), false, 10.0f, false);
    if (!canAnimate_ || body == nullptr) return;
    // Uses the velocity the body has, not the desired one, so a blocked actor doesn't run on the
    // spot. With axis (1, 0, 1), a velocity of (3, -8, 4) becomes (3, 0, 4) and the speed is 5;
    // falling adds nothing.
    Animate(engine::Vector3::Scale(body->velocity(), animationVelocityAxis_).Magnitude());
}

void AnimatedLocomotion::Animate(float speed) {
    // With the default ranges, a speed of 2.5 gives parameter 1.5 and playback speed 1, and a
    // speed of 10 gives parameter 3 and playback speed 1.15.
    const LocomotionTargets targets = LocomotionTargetsFor(speed, locomotionParameterHandlingRange_,
                                                           locomotionParameterRange_, animationSpeedHandlingRange_,
                                                           animationSpeedRange_);
    // The frame time: the physics step here.
    const float factor = engine::Time::deltaTime() * 10.0f;
    // The variable is also the memory of the smoothing: its value is read back as the start of the
    // next step, so a write from elsewhere shifts the curve. With a step of 0.02 s the factor is
    // 0.2, and 1.0 moves toward 1.3 as 1.06, then 1.108.
    if (locomotionAnimationSpeed_)
        locomotionAnimationSpeed_->SetValue(engine::Mathf::Lerp(locomotionAnimationSpeed_->Value(), targets.speed, factor));
    if (locomotionParameterSpeed_)
        locomotionParameterSpeed_->SetValue(
            engine::Mathf::Lerp(locomotionParameterSpeed_->Value(), targets.parameter, factor));
    // Fetched again on each call, because the state may have gone since the last step. The
    // variables above are updated either way.
    if (engine::LinearMixerState* mixer = MixerState()) {
        mixer->speed = ValueOf(locomotionAnimationSpeed_);
        mixer->SetParameter(ValueOf(locomotionParameterSpeed_));
    }
}

void AnimatedLocomotion::OnActorExit() {
    MonoStateComponent::OnActorExit();
    // Stops the physics steps but leaves the mixer playing, so whatever comes next decides what
    // replaces it.
    physicsStepListener_.UnregisterTry();
}

void AnimatedLocomotion::Describe(engine::TypeBuilder<AnimatedLocomotion>& t) {
    using engine::FieldAccess;
    using S = AnimatedLocomotion;
    // The keys and the tuning values are registered, but not the variables found through them,
    // which OnActorEnter looks up. canAnimate_ is a runtime field because enter works it out
    // again.
    t.Base<MonoStateComponent>()
        .Field<&S::mainRigidbodyCVK_>("_mainRigidbodyCVK", FieldAccess::Private)
        .Field<&S::calculatedVelocityCVK_>("_calculatedVelocityCVK", FieldAccess::Private)
        .Field<&S::groundNormalCVK_>("_groundNormalCVK", FieldAccess::Private)
        .Field<&S::groundFrictionCVK_>("_groundFrictionCVK", FieldAccess::Private)
        .Field<&S::airFrictionCVK_>("_airFrictionCVK", FieldAccess::Private)
        .Field<&S::isOnGroundCVK_>("_isOnGroundCVK", FieldAccess::Private)
        .Field<&S::locomotionVelocityCVK_>("_locomotionVelocityCVK", FieldAccess::Private)
        .Field<&S::kinoraComponentCVK_>("_kinoraComponentCVK", FieldAccess::Private)
        .Field<&S::locomotionMixerTransitionCVK_>("_locomotionMixerTransitionCVK", FieldAccess::Private)
        .Field<&S::locomotionAnimationSpeedCVK_>("_locomotionAnimationSpeedCVK", FieldAccess::Private)
        .Field<&S::locomotionParameterSpeedCVK_>("_locomotionParameterSpeedCVK", FieldAccess::Private)
        .Field<&S::applyGroundSnap_>("_applyGroundSnap", FieldAccess::Private)
        .Field<&S::doNotRotate_>("_doNotRotate", FieldAccess::Private)
        .Field<&S::animationVelocityAxis_>("_animationVelocityAxis", FieldAccess::Private)
        .Field<&S::locomotionParameterHandlingRange_>("_locomotionParameterHandlingRange", FieldAccess::Private)
        .Field<&S::locomotionParameterRange_>("_locomotionParameterRange", FieldAccess::Private)
        .Field<&S::animationSpeedHandlingRange_>("_animationSpeedHandlingRange", FieldAccess::Private)
        .Field<&S::animationSpeedRange_>("_animationSpeedRange", FieldAccess::Private)
        .RuntimeField<&S::canAnimate_>("_canAnimate")
        .Field<&S::grounderForce_>("_grounderForce", FieldAccess::Private);
}

// --- MovementAnimationHandler

void MovementAnimationHandler::UpdateAnimation(float moveMagnitude) {
    engine::AnimationPlayer* player = kinoraComponent_.get();
    // Does nothing until Set has supplied both a player and a transition.
    if (player == nullptr || !moveLocomotion_) return;
    engine::LinearMixerState* mixer = MixerState();
    // Reached on the first call and again whenever the earlier state has gone. While the mixer
    // state lives, calls only adjust it and don't play it again.
    if (mixer == nullptr) {
        mixer = player->Play(*moveLocomotion_);
        if (mixer == nullptr) return;
        moveLocomotionState_ = mixer->weak_from_this();
    }
    // Keeps the raw input; only the two values below are smoothed.
    currentSpeed_ = moveMagnitude;
    const LocomotionTargets targets = LocomotionTargetsFor(moveMagnitude, locomotionParameterHandlingRange_,
                                                           locomotionParameterRange_, animationSpeedHandlingRange_,
                                                           animationSpeedRange_);
    const float factor = engine::Time::deltaTime() * 10.0f;
    // Both values start at 0, so playback fades in: with a target of 1 and frames of 0.02 s the
    // speed goes 0.2, 0.36, 0.488. The smoothed value is stored first and then given to the mixer,
    // so the getters report what the mixer received.
    currentAnimationSpeed_ = engine::Mathf::Lerp(currentAnimationSpeed_, targets.speed, factor);
    currentParameter_ = engine::Mathf::Lerp(currentParameter_, targets.parameter, factor);
    mixer->speed = currentAnimationSpeed_;
    mixer->SetParameter(currentParameter_);
}

void MovementAnimationHandler::Describe(engine::TypeBuilder<MovementAnimationHandler>& t) {
    using engine::FieldAccess;
    using H = MovementAnimationHandler;
    // The last three are runtime fields, as UpdateAnimation rewrites them on each call that
    // reaches a mixer.
    t.Field<&H::kinoraComponent_>("_kinoraComponent", FieldAccess::Private)
        .Field<&H::moveLocomotion_>("_moveLocomotion", FieldAccess::Private)
        .Field<&H::locomotionParameterHandlingRange_>("_locomotionParameterHandlingRange", FieldAccess::Private)
        .Field<&H::locomotionParameterRange_>("_locomotionParameterRange", FieldAccess::Private)
        .Field<&H::animationSpeedHandlingRange_>("_animationSpeedHandlingRange", FieldAccess::Private)
        .Field<&H::animationSpeedRange_>("_animationSpeedRange", FieldAccess::Private)
        .RuntimeField<&H::currentSpeed_>("_currentSpeed")
        .RuntimeField<&H::currentAnimationSpeed_>("_currentAnimationSpeed")
        .RuntimeField<&H::currentParameter_>("_currentParameter");
}

} // namespace kestrun
