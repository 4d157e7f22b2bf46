/*
 * Declares two ways to drive the same kind of locomotion mixer. The state is set up through
 * blackboard keys and runs itself from a physics listener between enter and exit, while the
 * handler is a plain object whose owner calls Set and SetRanges and then UpdateAnimation with a
 * speed. Both hold the animation state weakly and cast it on each request, so their mixer
 * accessors can return null at any time.
 */
#pragma once
// A state that moves an actor's rigid body toward a desired velocity each
// physics step (the planar movement handler) and drives a linear
// locomotion mixer from the body's actual speed:
//
//   v = |body velocity scaled per axis by _animationVelocityAxis|   (1, 0, 1): no vertical
//   targets from v (locomotion_speed.h); the animation-speed variable, then the
//   parameter variable, move toward them by lerp(dt x 10); the mixer takes both
//
// MovementAnimationHandler is the mixer part alone, for code that moves
// the body itself, smoothing by the frame time.

#include <memory>

#include "engine/animation/animation_player.h"
#include "engine/animation/animation_state.h"
#include "engine/core/objects/interface_ref.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/actors/movement/plane_movement_handler.h"
#include "framework/animation/animation_keys.h"
#include "framework/foundation/services/update_listener.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

// Each blackboard input is a pair of members: a key, set from outside, and the variable that
// OnActorEnter finds with it. Values are read through the variable at each step, so changes on the
// blackboard take effect without a new enter.
class AnimatedLocomotion : public MonoStateComponent {
public:
    // A plain bundle for SetKeys, where a null pointer means that the key isn't used. The last
    // four must all be set for the state to animate.
    struct Keys {
        RigidbodyCVK* mainRigidbody = nullptr;
        // The desired velocity, read at each physics step; zero means the movement handler is not
        // called.
        Vector3CVK* calculatedVelocity = nullptr;
        Vector3CVK* groundNormal = nullptr;
        floatCVK* groundFriction = nullptr;
        floatCVK* airFriction = nullptr;
        boolCVK* isOnGround = nullptr;
        Vector3CVK* locomotionVelocity = nullptr;
        KinoraComponentCVK* kinoraComponent = nullptr;
        LinearMixerTransitionCVK* locomotionMixerTransition = nullptr;
        // Written as well as read: this and the next one hold the smoothed values from step to
        // step.
        floatCVK* locomotionAnimationSpeed = nullptr;
        floatCVK* locomotionParameterSpeed = nullptr;
    };
    void SetKeys(const Keys& keys);
    // False before the first enter. True means the keys, the player and the transition were found,
    // not that the mixer exists; check MixerState() for that.
    bool CanAnimate() const { return canAnimate_; }
    // Null when the state has gone or isn't a linear mixer. The lock ends with this expression, so
    // the pointer owns nothing: use it at once and ask again next time rather than storing it.
    engine::LinearMixerState* MixerState() const { return dynamic_cast<engine::LinearMixerState*>(mixerState_.lock().get()); }

