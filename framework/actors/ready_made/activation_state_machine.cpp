#include "framework/actors/ready_made/activation_state_machine.h"

#include "engine/core/type_registry.h"
#include "framework/variables/scalar_keys.h"

namespace kestrun {

void ActivationStateMachineComponent::InitializeSlots(IScriptableObjectPool* pool) {
    for (StateField* slot : {&_optInitialState, &_optDeactivatingState, &_optDeactivatedState, &_optActivatingState,
                             &_optActivatedState, &_optRevertActivatingState, &_optRevertDeactivatingState})
        InitializeSlot(*slot, pool);
}

void ActivationStateMachineComponent::WireTransitions() {
    using A = ActivationStateMachineComponent;
    WireSlots({
        {&_optInitialState, &_optActivatingState, {this, &A::DecideInitiallyActivating}},
        {&_optInitialState, &_optActivatedState, {this, &A::DecideInitiallyActivated}},
        {&_optInitialState, &_optDeactivatingState, {this, &A::DecideInitiallyDeactivating}},
        {&_optInitialState, &_optDeactivatedState, {this, &A::DecideInitiallyDeactivated}},
        {&_optActivatedState, &_optDeactivatingState, {this, &A::DecideBeginDeactivate}},
        {&_optDeactivatedState, &_optActivatingState, {this, &A::DecideBeginActivate}},
        {&_optActivatingState, &_optRevertActivatingState, {this, &A::DecideRevertActivating}},
        {&_optRevertActivatingState, &_optActivatingState, {this, &A::DecideContinueActivating}},
        {&_optDeactivatingState, &_optRevertDeactivatingState, {this, &A::DecideRevertDeactivating}},
        {&_optRevertDeactivatingState, &_optDeactivatingState, {this, &A::DecideContinueDeactivating}},
        {&_optRevertActivatingState, &_optDeactivatedState, {}},
        {&_optRevertDeactivatingState, &_optActivatedState, {}},
        {&_optActivatingState, &_optActivatedState, {}},
        {&_optDeactivatingState, &_optDeactivatedState, {}},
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

void BooleanBasedActivationStateMachineComponent::SetShouldBeActiveKey(boolCVK* key) {
    _shouldBeActiveCVK = key;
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
