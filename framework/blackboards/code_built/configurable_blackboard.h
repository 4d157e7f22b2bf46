#pragma once
// A code-built blackboard that starts empty and gets all its contents from
// its override blackboards and overriders; it may initialise at creation.

#include "framework/blackboards/code_built/custom_variable_blackboard.h"

namespace kestrun {

class ConfigurableBlackboard : public CustomVariableBlackboard {
public:
    bool InitializeAtAwake() const { return initializeAtAwake_; }
    void SetInitializeAtAwake(bool on) { initializeAtAwake_ = on; }

    // After the base: a blackboard not global at creation initialises here
    // when asked to, before it is registered.
    void Awake() override;

    static void Describe(engine::TypeBuilder<ConfigurableBlackboard>& t) {
        t.Base<CustomVariableBlackboard>().Field<&ConfigurableBlackboard::initializeAtAwake_>(
            "_initializeAtAwake", engine::FieldAccess::Private);
    }

protected:
    VariableDictionary CreateBlackboard() override { return {}; }

private:
    bool initializeAtAwake_ = false;
};

} // namespace kestrun
