#pragma once
// Counts a duration down into a float variable: on an actor's enter the
// current duration becomes the maximum, each frame it falls by the scaled
// frame time, and on the frame the count reaches zero it reads 0 and the
// state finishes. An exit stops the count; the variable keeps its value.
// Both fields resolve against the blackboard of the main that entered,
// never a specific blackboard set on the state. It counts on the main's
// per-frame updates, or on the global updater when the main runs none.

#include "engine/core/types/type_builder.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/foundation/services/timer.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

class VariableTimerState : public MonoStateComponent {
public:
    VarField<floatCVK, float>& MaxDuration() { return maxDuration_; }
    VarField<floatCVK, float>& CurrentDuration() { return currentDuration_; }

    static void Describe(engine::TypeBuilder<VariableTimerState>& t);

protected:
    void OnGetVariablesFromAny() override;
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void OnUpdate();

    VarField<floatCVK, float> maxDuration_;
    VarField<floatCVK, float> currentDuration_;
    Timer timer_{1.0f, false};
};

} // namespace kestrun
