#include "framework/actors/ready_made/activation_state_machine.h"

#include "engine/core/type_registry.h"

namespace kestrun {

void ActivationStateMachineComponent::InitializeSlots(IScriptableObjectPool* pool) {
    for (StateField* slot : {&_optInitialState, &_optDeactivatingState, &_optDeactivatedState, &_optActivatingState,
                             &_optActivatedState, &_optRevertActivatingState, &_optRevertDeactivatingState})
        InitializeSlot(*slot, pool);
}

void ActivationStateMachineComponent::WireTransitions() {
    using A = ActivationStateMachineComponent;
    StateField* initial = &_optInitialState;
    StateField* activating = &_optActivatingState;
    StateField* activated = &_optActivatedState;
    StateField* deactivating = &_optDeactivatingState;
    StateField* deactivated = &_optDeactivatedState;
    StateField* revertActivating = &_optRevertActivatingState;
    StateField* revertDeactivating = &_optRevertDeactivatingState;
    WireSlots({
        {initial, activating, {this, &A::DecideInitiallyActivating}},
        {initial, activated, {this, &A::DecideInitiallyActivated}},
        {initial, deactivating, {this, &A::DecideInitiallyDeactivating}},
        {initial, deactivated, {this, &A::DecideInitiallyDeactivated}},
        {activated, deactivating, {this, &A::DecideBeginDeactivate}},
        {deactivated, activating, {this, &A::DecideBeginActivate}},
        {activating, revertActivating, {this, &A::DecideRevertActivating}},
        {revertActivating, activating, {this, &A::DecideContinueActivating}},
        {deactivating, revertDeactivating, {this, &A::DecideRevertDeactivating}},
        {revertDeactivating, deactivating, {this, &A::DecideContinueDeactivating}},
        {revertActivating, deactivated, {}},
        {revertDeactivating, activated, {}},
        {activating, activated, {}},
        {deactivating, deactivated, {}},
    });
}

void ActivationStateMachineComponent::Describe(engine::TypeBuilder<ActivationStateMachineComponent>& t) {
    using A = ActivationStateMachineComponent;
    using engine::FieldAccess;
    t.Base<CodeWiredMachineComponent>()
        .Field<&A::_optActivatedState>("_optActivatedState", FieldAccess::Private)
        .Field<&A::_optDeactivatedState>("_optDeactivatedState", FieldAccess::Private)
        .Field<&A::_optInitialState>("_optInitialState", FieldAccess::Private)
        .Field<&A::_optRevertActivatingState>("_optRevertActivatingState", FieldAccess::Private)
        .Field<&A::_optActivatingState>("_optActivatingState", FieldAccess::Private)
        .Field<&A::_optRevertDeactivatingState>("_optRevertDeactivatingState", FieldAccess::Private)
        .Field<&A::_optDeactivatingState>("_optDeactivatingState", FieldAccess::Private);
}

void BooleanBasedActivationStateMachineComponent::OnVariableBlackboardReceivedAtEnter() {
    const boolCVK* key = _shouldBeActiveCVK.get();
    _shouldBeActive = key == nullptr ? nullptr : key->Get(MainBlackboard());
}

bool BooleanBasedActivationStateMachineComponent::DecideInitiallyActivating() {
    return ShouldBeActive() && _initialActivatedMode == InitialActivatedShouldBeActiveMode::ShouldBeActiveMeansActivating;
}

bool BooleanBasedActivationStateMachineComponent::DecideInitiallyActivated() {
    return ShouldBeActive() && _initialActivatedMode == InitialActivatedShouldBeActiveMode::ShouldBeActiveMeansActivated;
}

bool BooleanBasedActivationStateMachineComponent::DecideInitiallyDeactivated() {
    return !ShouldBeActive() &&
           _initialDeactivatedMode == InitialDeactivatedShouldBeActiveMode::FalseShouldBeActiveMeansDeactivated;
}

bool BooleanBasedActivationStateMachineComponent::DecideInitiallyDeactivating() {
    return !ShouldBeActive() &&
           _initialDeactivatedMode == InitialDeactivatedShouldBeActiveMode::FalseShouldBeActiveMeansDeactivating;
}

void BooleanBasedActivationStateMachineComponent::Describe(
    engine::TypeBuilder<BooleanBasedActivationStateMachineComponent>& t) {
    using B = BooleanBasedActivationStateMachineComponent;
    using engine::FieldAccess;
    t.Base<ActivationStateMachineComponent>()
        .Field<&B::_shouldBeActiveCVK>("_shouldBeActiveCVK", FieldAccess::Private)
        .Field<&B::_initialActivatedMode>("_initialActivatedMode", FieldAccess::Private)
        .Field<&B::_initialDeactivatedMode>("_initialDeactivatedMode", FieldAccess::Private);
}

} // namespace kestrun
