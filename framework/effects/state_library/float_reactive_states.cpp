/*
 * Reacts to float variables while an actor is entered: two states turn comparisons into booleans,
 * one holds values within bounds, one runs an operator component and one changes a value step by
 * step. Variables are looked up through the blackboard, and callbacks are then attached by
 * watches, change delegators or an updater hook. These callbacks are bound to the state or to a
 * delegator inside it, so each is detached again at exit. What was written to a variable stays
 * there after the exit.
 */
#include "framework/effects/state_library/float_reactive_states.h"

#include "engine/core/loop/time.h"
#include "framework/fields/operators/float_variable_operator_component.h"
#include "framework/foundation/services/static_updater.h"

namespace kestrun {

// --- FloatFlagState

void FloatFlagState::OnGetVariablesFromActor() {
    // All three fields are resolved here, apart from the enter; Refresh and the watches rely on
    // this having happened.
    value_.Get(VariableBlackboard());
    targetValue_.Get(VariableBlackboard());
    flag_.Get(VariableBlackboard());
}

void FloatFlagState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    // Computes the flag once by hand so that it is right from the enter on; the argument is a
    // placeholder that Refresh ignores.
    Refresh(0.0f);
    valueWatch_.Watch(value_.Variable, Action<float>(this, &FloatFlagState::Refresh));
    targetWatch_.Watch(targetValue_.Variable, Action<float>(this, &FloatFlagState::Refresh));
}

void FloatFlagState::Refresh(float ignored) {
    (void)ignored;
    // Equality counts as reached: with a target of 5, values 3 and 5 set the flag and 6 clears it.
    // A change of either side leads here, so a moving target is followed too.
    flag_.SetValue(value_.Value() <= targetValue_.Value());
}

void FloatFlagState::Release() {
    valueWatch_.Release();
    targetWatch_.Release();
}

void FloatFlagState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    Release();
}

// Repeats the release for a state destroyed while still entered; after a normal exit there is
// nothing left to detach.
void FloatFlagState::OnDestroy(bool applicationQuitting) {
    Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void FloatFlagState::Describe(engine::TypeBuilder<FloatFlagState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&FloatFlagState::value_>("_value", FieldAccess::Private)
        .Field<&FloatFlagState::targetValue_>("_targetValue", FieldAccess::Private)
        .Field<&FloatFlagState::flag_>("_flag", FieldAccess::Private);
}

// --- FloatThresholdSetBoolState

void FloatThresholdSetBoolState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    // A missing key leaves its variable null. The watches below are set on what was found here, so
    // the three lookups come first.
    value_ = valueCVK_ ? valueCVK_->Get(VariableBlackboard()) : nullptr;
    threshold_ = thresholdCVK_ ? thresholdCVK_->Get(VariableBlackboard()) : nullptr;
    boolean_ = booleanCVK_ ? booleanCVK_->Get(VariableBlackboard()) : nullptr;
    valueWatch_.Watch(value_, Action<float>(this, &FloatThresholdSetBoolState::OnChange));
    thresholdWatch_.Watch(threshold_, Action<float>(this, &FloatThresholdSetBoolState::OnChange));
}

void FloatThresholdSetBoolState::OnChange(float ignored) {
    (void)ignored;
    // All three variables are needed, otherwise the boolean is left untouched. The comparison runs
    // opposite to FloatFlagState: with a threshold of 10, values 10 and 12 give true and 9 gives
    // false.
    if (boolean_ && value_ && threshold_) boolean_->SetValue(value_->Value() >= threshold_->Value());
}

void FloatThresholdSetBoolState::Release() {
    valueWatch_.Release();
    thresholdWatch_.Release();
}

void FloatThresholdSetBoolState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    Release();
}

