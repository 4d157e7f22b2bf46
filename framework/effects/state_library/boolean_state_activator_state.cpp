/*
 * Passes enter and exit on to a list of states as a blackboard bool turns true and false. The bool
 * is looked at on this state's own enter, at each reported change and on its own exit, so the list
 * is entered only under a true value.
 */
#include "framework/effects/state_library/boolean_state_activator_state.h"

namespace kestrun {

void BooleanStateActivatorState::Initialize(IScriptableObjectPool* pool) {
    // Sub-states are offered the pool once; later calls return here.
    if (isInitialized_) return;
    for (const auto& state : monoStateComponents_.GetComponents())
        if (MonoStateComponent* live = state.get()) TryInitializeIfInitializedSubState(live, pool);
    isInitialized_ = true;
}

void BooleanStateActivatorState::EnterAll() {
    for (const auto& state : monoStateComponents_.GetComponents())
        if (MonoStateComponent* live = state.get()) live->CheckoutEnter(Main());
}

void BooleanStateActivatorState::ExitAll() {
    for (const auto& state : monoStateComponents_.GetComponents())
        if (MonoStateComponent* live = state.get()) live->CheckoutExit();
}

void BooleanStateActivatorState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    boolean_.Get(VariableBlackboard());
    // A bool that is already true is acted on here, without waiting for a change. If it is false,
    // the list stays untouched until OnChange.
    if (boolean_.Value()) EnterAll();
    watch_.Watch(boolean_.Variable, Action<bool>(this, &BooleanStateActivatorState::OnChange));
}

void BooleanStateActivatorState::OnChange(bool value) {
    (void)value;
    // Reads the field instead of the argument, so enter, change and exit all decide from the same
    // source.
    if (boolean_.Value()) {
        EnterAll();
    } else {
        ExitAll();
    }
}

void BooleanStateActivatorState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    // With a false bool the list was either exited by OnChange or never entered, so a second exit
    // is avoided.
    if (boolean_.Value()) ExitAll();
    watch_.Release();
}

void BooleanStateActivatorState::OnDestroy(bool applicationQuitting) {
    watch_.Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void BooleanStateActivatorState::Describe(engine::TypeBuilder<BooleanStateActivatorState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&BooleanStateActivatorState::boolean_>("_boolean", FieldAccess::Private)
        .Field<&BooleanStateActivatorState::monoStateComponents_>("_monoStateComponents", FieldAccess::Private)
        .Field<&BooleanStateActivatorState::isInitialized_>("_isInitialized", FieldAccess::Private);
}

} // namespace kestrun
