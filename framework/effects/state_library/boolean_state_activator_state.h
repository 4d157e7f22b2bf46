#pragma once
// Runs a list of states while a bool is true: entered with this state's
// main when it turns true, exited when it turns false, for as long as an
// actor has this state entered.
//
//   _boolean "isAiming", _monoStateComponents [AimLine, SlowWalk]

#include "engine/core/types/type_builder.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/effects/state_library/value_watch.h"
#include "framework/fields/states/actor_state.h"
#include "framework/fields/switch_fields/variable_field.h"
#include "framework/foundation/collections/component_list.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

class BooleanStateActivatorState : public MonoStateComponent, public IInitializedSubState {
public:
    bool IsInitialized() const override { return isInitialized_; }
    void Initialize(IScriptableObjectPool* pool) override;
    ComponentList<MonoStateComponent>& MonoStateComponents() { return monoStateComponents_; }

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<BooleanStateActivatorState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void OnChange(bool value);
    void EnterAll();
    void ExitAll();

    VariableField<boolCVK> boolean_;
    ComponentList<MonoStateComponent> monoStateComponents_;
    bool isInitialized_ = false;
    ValueWatch<bool> watch_;
};

} // namespace kestrun
