/*
 * Implements states that probe the ground, move and turn a rigid body, and scale a transform, all
 * fed by blackboard variables. Enter resolves the variables, then hooks a Step to the frame or
 * physics update, or watches a value; exit and destroy release what enter took. The probe writes a
 * flag, a normal and a ground record, and the movement state takes fields of the same kinds as
 * input, so the two can meet through variables without calling each other. Each Step fetches its
 * body or transform anew and does nothing while it is missing.
 */
#include "framework/effects/state_library/physics_states.h"

#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/physics/rigidbody.h"
#include "framework/foundation/extensions/k_math.h"

namespace kestrun {

namespace {

// The fixed radius of the per-frame probe (the enter probe uses the authored one).
constexpr float kFrameProbeRadius = 0.35f;

int MaskBits(const engine::LayerMask& mask) { return static_cast<int>(mask.value); }

} // namespace

// --- GroundDetectionState

void GroundDetectionState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* blackboard = VariableBlackboard();
    isOnGround_.Get(blackboard);
    moveTransform_.Get(blackboard);
    groundNormal_.Get(blackboard);
    detectionArg_.Get(blackboard);
    radius_.Get(blackboard);
    // The handler is a member and outlives a single enter, so what it kept from an earlier run is
    // cleared before it is bound to the current transform.
    groundCheckHandler_.Reset();
    groundCheckHandler_.Initialize(moveTransform_.Value().get());
    if (moveTransform_.Value().get() != nullptr) {
        // One probe runs at once, with the authored radius, so the flag and the record are filled
        // before the first Step. Without a transform neither is written here.
        latestArg_ = groundCheckHandler_.CheckGround(MaskBits(groundMask_), radius_.Value());
        detectionArg_.SetValue(latestArg_);
        isOnGround_.SetValue(groundCheckHandler_.IsGrounded());
    }
    hook_.Subscribe(UpdateBehaviour(), Action<>(this, &GroundDetectionState::Step));
}

void GroundDetectionState::Step() {
    if (moveTransform_.Value().get() == nullptr) return;
    latestArg_ = groundCheckHandler_.CheckGround(MaskBits(groundMask_), kFrameProbeRadius);
    // These reads must follow CheckGround, since they ask the handler for the outcome of the probe
    // just made.
    isOnGround_.SetValue(groundCheckHandler_.IsGrounded());
    groundNormal_.SetValue(groundCheckHandler_.GroundHitInfo().normal);
    detectionArg_.SetValue(latestArg_);
}

void GroundDetectionState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    // Nothing probes after the exit, so a true flag would linger in the variable. With
    // exitMeansNotOnGround_ off, the last result is left for readers on purpose.
    if (exitMeansNotOnGround_) isOnGround_.SetValue(false);
    hook_.Release();
}

void GroundDetectionState::OnDestroy(bool applicationQuitting) {
    // Covers a state destroyed while still entered: the hooked action is bound to this object and
    // must not run once it is gone.
    hook_.Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

// Registers the authored fields under their string names. The handler, the latest record and the
// hook are runtime state and stay out.
void GroundDetectionState::Describe(engine::TypeBuilder<GroundDetectionState>& t) {
    using engine::FieldAccess;
    using S = GroundDetectionState;
    t.Base<MonoStateComponent>()
        .Field<&S::isOnGround_>("_isOnGround", FieldAccess::Private)
        .Field<&S::moveTransform_>("_moveTransform", FieldAccess::Private)
        .Field<&S::groundNormal_>("_groundNormal", FieldAccess::Private)
        .Field<&S::detectionArg_>("_detectionArg", FieldAccess::Private)
        .Field<&S::radius_>("_radius", FieldAccess::Private)
        .Field<&S::groundMask_>("_groundMask", FieldAccess::Private)
        .Field<&S::exitMeansNotOnGround_>("_exitMeansNotOnGround", FieldAccess::Private);
}

// --- PhysicalMovementState

void PhysicalMovementState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* blackboard = VariableBlackboard();
    mainRigidbody_.Get(blackboard);
    desiredVelocity_.Get(blackboard);
    groundNormal_.Get(blackboard);
    groundControl_.Get(blackboard);
    airControl_.Get(blackboard);
    isOnGround_.Get(blackboard);
    groundDetectionArg_.Get(blackboard);
    calculatedPhysicsVelocity_.Get(blackboard);
    // The handler lives through repeated enters, hence a call that initializes it only when
    // needed.
    if (engine::Rigidbody* body = mainRigidbody_.Value().get()) movementHandler_.InitializeIfNot(body);
    // Runs on the fixed update, because Step drives a rigid body and reads back its velocity.
    hook_.SubscribeFixed(FixedUpdateBehaviour(), Action<>(this, &PhysicalMovementState::Step));
}

