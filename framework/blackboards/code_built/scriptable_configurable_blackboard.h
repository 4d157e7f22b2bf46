#pragma once
// A general-purpose asset blackboard: its variables come only from its
// decoration overrides, and its lookups may go on through its finder
// assets.

#include "framework/blackboards/code_built/inherited_scriptable_variable_blackboard.h"

namespace kestrun {

class ScriptableConfigurableBlackboard : public InheritedScriptableVariableBlackboard {
public:
    static void Describe(engine::TypeBuilder<ScriptableConfigurableBlackboard>& t) {
        t.Base<InheritedScriptableVariableBlackboard>();
    }
};

} // namespace kestrun