void FloatThresholdSetBoolState::OnDestroy(bool applicationQuitting) {
    Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void FloatThresholdSetBoolState::Describe(engine::TypeBuilder<FloatThresholdSetBoolState>& t) {
    using engine::FieldAccess;
    using S = FloatThresholdSetBoolState;
    t.Base<MonoStateComponent>()
        .Field<&S::info_>("_info", FieldAccess::Private)
        .Field<&S::valueCVK_>("_valueCVK", FieldAccess::Private)
        .Field<&S::thresholdCVK_>("_thresholdCVK", FieldAccess::Private)
        .Field<&S::booleanCVK_>("booleanCVK", FieldAccess::Private);
}

// --- ClampDelegator

ClampDelegator::ClampDelegator(const ClampDelegator& other)
    : current_(other.current_), min_(other.min_), max_(other.max_) {}

// Copies the three fields but not the registration, which is bound to the address of the other
// delegator. The result clamps nothing until Begin is called on it.
ClampDelegator& ClampDelegator::operator=(const ClampDelegator& other) {
    // Assigning to itself returns before Stop, so a running clamp stays in force.
    if (this == &other) return *this;
    // Must come before current_ is replaced: this object's callback is still registered on the old
    // variable.
    Stop();
    current_ = other.current_;
    min_ = other.min_;
    max_ = other.max_;
    return *this;
}

// Brings the present value into range and then guards later changes. With bounds 0 and 10, a
// current of 12 is set to 10 at once, since the delegator acts just on changes proposed after it
// is registered.
void ClampDelegator::Begin(IVariableBlackboard* blackboard) {
    current_.Get(blackboard);
    min_.Get(blackboard);
    max_.Get(blackboard);
    if (current_.Value() > max_.Value()) current_.SetValue(max_.Value());
    if (current_.Value() < min_.Value()) current_.SetValue(min_.Value());
    // Removes a registration from an earlier Begin, which may be on another variable than the one
    // resolved now.
    Stop();
    if (const std::shared_ptr<IVariable<float>>& variable = current_.Variable) {
        variable->RegisterChangeDelegator(IVariable<float>::Delegator(this, &ClampDelegator::Delegate));
        // Kept apart from current_ so that Stop finds the variable registered on, even after the
        // field has been resolved to another.
        delegated_ = variable;
    }
}

void ClampDelegator::Stop() {
    // The lock fails when the variable is already gone; then there is nothing to unregister from
    // and the reference is just cleared.
    if (std::shared_ptr<IVariable<float>> variable = delegated_.lock())
        variable->UnregisterChangeDelegator(IVariable<float>::Delegator(this, &ClampDelegator::Delegate));
    delegated_.reset();
}

// Called with a proposed change and corrects its outcome through FinalValue. With bounds 0 and 10,
// a proposed 12 ends as 10 and -3 as 0; for a proposal within the bounds FinalValue is left as it
// came.
void ClampDelegator::Delegate(VariableDelegateResult<float>& change) {
    // Read at each proposal: a later change of the bounds counts from the next one.
    const float max = max_.Value();
    const float min = min_.Value();
    if (change.NewValue > max) {
        change.FinalValue = max;
    } else if (change.NewValue < min) {
        change.FinalValue = min;
    }
}

void ClampDelegator::Describe(engine::TypeBuilder<ClampDelegator>& t) {
    using engine::FieldAccess;
    t.Field<&ClampDelegator::current_>("_current", FieldAccess::Private)
        .Field<&ClampDelegator::min_>("_min", FieldAccess::Private)
        .Field<&ClampDelegator::max_>("_max", FieldAccess::Private);
}

void FloatClampState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    // Iterates by reference because Begin registers the delegator's own address. The vector must
    // not be resized while the state is entered, or those addresses would no longer hold.
    for (ClampDelegator& delegator : delegators_) delegator.Begin(VariableBlackboard());
}

void FloatClampState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    for (ClampDelegator& delegator : delegators_) delegator.Stop();
}

void FloatClampState::Describe(engine::TypeBuilder<FloatClampState>& t) {
    t.Base<MonoStateComponent>().Field<&FloatClampState::delegators_>("_delegators", engine::FieldAccess::Private);
}

// --- FloatVariableOperatorRunningState

