#pragma once
// The owner's ability flags: a branch that marks the owner busy executing
// an ability while it is entered, and the two states that turn the owner's
// desire to use an ability into its can-and-should-use flag.
//
//   AbilityBranchStates                              _isBusyExecutingAbility "busy" (true while entered)
//   CanAndShouldUseAbilityOnDesireState              desire while not busy -> can-and-should true
//   AbilityOwnerContinueAbilityOnWindowedInputState  desire -> can-and-should := not busy
//
// Both desire states stop listening at exit.

#include "engine/core/types/type_builder.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/actors/states/branch_states.h"
#include "framework/effects/state_library/value_watch.h"
#include "framework/fields/switch_fields/variable_field.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

class AbilityBranchStates : public BranchStates {
public:
    static void Describe(engine::TypeBuilder<AbilityBranchStates>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    VariableField<boolCVK, bool> isBusyExecutingAbility_;
};

// The three flags and the desire watch both desire states share.
class AbilityDesireState : public MonoStateComponent {
public:
    static void Describe(engine::TypeBuilder<AbilityDesireState>& t);

protected:
    void ResolveFlags();
    void WatchDesire();
    void OnActorExit() override { desireWatch_.Release(); }
    virtual void OnDesireChanged(bool desire) = 0;

    VariableField<boolCVK, bool> canAndShouldUseAbility_;
    VariableField<boolCVK, bool> isDesireUseAbility_;
    VariableField<boolCVK, bool> isBusyUsingAbility_;

private:
    ValueWatch<bool> desireWatch_;
};

class CanAndShouldUseAbilityOnDesireState : public AbilityDesireState {
public:
    static void Describe(engine::TypeBuilder<CanAndShouldUseAbilityOnDesireState>& t) { t.Base<AbilityDesireState>(); }

protected:
    void OnGetVariablesFromActor() override { ResolveFlags(); }
    void OnActorEnter() override { WatchDesire(); }
    void OnDesireChanged(bool desire) override;
};

class AbilityOwnerContinueAbilityOnWindowedInputState : public AbilityDesireState {
public:
    static void Describe(engine::TypeBuilder<AbilityOwnerContinueAbilityOnWindowedInputState>& t) {
        t.Base<AbilityDesireState>();
    }

protected:
    void OnActorEnter() override {
        ResolveFlags();
        WatchDesire();
    }
    void OnDesireChanged(bool desire) override;
};

} // namespace kestrun
