#pragma once
// A state that holds bool variables true while it runs: set true at the
// actor enter, false at the exit (exactly the variables the last enter set).

#include <memory>
#include <vector>

#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/fields/switch_fields/variable_field.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

class BooleanFlagState : public MonoStateComponent {
public:
    std::vector<VariableField<boolCVK, bool>>& BooleanFields() { return booleanFields_; }

    static void Describe(engine::TypeBuilder<BooleanFlagState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    std::vector<VariableField<boolCVK, bool>> booleanFields_;
    std::vector<std::shared_ptr<IVariable<bool>>> booleans_;
};

} // namespace kestrun
