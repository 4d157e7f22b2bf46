/*
 * Computes a vector from others and stores it at an actor's enter and, with update_ set, again
 * while the state is entered. UpdatedVectorState owns the timing and calls the virtual Step; its
 * subclasses supply the lookups and the arithmetic. Their lookups must be done before the actor's
 * enter, because Step reads the fields at once. SetVector3ToVector3State stands apart and reacts
 * to the source's change event instead of stepping every frame.
 */
#include "framework/effects/state_library/vector_states.h"

namespace kestrun {

// --- UpdatedVectorState

void UpdatedVectorState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    // Comes before the test of update_, so a state that never subscribes still produces its result
    // once.
    Step();
    if (!update_) return;
    // The hook drops an earlier subscription first, so entering again does not make Step run twice
    // a frame.
    hook_.Subscribe(UpdateBehaviour(), Action<>(this, &UpdatedVectorState::Step));
}

void UpdatedVectorState::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    // Any exit ends the stepping, though only an actor's enter starts it. Releasing a hook that
    // holds no subscription changes nothing.
    Release();
}

void UpdatedVectorState::Release() { hook_.Release(); }

void UpdatedVectorState::OnDestroy(bool applicationQuitting) {
    Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void UpdatedVectorState::Describe(engine::TypeBuilder<UpdatedVectorState>& t) {
    t.Base<MonoStateComponent>().Field<&UpdatedVectorState::update_>("_update", engine::FieldAccess::Private);
}

// --- NormalizeVector3State

void NormalizeVector3State::OnGetVariablesFromAny() {
    value_.Get(VariableBlackboard());
    // Looked up only when in use; Step tests the same flag and so does not touch the store field
    // otherwise.
    if (hasStoreVariable_) storeValue_.Get(VariableBlackboard());
}

void NormalizeVector3State::Step() {
    const engine::Vector3 normalized = value_.Value().Normalized();
    if (hasStoreVariable_) {
        storeValue_.SetValue(normalized);
    } else {
        // Without a store variable the source itself is replaced: (3, 0, 4) becomes (0.6, 0, 0.8).
        value_.SetValue(normalized);
    }
}

void NormalizeVector3State::Describe(engine::TypeBuilder<NormalizeVector3State>& t) {
    using engine::FieldAccess;
    using S = NormalizeVector3State;
    t.Base<UpdatedVectorState>()
        .Field<&S::value_>("_value", FieldAccess::Private)
        .Field<&S::hasStoreVariable_>("_hasStoreVariable", FieldAccess::Private)
        .Field<&S::storeValue_>("_storeValue", FieldAccess::Private);
}

// --- SubtractVector3FromVector3State

void SubtractVector3FromVector3State::OnGetVariablesFromAny() {
    subtractedValue_.Get(VariableBlackboard());
    subtractFrom_.Get(VariableBlackboard());
    storedValue_.Get(VariableBlackboard());
}

// For example (5, 2, 0) minus (1, 2, 0) stores (4, 0, 0). If the stored variable is also the one
// subtracted from, each further step subtracts again.
void SubtractVector3FromVector3State::Step() { storedValue_.SetValue(subtractFrom_.Value() - subtractedValue_.Value()); }

void SubtractVector3FromVector3State::Describe(engine::TypeBuilder<SubtractVector3FromVector3State>& t) {
    using engine::FieldAccess;
    using S = SubtractVector3FromVector3State;
    t.Base<UpdatedVectorState>()
        .Field<&S::subtractedValue_>("_subtractedValue", FieldAccess::Private)
        .Field<&S::subtractFrom_>("_subtractFrom", FieldAccess::Private)
        .Field<&S::storedValue_>("_storedValue", FieldAccess::Private);
}

// --- SetVector3ToVector3State

void SetVector3ToVector3State::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    from_.Get(VariableBlackboard());
    to_.Get(VariableBlackboard());
    // Copies the present value directly, so the target is filled at enter even without update_.
    Copy();
    // Uses the variable that from_ resolved above, so the lookup has to come before this.
    if (update_) watch_.Watch(from_.Variable(), Action<engine::Vector3>(this, &SetVector3ToVector3State::OnFromChanged));
}

void SetVector3ToVector3State::OnActorExit() {
    MonoStateComponent::OnActorExit();
    watch_.Release();
}

void SetVector3ToVector3State::Copy() { to_.SetValue(from_.Value()); }

void SetVector3ToVector3State::OnFromChanged(engine::Vector3 value) {
    (void)value;
    // Reads the source again through from_ instead of using the argument, so enter and change
    // share one path.
    Copy();
}

void SetVector3ToVector3State::Describe(engine::TypeBuilder<SetVector3ToVector3State>& t) {
    using engine::FieldAccess;
    using S = SetVector3ToVector3State;
    t.Base<MonoStateComponent>()
        .Field<&S::from_>("_from", FieldAccess::Private)
        .Field<&S::to_>("_to", FieldAccess::Private)
        .Field<&S::update_>("_update", FieldAccess::Private);
}

} // namespace kestrun
