#include "framework/actors/ready_made/activation_state_machine.h"

#include "engine/core/types/type_registry.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

void ActivationStateMachineComponent::InitializeSlots(IScriptableObjectPool* pool) {
    for (StateField* slot : {&optInitialState_, &optDeactivatingState_, &optDeactivatedState_, &optActivatingState_,
                             &optActivatedState_, &optRevertActivatingState_, &optRevertDeactivatingState_})
        InitializeSlot(*slot, pool);
}

void ActivationStateMachineComponent::WireTransitions() {
    using A = ActivationStateMachineComponent;
    WireSlots({
        {&optInitialState_, &optActivatingState_, {this, &A::DecideInitiallyActivating}},
        {&optInitialState_, &optActivatedState_, {this, &A::DecideInitiallyActivated}},
        {&optInitialState_, &optDeactivatingState_, {this, &A::DecideInitiallyDeactivating}},
        {&optInitialState_, &optDeactivatedState_, {this, &A::DecideInitiallyDeactivated}},
        {&optActivatedState_, &optDeactivatingState_, {this, &A::DecideBeginDeactivate}},
        {&optDeactivatedState_, &optActivatingState_, {this, &A::DecideBeginActivate}},
        {&optActivatingState_, &optRevertActivatingState_, {this, &A::DecideRevertActivating}},
        {&optRevertActivatingState_, &optActivatingState_, {this, &A::DecideContinueActivating}},
        {&optDeactivatingState_, &optRevertDeactivatingState_, {this, &A::DecideRevertDeactivating}},
        {&optRevertDeactivatingState_, &optDeactivatingState_, {this, &A::DecideContinueDeactivating}},
        {&optRevertActivatingState_, &optDeactivatedState_, {}},
        {&optRevertDeactivatingState_, &optActivatedState_, {}},
        {&optActivatingState_, &optActivatedState_, {}},
        {&optDeactivatingState_, &optDeactivatedState_, {}},
    });
}

void ActivationStateMachineComponent::Describe(engine::TypeBuilder<ActivationStateMachineComponent>& t) {
    using A = ActivationStateMachineComponent;
    using engine::FieldAccess;
    t.Base<CodeWiredMachineComponent>()
        .Field<&A::optActivatedState_>("_optActivatedState", FieldAccess::Private)
        .Field<&A::optDeactivatedState_>("_optDeactivatedState", FieldAccess::Private)
        .Field<&A::optInitialState_>("_optInitialState", FieldAccess::Private)
        .Field<&A::optRevertActivatingState_>("_optRevertActivatingState", FieldAccess::Private)
        .Field<&A::optActivatingState_>("_optActivatingState", FieldAccess::Private)
        .Field<&A::optRevertDeactivatingState_>("_optRevertDeactivatingState", FieldAccess::Private)
        .Field<&A::optDeactivatingState_>("_optDeactivatingState", FieldAccess::Private);
}

void BooleanBasedActivationStateMachineComponent::SetShouldBeActiveKey(boolCVK* key) {
    shouldBeActiveCVK_ = key;
}

void BooleanBasedActivationStateMachineComponent::OnVariableBlackboardReceivedAtEnter() {
    const boolCVK* key = shouldBeActiveCVK_.get();
    shouldBeActive_ = key == nullptr ? nullptr : key->Get(MainBlackboard());
}

bool BooleanBasedActivationStateMachineComponent::DecideInitiallyActivating() {
    return ShouldBeActive() && initialActivatedMode_ == InitialActivatedShouldBeActiveMode::ShouldBeActiveMeansActivating;
}

bool BooleanBasedActivationStateMachineComponent::DecideInitiallyActivated() {
    return ShouldBeActive() && initialActivatedMode_ == InitialActivatedShouldBeActiveMode::ShouldBeActiveMeansActivated;
}

bool BooleanBasedActivationStateMachineComponent::DecideInitiallyDeactivated() {
    return !ShouldBeActive() &&
           initialDeactivatedMode_ == InitialDeactivatedShouldBeActiveMode::FalseShouldBeActiveMeansDeactivated;
}

bool BooleanBasedActivationStateMachineComponent::DecideInitiallyDeactivating() {
    return !ShouldBeActive() &&
           initialDeactivatedMode_ == InitialDeactivatedShouldBeActiveMode::FalseShouldBeActiveMeansDeactivating;
}

void BooleanBasedActivationStateMachineComponent::Describe(
    engine::TypeBuilder<BooleanBasedActivationStateMachineComponent>& t) {
    using B = BooleanBasedActivationStateMachineComponent;
    using engine::FieldAccess;
    t.Base<ActivationStateMachineComponent>()
        .Field<&B::shouldBeActiveCVK_>("_shouldBeActiveCVK", FieldAccess::Private)
        .Field<&B::initialActivatedMode_>("_initialActivatedMode", FieldAccess::Private)
        .Field<&B::initialDeactivatedMode_>("_initialDeactivatedMode", FieldAccess::Private);
}

} // namespace kestrun
