#pragma once
// Mirrors another state's finish into a bool variable of the actor's
// blackboard: while entered by an actor, the watched state's finish writes
// the authored value once per finish.

#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/fields/switch_fields/variable_field.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

class StateFinishedFlagState : public MonoStateComponent {
public:
    void Configure(MonoStateComponent* watched, boolCVK* key, bool valueOnFinish);

    static void Describe(engine::TypeBuilder<StateFinishedFlagState>& t);

protected:
    void OnBBMainEnter() override;
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void OnWatchedFinish(IActorState* state);

    engine::Ref<MonoStateComponent> monoStateComponent_;
    VariableField<boolCVK> boolean_;
    bool valueOnFinish_ = true;
};

} // namespace kestrun
