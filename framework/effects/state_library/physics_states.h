/*
 * Declares states that work on bodies and transforms through resolved variables. The authored
 * settings and variable fields sit beside the runtime members, such as handlers, hooks and cached
 * results, that enter fills in. An UpdateHook calls a private Step or a ValueWatch calls a private
 * callback, so outside code does not drive the work itself. These subscriptions are bound to the
 * state object, which is why each class overrides OnDestroy as well as its exit.
 */
#pragma once
// The physical side of the character controllers: a ground probe that
// keeps the on-ground flag, normal and ground record current; a movement
// state that pushes the rigid body toward a desired velocity each physics
// step; rotation states that turn a body toward a direction; and a scale
// along a curve between two scales.
//
//   GroundDetectionState  -> _isOnGround, _groundNormal, _detectionArg each frame

#include <memory>

#include "engine/core/scene/layer_mask.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector3.h"
#include "framework/actors/movement/ground_check_handler.h"
#include "framework/actors/movement/ground_detection_arg.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/actors/movement/plane_movement_handler.h"
#include "framework/animation/root_motion_curves.h"
#include "framework/effects/state_library/update_hook.h"
#include "framework/effects/state_library/value_watch.h"
#include "framework/fields/relations/relation_variable_field.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/keys/key_class_macros.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

// Declares the key type for ground records. It has to stand before the classes below, which name
// it in their VarField members.
KESTRUN_DECLARE_KEY(GroundDetectionArgCVK, PLAIN, GroundDetectionArg)

class GroundDetectionState : public MonoStateComponent {
public:
    // The record of the last probe, by reference: the next probe changes what the caller sees, so
    // copy it to keep it. Before the first probe it is a default record.
    const GroundDetectionArg& LatestArg() const { return latestArg_; }

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<GroundDetectionState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void Step();

    RelationVariableField<boolCVK> isOnGround_;
    RelationVariableField<TransformCVK> moveTransform_;
    RelationVariableField<Vector3CVK> groundNormal_;
    VarField<GroundDetectionArgCVK> detectionArg_;
    // Used by the probe at enter only; the probes in Step use a fixed radius.
    VarField<floatCVK> radius_;
    engine::LayerMask groundMask_{};
    GroundCheckHandler groundCheckHandler_;
    // When true, leaving the state writes false to the on-ground variable.
    bool exitMeansNotOnGround_ = true;
    GroundDetectionArg latestArg_;
    UpdateHook hook_;
};

// Hands the desired velocity, the control values and the ground data to the movement handler once
// per fixed update, then publishes the resulting velocity relative to the ground.
class PhysicalMovementState : public MonoStateComponent {
public:
    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<PhysicalMovementState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void Step();

    RelationVariableField<RigidbodyCVK> mainRigidbody_;
    RelationVariableField<Vector3CVK> desiredVelocity_;
    RelationVariableField<Vector3CVK> groundNormal_;
    RelationVariableField<floatCVK> groundControl_;
    RelationVariableField<floatCVK> airControl_;
    RelationVariableField<boolCVK> isOnGround_;
    // The ground's velocity in this record is subtracted from the body's to get the published
    // value.
    VarField<GroundDetectionArgCVK> groundDetectionArg_;
    // Output of Step; the variable fields above it are inputs.
    RelationVariableField<Vector3CVK> calculatedPhysicsVelocity_;
    bool applyGroundSnap_ = true;
    float grounderForce_ = 100.0f;
    bool doNotRotate_ = false;
    float facingSpeed_ = 10.0f;
    bool ignoreBackwardsFacing_ = false;
    bool canMaxControlBeUsed_ = false;
    float maxControl_ = 8.0f;
    // Kept as a member so that it lasts from step to step; it is given the body at enter.
    TopDownPlaneMovementHandler movementHandler_;
    UpdateHook hook_;
};

// Turns a body toward a direction vector, by a share of the remaining angle per call. It uses the
// Any callbacks, and can swap between the frame and the physics update while it is active.
class RotateRigidbodyTowardState : public MonoStateComponent {
public:
    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<RotateRigidbodyTowardState>& t);

protected:
    void OnGetVariablesFromAny() override;
    void OnAnyEnter() override;
    void OnAnyExit() override;

private:
    void Choose();
    void OnUseAngularVelocityChanged(bool value);
    void Step();

    VarField<RigidbodyCVK> rigidbody_;
    VarField<Vector3CVK> desiredForwardVector_;
    VarField<Vector3CVK> upVector_;
    VarField<floatCVK> rotationSpeed_;
    // Selects the update loop that runs Step, and is watched between enter and exit so a change
    // takes effect at once.
    VarField<boolCVK> useAngularVelocity_;
    bool changeVelocityUsingForce_ = false;
    bool hasLimitedAxis_ = false;
    // Per-axis factors, applied only while hasLimitedAxis_ is true; the default of ones leaves the
    // direction as it is.
    engine::Vector3 acceptedAxis_{1.0f, 1.0f, 1.0f};
    UpdateHook hook_;
    // Which loop Choose last selected; Step picks its delta time by it.
    bool onPhysics_ = false;
    ValueWatch<bool> watch_;
};

// Turns a body toward the rotation of another transform on each physics step. Both must be
// present, or the step is skipped.
class RotateRigidbodyToTransformDirectionState : public MonoStateComponent {
public:
    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<RotateRigidbodyToTransformDirectionState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void Step();

    RelationVariableField<RigidbodyCVK> rigidbody_;
    RelationVariableField<TransformCVK> facingTransform_;
    RelationVariableField<floatCVK> rotationSpeed_;
    UpdateHook hook_;
};

class ScaleWithValueState : public MonoStateComponent {
public:
    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<ScaleWithValueState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void Compute(float ignored);

    // The Ref members hold authored keys, and the shared pointers hold the variables those keys
    // resolve to at enter. A missing key leaves its variable null, which Compute and the exit
    // check for.
    engine::Ref<floatCVK> valueCVK_;
    std::shared_ptr<IVariable<float>> value_;
    engine::Ref<TransformCVK> scaledTransformCVK_;
    std::shared_ptr<IVariable<engine::Ref<engine::Transform>>> scaledTransform_;
    KeyedCurve curve_;
    engine::Vector3 minScale_{};
    engine::Vector3 maxScale_ = engine::Vector3::One();
    // Lower end of the input range. If the maximum is not above it, the curve is evaluated at 0.
    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    engine::Ref<floatCVK> maxValueVariableCVK_;
    std::shared_ptr<IVariable<float>> maxValueVariable_;
    bool maxValueUseVar_ = false;
    // The transform's own scale as found at enter, restored at exit.
    engine::Vector3 defaultScale_ = engine::Vector3::One();
    ValueWatch<float> watch_;
};

} // namespace kestrun
