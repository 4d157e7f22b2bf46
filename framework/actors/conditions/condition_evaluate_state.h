#pragma once
// A state that, while entered by an actor or a unit, evaluates its scene
// conditions once per frame of its update provider and writes the combined
// answer into a bool variable. The first evaluation is on the first frame
// after the enter. Entered by any other main (or none), it begins and ends
// its conditions but never evaluates them.
//
// The bool field is resolved on every enter in the state's blackboard (or
// globally, as the field says); without a variable the answer stays in the
// field's own default value.

#include "framework/actors/conditions/condition_multi.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/fields/switch_fields/variable_field.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

class ConditionEvaluateState : public MonoStateComponent {
public:
    using Mode = ConditionCombineMode;

    VariableField<boolCVK, bool>& Boolean() { return boolean_; }
    MonoConditionList& MonoConditions() { return monoConditions_; }
    void SetMode(Mode mode) { mode_ = mode; }

    static void Describe(engine::TypeBuilder<ConditionEvaluateState>& t);

protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;
    void OnActorEnter() override;
    void OnActorExit() override;
    void OnUnitEnter() override;
    void OnUnitExit() override;
    virtual void OnActorUpdate();
    virtual void OnUnitUpdate();

private:
    void Subscribe(void (ConditionEvaluateState::*update)());
    void Unsubscribe(void (ConditionEvaluateState::*update)());
    void EvaluateAndWrite();

    VariableField<boolCVK, bool> boolean_;
    Mode mode_ = Mode::AND;
    MonoConditionList monoConditions_;
};

} // namespace kestrun
