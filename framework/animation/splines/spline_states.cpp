/*
 * Couples actor states to a spline movement through blackboard variables. While
 * SplineMovementState is active, each update reads how far the movement has come, looks that
 * fraction up in a speed curve and writes the resulting speed back, which the movement uses in its
 * next physics step. The curve comes from the spline object's own blackboard, where
 * SplineSpeedCurveVBO can put one under a key. OnSplineControllerFinishSetBoolState works the
 * other way, turning the movement's end event into a boolean variable.
 */
#include "framework/animation/splines/spline_states.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "framework/animation/variable_lookup.h"
#include "framework/blackboards/core/base_variable_blackboard.h"

namespace kestrun {

namespace {

// Gives null both for a variable that was not found and for one that holds no movement, so callers
// need one test. The value is read anew on each call, so a movement put into the variable later is
// picked up.
SplineRigidbodyMovement* MovementOf(const std::shared_ptr<IVariable<SplineRigidbodyMovementRef>>& variable) {
    return variable ? variable->Value().get() : nullptr;
}

} // namespace

void SplineSpeedCurveVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    const AnimationCurveCVK* key = key_.get();
    // Without a key, or when the key makes no variable, the blackboard is left as it was.
    if (key == nullptr) return;
    if (auto variable = key->CreateVariable(curve_.Curve())) blackboard.SetValueOrCreateNewAndSet(*key, variable);
}

void SplineSpeedCurveVBO::Describe(engine::TypeBuilder<SplineSpeedCurveVBO>& t) {
    using engine::FieldAccess;
    t.Base<VariableBlackboardOverrider>()
        .Field<&SplineSpeedCurveVBO::key_>("Key", FieldAccess::Private)
        .Field<&SplineSpeedCurveVBO::curve_>("Curve", FieldAccess::Private);
}

// --- SplineMovementState

SplineMovementState::SplineMovementState() { updateListener_.onInvoked = Action<>(this, &SplineMovementState::OnUpdate); }

void SplineMovementState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* blackboard = VariableBlackboard();
    splineController_ = LookupVariable(splineControllerCVK_, blackboard);
    splineObject_ = LookupVariable(splineObjectCVK_, blackboard);
    engine::SceneObject* splineObject = splineObject_ ? splineObject_->Value().get() : nullptr;
    spline_ = splineObject != nullptr ? splineObject->GetComponent<engine::Spline>() : nullptr;
    // A scene blackboard that no actor owns comes up when first asked.
    auto* splineBoard = splineObject != nullptr ? splineObject->GetComponent<BaseVariableBlackboard>() : nullptr;
    // Has to come before the curve lookup below, which reads this blackboard.
    if (splineBoard != nullptr) splineBoard->InitializeStandard();
    splineObjectBlackboard_ = splineBoard;
    // The curve is looked up on the spline object, so each spline can bring its own speed profile;
    // the base speed comes from this state's blackboard.
    moveSpeedCurve_ = LookupVariable(moveSpeedCurveCVK_, splineObjectBlackboard_.get());
    moveSpeed_ = LookupVariable(moveSpeedCVK_, blackboard);
    if (MovementOf(splineController_) == nullptr) {
        engine::Debug::LogError(name() + ": no spline movement to drive", this);
        // Leaves before the listener is registered, so no updates run for this enter. A missing
        // curve, by contrast, is logged and the state goes on at speed 0.
        return;
    }
    if (!moveSpeedCurve_) engine::Debug::LogError(name() + ": no speed curve in the spline object's blackboard", this);
    // Sets a speed at once instead of waiting for the first update: a base of 4 and a curve value
    // of 0.5 at fraction 0 give 2.
    WriteSpeed(0.0f);
    updateListener_.RegisterTry(UpdateBehaviour());
}

