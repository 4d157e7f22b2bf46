#pragma once
// A unit that switches between named groups of state components. A switch
// exits the states of the current group that the new one lacks (all exits
// first), then enters the new group's states not yet running: states
// shared by both groups stay entered.
//
//   director->SetStateGroup(attackKey);   // begins the unit when it is not running
//
// The states of every group are bound to the director at initialisation
// (manual insertion), so entering them does not re-insert the main.

#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/ordered_set.h"
#include "framework/actors/core/mono_state_component.h"
#include "framework/actors/core/unit.h"
#include "framework/foundation/services/generic_key.h"

namespace kestrun {

class GenericKey;

class IStateDirector {
public:
    virtual ~IStateDirector() = default;
    virtual void SetStateGroup(GenericKey* key) = 0;
};

class IStateDirectorUnit {
public:
    virtual ~IStateDirectorUnit() = default;
};

struct StateKeySetup {
    engine::Ref<GenericKey> Key;
    std::vector<engine::Ref<MonoStateComponent>> RunningStates;

    static void Describe(engine::TypeBuilder<StateKeySetup>& t);
};

class StateDirectorUnit : public Unit, public IStateDirectorUnit, public IStateDirector {
public:
    // KeyNotFoundError for a key without a group.
    void SetStateGroup(GenericKey* key) override;

    GenericKey* InitialBeginKey() const { return _initialBeginKey.get(); }
    void SetInitialBeginKey(GenericKey* key) { _initialBeginKey = key; }
    std::vector<StateKeySetup>& stateSetup() { return _stateSetup; }
    void SetInitializeState(MonoStateComponent* state) { _initializeState = state; }
    GenericKey* CurrentKey() const { return _currentKey.get(); }

    static void Describe(engine::TypeBuilder<StateDirectorUnit>& t);

protected:
    void OnInitialize() override;
    void OnBegin() override;

private:
    const std::vector<MonoStateComponent*>& Group(const GenericKey* key) const;

    engine::Ref<GenericKey> _initialBeginKey;
    std::vector<StateKeySetup> _stateSetup;
    engine::OrderedMap<const GenericKey*, std::vector<MonoStateComponent*>> _monoStateDictionary;
    engine::Ref<MonoStateComponent> _initializeState;
    engine::OrderedSet<MonoStateComponent*> _runningStateSet;
    engine::OrderedSet<MonoStateComponent*> _nextStateSet;
    engine::Ref<GenericKey> _currentKey;
};

} // namespace kestrun
