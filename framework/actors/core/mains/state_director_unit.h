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

#include "engine/core/containers/ordered_map.h"
#include "engine/core/containers/ordered_set.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/actors/core/mains/unit.h"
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

    GenericKey* InitialBeginKey() const { return initialBeginKey_.get(); }
    void SetInitialBeginKey(GenericKey* key) { initialBeginKey_ = key; }
    std::vector<StateKeySetup>& stateSetup() { return stateSetup_; }
    void SetInitializeState(MonoStateComponent* state) { initializeState_ = state; }
    GenericKey* CurrentKey() const { return currentKey_.get(); }

    static void Describe(engine::TypeBuilder<StateDirectorUnit>& t);

protected:
    void OnInitialize() override;
    void OnBegin() override;

private:
    const std::vector<MonoStateComponent*>& Group(const GenericKey* key) const;

    engine::Ref<GenericKey> initialBeginKey_;
    std::vector<StateKeySetup> stateSetup_;
    engine::OrderedMap<const GenericKey*, std::vector<MonoStateComponent*>> monoStateDictionary_;
    engine::Ref<MonoStateComponent> initializeState_;
    engine::OrderedSet<MonoStateComponent*> runningStateSet_;
    engine::OrderedSet<MonoStateComponent*> nextStateSet_;
    engine::Ref<GenericKey> currentKey_;
};

} // namespace kestrun