void PhysicalMovementState::Step() {
    engine::Rigidbody* body = mainRigidbody_.Value().get();
    if (body == nullptr) return;
    // A copy, so the movement call and the subtraction below work from the same ground record.
    const GroundDetectionArg ground = groundDetectionArg_.Value();
    movementHandler_.UpdateMovementWithGround(desiredVelocity_.Value(), body, groundControl_.Value(),
                                              airControl_.Value(), isOnGround_.Value(), applyGroundSnap_,
                                              doNotRotate_, grounderForce_, groundNormal_.Value(), ground, false,
                                              facingSpeed_, ignoreBackwardsFacing_);
    // Publishes the velocity relative to the ground, read after the handler has had its turn. A
    // body at (5, 0, 0) on ground moving at (2, 0, 0) gives (3, 0, 0), so being carried along does
    // not count as own movement.
    calculatedPhysicsVelocity_.SetValue(body->velocity() - ground.GroundVelocity);
}

void PhysicalMovementState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    hook_.Release();
}

void PhysicalMovementState::OnDestroy(bool applicationQuitting) {
    hook_.Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void PhysicalMovementState::Describe(engine::TypeBuilder<PhysicalMovementState>& t) {
    using engine::FieldAccess;
    using S = PhysicalMovementState;
    t.Base<MonoStateComponent>()
        .Field<&S::mainRigidbody_>("_mainRigidbody", FieldAccess::Private)
        .Field<&S::desiredVelocity_>("_desiredVelocity", FieldAccess::Private)
        .Field<&S::groundNormal_>("_groundNormal", FieldAccess::Private)
        .Field<&S::groundControl_>("_groundControl", FieldAccess::Private)
        .Field<&S::airControl_>("_airControl", FieldAccess::Private)
        .Field<&S::isOnGround_>("_isOnGround", FieldAccess::Private)
        .Field<&S::groundDetectionArg_>("_groundDetectionArg", FieldAccess::Private)
        .Field<&S::calculatedPhysicsVelocity_>("_calculatedPhysicsVelocity", FieldAccess::Private)
        .Field<&S::applyGroundSnap_>("_applyGroundSnap", FieldAccess::Private)
        .Field<&S::grounderForce_>("_grounderForce", FieldAccess::Private)
        .Field<&S::doNotRotate_>("_doNotRotate", FieldAccess::Private)
        .Field<&S::facingSpeed_>("_facingSpeed", FieldAccess::Private)
        .Field<&S::ignoreBackwardsFacing_>("_ignoreBackwardsFacing", FieldAccess::Private)
        .Field<&S::canMaxControlBeUsed_>("_canMaxControlBeUsed", FieldAccess::Private)
        .Field<&S::maxControl_>("_maxControl", FieldAccess::Private);
}

// --- RotateRigidbodyTowardState

void RotateRigidbodyTowardState::OnGetVariablesFromAny() {
    // Resolves from the inserted blackboard, unlike the OnActorEnter states here. This has to
    // happen before OnAnyEnter, because Choose reads useAngularVelocity_ there.
    IVariableBlackboard* own = InsertedBlackboard();
    rigidbody_.Get(own);
    desiredForwardVector_.Get(own);
    upVector_.Get(own);
    rotationSpeed_.Get(own);
    useAngularVelocity_.Get(own);
}

// Picks the update that drives Step: the fixed one when the flag is set, the frame one otherwise.
// It runs at enter and again whenever the watched flag changes.
void RotateRigidbodyTowardState::Choose() {
    const Action<> step(this, &RotateRigidbodyTowardState::Step);
    // Remembered for Step, which must multiply by the delta time of the same loop that calls it.
    onPhysics_ = useAngularVelocity_.Value();
    if (onPhysics_) {
        hook_.SubscribeFixed(FixedUpdateBehaviour(), step);
    } else {
        hook_.Subscribe(UpdateBehaviour(), step);
    }
}

void RotateRigidbodyTowardState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    Choose();
    watch_.Watch(useAngularVelocity_.Variable(),
                 Action<bool>(this, &RotateRigidbodyTowardState::OnUseAngularVelocityChanged));
}