// Without a curve the factor is 0: the body waits rather than runs at an unauthored speed.
void SplineMovementState::WriteSpeed(float fraction) {
    const float base = moveSpeed_ ? moveSpeed_->Value() : 0.0f;
    const float factor = moveSpeedCurve_ ? moveSpeedCurve_->Value().Evaluate(fraction) : 0.0f;
    // The fraction advances through this speed, so a curve that is 0 at the current fraction holds
    // the body there; a curve meant to start from rest needs a value above 0 at its beginning.
    desiredSpeed_ = base * factor;
    if (SplineRigidbodyMovement* movement = MovementOf(splineController_)) movement->SetMoveSpeed(desiredSpeed_);
}

void SplineMovementState::OnUpdate() {
    if (SplineRigidbodyMovement* movement = MovementOf(splineController_)) WriteSpeed(movement->Percentage());
}

void SplineMovementState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    // A speed of 0 makes the movement's next physics step set a zero velocity, so the body stops
    // instead of coasting. The travelled distance is kept, and a later enter goes on from there.
    if (SplineRigidbodyMovement* movement = MovementOf(splineController_)) movement->SetMoveSpeed(0.0f);
    updateListener_.UnregisterTry();
}

void SplineMovementState::Describe(engine::TypeBuilder<SplineMovementState>& t) {
    using engine::FieldAccess;
    using S = SplineMovementState;
    t.Base<MonoStateComponent>()
        .Field<&S::splineControllerCVK_>("_splineControllerCVK", FieldAccess::Private)
        .Field<&S::moveSpeedCVK_>("_moveSpeedCVK", FieldAccess::Private)
        .Field<&S::splineObjectCVK_>("_splineObjectCVK", FieldAccess::Private)
        .Field<&S::moveSpeedCurveCVK_>("_moveSpeedCurveCVK", FieldAccess::Private)
        .RuntimeField<&S::desiredSpeed_>("_desiredSpeed");
}

// --- OnSplineControllerFinishSetBoolState

void OnSplineControllerFinishSetBoolState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* blackboard = VariableBlackboard();
    splineRigidbodyMovement_ = LookupVariable(splineRigidbodyMovementCVK_, blackboard);
    boolean_ = LookupVariable(booleanCVK_, blackboard);
    // Clears a true left from an earlier run, as exit does not reset the boolean.
    if (boolean_) boolean_->SetValue(false);
    // Drops a listener still held from an earlier enter, so one end does not call back twice.
    Release();
    SplineRigidbodyMovement* movement = MovementOf(splineRigidbodyMovement_);
    if (movement == nullptr) {
        engine::Debug::LogError(name() + ": no spline movement to listen to", this);
        return;
    }
    // An end raised before this point is not reported: the boolean stays false.
    movement->onEndReached.AddListener(this, &OnSplineControllerFinishSetBoolState::OnEndReached);
    // Remembers the movement itself, so Release removes the listener from the right one even if
    // the variable has changed by then.
    listenedTo_ = movement;
}

void OnSplineControllerFinishSetBoolState::OnEndReached() {
    if (boolean_) boolean_->SetValue(true);
}

void OnSplineControllerFinishSetBoolState::Release() {
    if (SplineRigidbodyMovement* movement = listenedTo_.get())
        movement->onEndReached.RemoveListener(this, &OnSplineControllerFinishSetBoolState::OnEndReached);
    // Clearing the reference makes a repeated call harmless, as when exit is followed by destroy.
    listenedTo_ = nullptr;
}

void OnSplineControllerFinishSetBoolState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    Release();
}

void OnSplineControllerFinishSetBoolState::OnDestroy(bool applicationQuitting) {
    // Covers a state destroyed without an exit, whose listener would otherwise stay on the
    // movement's event.
    Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void OnSplineControllerFinishSetBoolState::Describe(engine::TypeBuilder<OnSplineControllerFinishSetBoolState>& t) {
    using engine::FieldAccess;
    using S = OnSplineControllerFinishSetBoolState;
    t.Base<MonoStateComponent>()
        .Field<&S::splineRigidbodyMovementCVK_>("_splineRigidbodyMovementCVK", FieldAccess::Private)
        .Field<&S::booleanCVK_>("_booleanCVK", FieldAccess::Private);
}

} // namespace kestrun
