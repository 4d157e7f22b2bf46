#pragma once
// States that bind a contribution handler held in a blackboard to the
// variable it sums into, on their first enter: each setup's handler gets
// the variable and its current value as the part "Default". The setups are
// emptied after, so later enters bind nothing. The float initializer then
// finishes (every enter), the Vector3 one stays running.
//
// A setup whose variable or handler does not resolve is logged and skipped.

#include <vector>

#include "engine/core/types/type_builder.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/framework_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

template <class TVariableKey, class THandlerKey>
struct ContributionSetup {
    VarField<TVariableKey> Variable;
    VarField<THandlerKey> ContributionHandler;

    static void Describe(engine::TypeBuilder<ContributionSetup>& t) {
        t.ValueType()
            .template Field<&ContributionSetup::Variable>("Variable")
            .template Field<&ContributionSetup::ContributionHandler>("ContributionHandler");
        t.info().fullName = "ContributionSetup<" + engine::TypeOf<TVariableKey>().fullName + ">";
    }
};

class FloatContributionHandlerInitializer : public MonoStateComponent {
public:
    using Setup = ContributionSetup<floatCVK, FloatContributionHandlerCVK>;

    std::vector<Setup>& Setups() { return setups_; }

    static void Describe(engine::TypeBuilder<FloatContributionHandlerInitializer>& t);

protected:
    void OnAnyEnter() override;

private:
    std::vector<Setup> setups_;
};

class Vector3ContributionHandlerInitializer : public MonoStateComponent {
public:
    using Setup = ContributionSetup<Vector3CVK, Vector3ContributionHandlerCVK>;

    std::vector<Setup>& Setups() { return setups_; }

    static void Describe(engine::TypeBuilder<Vector3ContributionHandlerInitializer>& t);

protected:
    void OnAnyEnter() override;

private:
    std::vector<Setup> setups_;
};

} // namespace kestrun