// The passed value is not needed, as Choose reads the flag from the field again.
void RotateRigidbodyTowardState::OnUseAngularVelocityChanged(bool value) {
    (void)value;
    Choose();
}

void RotateRigidbodyTowardState::Step() {
    engine::Rigidbody* body = rigidbody_.Value().get();
    if (body == nullptr) return;
    engine::Vector3 direction = desiredForwardVector_.Value();
    // A zero vector has no heading to look along, so the body keeps its present rotation.
    if (direction == engine::Vector3::Zero()) return;
    if (hasLimitedAxis_) {
        // Multiplies per axis, so a 0 in acceptedAxis_ removes that axis: (0.6, 0.8, 0) with (1,
        // 0, 1) becomes (0.6, 0, 0). A direction such as (0, 1, 0) becomes zero that way, which is
        // why the zero test is repeated.
        direction = engine::Vector3::Scale(direction, acceptedAxis_);
        if (direction == engine::Vector3::Zero()) return;
    }
    const engine::Quaternion target = engine::Quaternion::LookRotation(direction, upVector_.Value());
    const float delta = onPhysics_ ? engine::Time::fixedDeltaTime() : engine::Time::deltaTime();
    // The share of the remaining turn made in this call. A delta of 0.02 with speed 10 gives 0.2;
    // speed 60 gives 1.2, which is clamped to 1 and lands on the target at once.
    const float factor = engine::Mathf::Clamp01(delta * rotationSpeed_.Value());
    body->SetRotation(engine::Quaternion::Lerp(body->rotation(), target, factor));
}

void RotateRigidbodyTowardState::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    // Both have to go: a watch left alive could call Choose on a later change and subscribe Step
    // again after the exit.
    watch_.Release();
    hook_.Release();
}

void RotateRigidbodyTowardState::OnDestroy(bool applicationQuitting) {
    watch_.Release();
    hook_.Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void RotateRigidbodyTowardState::Describe(engine::TypeBuilder<RotateRigidbodyTowardState>& t) {
    using engine::FieldAccess;
    using S = RotateRigidbodyTowardState;
    t.Base<MonoStateComponent>()
        .Field<&S::rigidbody_>("_rigidbody", FieldAccess::Private)
        .Field<&S::desiredForwardVector_>("_desiredForwardVector", FieldAccess::Private)
        .Field<&S::upVector_>("_upVector", FieldAccess::Private)
        .Field<&S::rotationSpeed_>("_rotationSpeed", FieldAccess::Private)
        .Field<&S::useAngularVelocity_>("_useAngularVelocity", FieldAccess::Private)
        .Field<&S::changeVelocityUsingForce_>("_changeVelocityUsingForce", FieldAccess::Private)
        .Field<&S::hasLimitedAxis_>("_hasLimitedAxis", FieldAccess::Private)
        .Field<&S::acceptedAxis_>("_acceptedAxis", FieldAccess::Private);
}

// --- RotateRigidbodyToTransformDirectionState

void RotateRigidbodyToTransformDirectionState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    rigidbody_.Get(VariableBlackboard());
    facingTransform_.Get(VariableBlackboard());
    rotationSpeed_.Get(VariableBlackboard());
    hook_.SubscribeFixed(FixedUpdateBehaviour(), Action<>(this, &RotateRigidbodyToTransformDirectionState::Step));
}

void RotateRigidbodyToTransformDirectionState::Step() {
    engine::Rigidbody* body = rigidbody_.Value().get();
    engine::Transform* facing = facingTransform_.Value().get();
    if (body == nullptr || facing == nullptr) return;
    // The factor is the speed itself, with no frame time.
    const float factor = engine::Mathf::Clamp01(rotationSpeed_.Value());
    // Each physics step closes the same fraction of the gap that is left. A speed of 0.1 turns
    // about a tenth of the remaining way per step, and 1 or more reaches the facing rotation in
    // one.
    body->MoveRotation(engine::Quaternion::Lerp(body->rotation(), facing->rotation(), factor));
}

void RotateRigidbodyToTransformDirectionState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    hook_.Release();
}