    AnimatedLocomotion();
    static void Describe(engine::TypeBuilder<AnimatedLocomotion>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void OnPhysicsStep();
    void Animate(float speed);

    // SetKeys replaces the keys in this block; the variables next to them keep their old targets
    // until the next enter.
    engine::Ref<RigidbodyCVK> mainRigidbodyCVK_;
    std::shared_ptr<IVariable<engine::Ref<engine::Rigidbody>>> mainRigidbody_;
    engine::Ref<Vector3CVK> calculatedVelocityCVK_;
    std::shared_ptr<IVariable<engine::Vector3>> calculatedVelocity_;
    engine::Ref<Vector3CVK> groundNormalCVK_;
    std::shared_ptr<IVariable<engine::Vector3>> groundNormal_;
    engine::Ref<floatCVK> groundFrictionCVK_;
    std::shared_ptr<IVariable<float>> groundFriction_;
    engine::Ref<floatCVK> airFrictionCVK_;
    std::shared_ptr<IVariable<float>> airFriction_;
    engine::Ref<boolCVK> isOnGroundCVK_;
    std::shared_ptr<IVariable<bool>> isOnGround_;
    engine::Ref<Vector3CVK> locomotionVelocityCVK_;
    std::shared_ptr<IVariable<engine::Vector3>> locomotionVelocity_;
    engine::Ref<KinoraComponentCVK> kinoraComponentCVK_;
    std::shared_ptr<IVariable<KinoraComponentRef>> kinoraComponent_;
    engine::Ref<LinearMixerTransitionCVK> locomotionMixerTransitionCVK_;
    std::shared_ptr<IVariable<LinearMixerTransitionRef>> locomotionMixerTransition_;
    engine::Ref<floatCVK> locomotionAnimationSpeedCVK_;
    std::shared_ptr<IVariable<float>> locomotionAnimationSpeed_;
    engine::Ref<floatCVK> locomotionParameterSpeedCVK_;
    std::shared_ptr<IVariable<float>> locomotionParameterSpeed_;
    bool applyGroundSnap_ = true;
    bool doNotRotate_ = false;
    // A weight per axis for the measured speed. It affects the animation only, not the movement.
    engine::Vector3 animationVelocityAxis_{1.0f, 0.0f, 1.0f};
    // In these four ranges x is the low end and y the high end. Each handling range is in movement
    // speed and is mapped onto the range declared after it. The two handling ranges meet at 5, so
    // the playback speed starts to rise where the parameter reaches its maximum.
    engine::Vector2 locomotionParameterHandlingRange_{0.0f, 5.0f};
    engine::Vector2 locomotionParameterRange_{0.0f, 3.0f};
    engine::Vector2 animationSpeedHandlingRange_{5.0f, 15.0f};
    engine::Vector2 animationSpeedRange_{1.0f, 1.3f};
    bool canAnimate_ = false;
    // One handler serves every enter; OnActorEnter passes it the body through InitializeIfNot.
    TopDownPlaneMovementHandler movementHandler_;
    std::weak_ptr<engine::AnimationState> mixerState_;
    float grounderForce_ = 100.0f;
    // Its handler is attached in the constructor, but it is registered only from enter to exit.
    FixedUpdateListener physicsStepListener_;
};

// Keeps its smoothed values in its own fields and needs no blackboard, so two handlers don't
// affect each other's smoothing.
class MovementAnimationHandler {
public:
    // Call this before UpdateAnimation, which returns early without a player and a transition.
    // Ownership of the transition is shared with the caller.
    void Set(engine::AnimationPlayer* player, std::shared_ptr<engine::LinearMixerTransition> moveLocomotion) {
        kinoraComponent_ = player;
        moveLocomotion_ = std::move(moveLocomotion);
    }
    // Takes each input range followed by the output range it maps to, first for the parameter and
    // then for the playback speed.
    void SetRanges(engine::Vector2 parameterHandling, engine::Vector2 parameter, engine::Vector2 speedHandling,
                   engine::Vector2 speed) {
        locomotionParameterHandlingRange_ = parameterHandling;
        locomotionParameterRange_ = parameter;
        animationSpeedHandlingRange_ = speedHandling;
        animationSpeedRange_ = speed;
    }
    // The smoothed value last given to the mixer, not the target.
    float CurrentAnimationSpeed() const { return currentAnimationSpeed_; }
    float CurrentParameter() const { return currentParameter_; }
    engine::LinearMixerState* MixerState() const {
        return dynamic_cast<engine::LinearMixerState*>(moveLocomotionState_.lock().get());
    }

    // Plays the mixer first when it has none, then moves toward the targets.
    void UpdateAnimation(float moveMagnitude);

    static void Describe(engine::TypeBuilder<MovementAnimationHandler>& t);

private:
    engine::Ref<engine::AnimationPlayer> kinoraComponent_;
    std::shared_ptr<engine::LinearMixerTransition> moveLocomotion_;
    std::weak_ptr<engine::AnimationState> moveLocomotionState_;
    // Zero until they are filled in, unlike the ranges of AnimatedLocomotion, which start with
    // usable defaults.
    engine::Vector2 locomotionParameterHandlingRange_{};
    engine::Vector2 locomotionParameterRange_{};
    engine::Vector2 animationSpeedHandlingRange_{};
    engine::Vector2 animationSpeedRange_{};
    float currentSpeed_ = 0.0f;
    float currentAnimationSpeed_ = 0.0f;
    float currentParameter_ = 0.0f;
};

} // namespace kestrun
