/*
 * Builds a lookup from key to state group at initialisation, then enters and exits states as the
 * current key changes. runningStateSet_ records which states have been entered through a group,
 * and SetStateGroup uses it to leave shared states alone. OnInitialize must come before a begin,
 * since Group finds nothing until the lookup is filled.
 */
#include "framework/actors/core/mains/state_director_unit.h"

#include "engine/core/diagnostics/errors.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/foundation/services/generic_key.h"

namespace kestrun {

void StateKeySetup::Describe(engine::TypeBuilder<StateKeySetup>& t) {
    t.ValueType().Field<&StateKeySetup::Key>("Key").Field<&StateKeySetup::RunningStates>("RunningStates");
}

const std::vector<MonoStateComponent*>& StateDirectorUnit::Group(const GenericKey* key) const {
    const std::vector<MonoStateComponent*>* group = monoStateDictionary_.Find(key);
    if (group == nullptr) throw engine::KeyNotFoundError("The given key was not present in the dictionary.");
    return *group;
}

void StateDirectorUnit::OnInitialize() {
    Unit::OnInitialize();
    for (const StateKeySetup& setup : stateSetup_) {
        std::vector<MonoStateComponent*> states;
        // Empty references are dropped, so a group may hold fewer states than its setup, or none.
        for (const engine::Ref<MonoStateComponent>& state : setup.RunningStates)
            if (MonoStateComponent* live = state.get()) states.push_back(live);
        if (!monoStateDictionary_.Insert(setup.Key.get(), states))
            throw engine::DuplicateKeyError("An item with the same key has already been added.");
        for (MonoStateComponent* state : states) {
            state->SetInsertMainManually(true);
            state->InsertMain(this);
        }
    }
    if (MonoStateComponent* state = initializeState_.get()) {
        state->SetInsertMainManually(true);
        state->InsertMain(this);
        state->CheckoutEnter(this);
        state->CheckoutExit();
    }
    // The lookup holds its own lists by now, so later edits to stateSetup() do not change the
    // groups.
    stateSetup_.clear();
}

void StateDirectorUnit::OnBegin() {
    Unit::OnBegin();
    currentKey_ = initialBeginKey_;
    // An unknown key throws here, before BeginIfNot marks the unit as running.
    for (MonoStateComponent* state : Group(currentKey_.get())) {
        state->CheckoutEnter(this);
        runningStateSet_.Insert(state);
    }
}

void StateDirectorUnit::SetStateGroup(GenericKey* key) {
    if (!IsRunning()) {
        // OnBegin takes its key from initialBeginKey_, so the request is stored there and also
        // serves later begins.
        initialBeginKey_ = key;
        BeginIfNot();
        return;
    }
    // Looked up before anything changes, so an unknown key throws with the current group intact.
    // Going from {idle, look} to {look, aim} exits idle, keeps look and enters aim.
    const std::vector<MonoStateComponent*>& next = Group(key);
    nextStateSet_.Clear();
    for (MonoStateComponent* state : next) nextStateSet_.Insert(state);
    for (MonoStateComponent* state : Group(currentKey_.get())) {
        if (nextStateSet_.Contains(state)) continue;
        state->CheckoutExit();
        runningStateSet_.Erase(state);
    }
    currentKey_ = key;
    for (MonoStateComponent* state : next) {
        // Also keeps a state listed twice in the group from being entered twice.
        if (runningStateSet_.Contains(state)) continue;
        state->CheckoutEnter(this);
        runningStateSet_.Insert(state);
    }
}

void StateDirectorUnit::Describe(engine::TypeBuilder<StateDirectorUnit>& t) {
    using engine::FieldAccess;
    t.Base<Unit>()
        .Field<&StateDirectorUnit::initialBeginKey_>("_initialBeginKey", FieldAccess::Private)
        .Field<&StateDirectorUnit::stateSetup_>("_stateSetup", FieldAccess::Private)
        .Field<&StateDirectorUnit::initializeState_>("_initializeState", FieldAccess::Private);
}

} // namespace kestrun