void RotateRigidbodyToTransformDirectionState::OnDestroy(bool applicationQuitting) {
    hook_.Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void RotateRigidbodyToTransformDirectionState::Describe(
    engine::TypeBuilder<RotateRigidbodyToTransformDirectionState>& t) {
    using engine::FieldAccess;
    using S = RotateRigidbodyToTransformDirectionState;
    t.Base<MonoStateComponent>()
        .Field<&S::rigidbody_>("_rigidbody", FieldAccess::Private)
        .Field<&S::facingTransform_>("_facingTransform", FieldAccess::Private)
        .Field<&S::rotationSpeed_>("_rotationSpeed", FieldAccess::Private);
}

// --- ScaleWithValueState

void ScaleWithValueState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* blackboard = VariableBlackboard();
    // Cleared first, so a variable found by an earlier enter is not kept when the key now finds
    // none.
    maxValueVariable_ = nullptr;
    // The authored maxValue_ applies unless a key is set, the lookup succeeds and the variable it
    // gives is not null; Compute relies on this flag before it dereferences.
    maxValueUseVar_ = maxValueVariableCVK_ && maxValueVariableCVK_->TryGet(blackboard, maxValueVariable_) &&
                      maxValueVariable_;
    scaledTransform_ = scaledTransformCVK_ ? scaledTransformCVK_->Get(blackboard) : nullptr;
    value_ = valueCVK_ ? valueCVK_->Get(blackboard) : nullptr;
    watch_.Watch(value_, Action<float>(this, &ScaleWithValueState::Compute));
    // Must be read before Compute below, which overwrites the scale; otherwise the exit would
    // restore a computed scale.
    if (engine::Transform* scaled = scaledTransform_ ? scaledTransform_->Value().get() : nullptr)
        defaultScale_ = scaled->localScale();
    // Sets the scale for the current value right away, since the watch reports only changes. The
    // argument is ignored.
    Compute(0.0f);
}

// Works from the stored variables, not from its argument, so enter and the watch can share it.
// Only value_ is watched: a changed maximum shows at the next change of the value.
void ScaleWithValueState::Compute(float ignored) {
    (void)ignored;
    engine::Transform* scaled = scaledTransform_ ? scaledTransform_->Value().get() : nullptr;
    if (scaled == nullptr || !value_) return;
    const float max = maxValueUseVar_ ? maxValueVariable_->Value() : maxValue_;
    // An empty range maps to 0.
    const float t = max > minValue_ ? engine::Mathf::Clamp01(KMath::MapTo(minValue_, max, 0.0f, 1.0f, value_->Value()))
                                    : 0.0f;
    // The curve may overshoot, so its result is clamped to stay between the two scales. With a
    // range of 0 to 10 and a value of 5, t is 0.5; if the curve gives 0.5 there, scales 0 and 1
    // blend to 0.5 on each axis.
    const float k = engine::Mathf::Clamp01(curve_.Evaluate(t));
    scaled->SetLocalScale(minScale_ + (maxScale_ - minScale_) * k);
}

void ScaleWithValueState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    // Puts back the scale saved at enter, provided the transform is still there.
    if (engine::Transform* scaled = scaledTransform_ ? scaledTransform_->Value().get() : nullptr)
        scaled->SetLocalScale(defaultScale_);
    watch_.Release();
}

void ScaleWithValueState::OnDestroy(bool applicationQuitting) {
    watch_.Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void ScaleWithValueState::Describe(engine::TypeBuilder<ScaleWithValueState>& t) {
    using engine::FieldAccess;
    using S = ScaleWithValueState;
    t.Base<MonoStateComponent>()
        .Field<&S::valueCVK_>("_valueCVK", FieldAccess::Private)
        .Field<&S::scaledTransformCVK_>("_scaledTransformCVK", FieldAccess::Private)
        .Field<&S::curve_>("_curve", FieldAccess::Private)
        .Field<&S::minScale_>("_minScale", FieldAccess::Private)
        .Field<&S::maxScale_>("_maxScale", FieldAccess::Private)
        .Field<&S::minValue_>("_minValue", FieldAccess::Private)
        .Field<&S::maxValue_>("_maxValue", FieldAccess::Private)
        .Field<&S::maxValueVariableCVK_>("_maxValueVariableCVK", FieldAccess::Private);
}

} // namespace kestrun