void FloatVariableOperatorRunningState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    // The variable is kept in operator_ so that the exit can reach the component without another
    // lookup.
    operator_ = operatorCVK_ ? operatorCVK_->Get(VariableBlackboard()) : nullptr;
    if (FloatVariableOperatorComponent* component = operator_ ? operator_->Value().get() : nullptr) {
        // Initialisation comes before the start. Both calls are conditional by name and are made
        // at each enter.
        component->InitializeIfNot();
        component->StartIfNot();
    }
}

void FloatVariableOperatorRunningState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    FloatVariableOperatorComponent* component = operator_ ? operator_->Value().get() : nullptr;
    // No key, no variable or no component all end here, with nothing to stop or clear.
    if (component == nullptr) return;
    component->StopIfNot();
    // Effects are cleared after the stop and just on request; otherwise they stay on the component
    // for the next enter.
    if (alsoClear_) component->ClearAllEffects();
}

void FloatVariableOperatorRunningState::Describe(engine::TypeBuilder<FloatVariableOperatorRunningState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&FloatVariableOperatorRunningState::operatorCVK_>("_operatorCVK", FieldAccess::Private)
        .Field<&FloatVariableOperatorRunningState::alsoClear_>("_alsoClear", FieldAccess::Private);
}

// --- SelfFloatModifyUpdateState

void SelfFloatModifyUpdateState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    // The global updater, whatever the main.
    hook_.Subscribe(StaticUpdater::Instance(), Action<>(this, &SelfFloatModifyUpdateState::Step));
    // Reset first, so a failed lookup cannot leave the rate variable of an earlier enter in place.
    modifyRate_ = nullptr;
    // True when the key is set, the lookup succeeds and the variable found is not null. The choice
    // between variable and default rate is made here and holds until the next enter.
    hasModifyRate_ = modifyRateCVK_ && modifyRateCVK_->TryGet(VariableBlackboard(), modifyRate_) && modifyRate_;
    modifiedValue_ = modifiedValueCVK_ ? modifiedValueCVK_->Get(VariableBlackboard()) : nullptr;
}

void SelfFloatModifyUpdateState::Step() {
    // The hook is subscribed before the value is looked up and stays so when there is none, hence
    // the test on each step.
    if (!modifiedValue_) return;
    // The variable is read at each step, so a rate that changes while entered takes effect from
    // the next one.
    float rate = hasModifyRate_ ? modifyRate_->Value() : defaultModifyRate_;
    // Scales the rate by the frame's duration: adding 5 per second with a delta of 0.02 s adds 0.1
    // in this step. Without the flag the full 5 is added per step, whatever the frame rate.
    if (isPerSecond_) rate *= engine::Time::deltaTime();
    const float value = modifiedValue_->Value();
    switch (operation_) {
        case Operation::Multiply: modifiedValue_->SetValue(value * rate); break;
        case Operation::Divide: modifiedValue_->SetValue(value / rate); break;
        case Operation::Subtract: modifiedValue_->SetValue(value - rate); break;
        case Operation::Add: modifiedValue_->SetValue(value + rate); break;
    }
}

void SelfFloatModifyUpdateState::Release() { hook_.Release(); }

void SelfFloatModifyUpdateState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    Release();
}

// The hook calls Step on this object, so it is let go here as well, in case no exit came first.
void SelfFloatModifyUpdateState::OnDestroy(bool applicationQuitting) {
    Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void SelfFloatModifyUpdateState::Describe(engine::TypeBuilder<SelfFloatModifyUpdateState>& t) {
    using engine::FieldAccess;
    using S = SelfFloatModifyUpdateState;
    t.Base<MonoStateComponent>()
        .Field<&S::modifiedValueCVK_>("_modifiedValueCVK", FieldAccess::Private)
        .Field<&S::defaultModifyRate_>("_defaultModifyRate", FieldAccess::Private)
        .Field<&S::modifyRateCVK_>("_modifyRateCVK", FieldAccess::Private)
        .Field<&S::operation_>("_operation", FieldAccess::Private)
        .Field<&S::isPerSecond_>("_isPerSecond", FieldAccess::Private);
}

} // namespace kestrun
