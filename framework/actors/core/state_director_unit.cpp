/*
 * Turns the authored groups into a lookup table at initialisation, enters the initial group on
 * begin, and later swaps groups by comparing sets. The table, the current key and the set of
 * running states carry over between these steps, so initialisation has to precede begin.
 */
#include "framework/actors/core/state_director_unit.h"

#include "engine/core/errors.h"
#include "framework/actors/core/mono_state_component.h"
#include "framework/foundation/services/generic_key.h"

namespace kestrun {

void StateKeySetup::Describe(engine::TypeBuilder<StateKeySetup>& t) {
    t.ValueType().Field<&StateKeySetup::Key>("Key").Field<&StateKeySetup::RunningStates>("RunningStates");
}

const std::vector<MonoStateComponent*>& StateDirectorUnit::Group(const GenericKey* key) const {
    const std::vector<MonoStateComponent*>* group = _monoStateDictionary.Find(key);
    if (group == nullptr) throw engine::KeyNotFoundError("The given key was not present in the dictionary.");
    return *group;
}

void StateDirectorUnit::OnInitialize() {
    Unit::OnInitialize();
    for (const StateKeySetup& setup : _stateSetup) {
        std::vector<MonoStateComponent*> states;
        // References that yield null are dropped, so a group can end up empty but never holds a
        // null pointer.
        for (const engine::Ref<MonoStateComponent>& state : setup.RunningStates)
            if (MonoStateComponent* live = state.get()) states.push_back(live);
        if (!_monoStateDictionary.Insert(setup.Key.get(), states))
            throw engine::DuplicateKeyError("An item with the same key has already been added.");
        for (MonoStateComponent* state : states) {
            state->SetInsertMainManually(true);
            state->InsertMain(this);
        }
    }
    // This state is entered and left once, after the groups are bound, and is not recorded in the
    // running set.
    if (MonoStateComponent* state = _initializeState.get()) {
        state->SetInsertMainManually(true);
        state->InsertMain(this);
        state->CheckoutEnter(this);
        state->CheckoutExit();
    }
    // The table has its own copies of the groups by now, so later edits to this list do not reach
    // it.
    _stateSetup.clear();
}

void StateDirectorUnit::OnBegin() {
    Unit::OnBegin();
    _currentKey = _initialBeginKey;
    for (MonoStateComponent* state : Group(_currentKey.get())) {
        state->CheckoutEnter(this);
        _runningStateSet.Insert(state);
    }
}

void StateDirectorUnit::SetStateGroup(GenericKey* key) {
    if (!IsRunning()) {
        _initialBeginKey = key;
        BeginIfNot();
        return;
    }
    // Looked up before any state exits, so an unknown key throws while the current group is still
    // intact. Going from states 1 and 2 to states 2 and 3 exits 1, leaves 2 alone and enters 3.
    const std::vector<MonoStateComponent*>& next = Group(key);
    _nextStateSet.Clear();
    for (MonoStateComponent* state : next) _nextStateSet.Insert(state);
    for (MonoStateComponent* state : Group(_currentKey.get())) {
        if (_nextStateSet.Contains(state)) continue;
        state->CheckoutExit();
        _runningStateSet.Erase(state);
    }
    _currentKey = key;
    for (MonoStateComponent* state : next) {
        // The running set grows inside the loop, so a state listed twice in the group is entered
        // once.
        if (_runningStateSet.Contains(state)) continue;
        state->CheckoutEnter(this);
        _runningStateSet.Insert(state);
    }
}

void StateDirectorUnit::Describe(engine::TypeBuilder<StateDirectorUnit>& t) {
    using engine::FieldAccess;
    t.Base<Unit>()
        .Field<&StateDirectorUnit::_initialBeginKey>("_initialBeginKey", FieldAccess::Private)
        .Field<&StateDirectorUnit::_stateSetup>("_stateSetup", FieldAccess::Private)
        .Field<&StateDirectorUnit::_initializeState>("_initializeState", FieldAccess::Private);
}

} // namespace kestrun
