#pragma once
// The data-asset twin of VariableBlackboard: the same live maps, stored
// form and operations, on the asset blackboard base. It does nothing on its
// own: InitializeStandard neither applies its override blackboards nor
// registers the asset (also when marked global), saving and loading only
// log "Not supported yet", and ApplyOverrideBlackboards runs only when
// called. A set by key and value on an entry that holds no variable is
// silent here.

#include "framework/blackboards/core/base_scriptable_variable_blackboard.h"
#include "framework/blackboards/dictionary/dictionary_blackboard.h"

namespace kestrun {

class ScriptableVariableBlackboard : public DictionaryBlackboard<BaseScriptableVariableBlackboard> {
public:
    ScriptableVariableBlackboard() : DictionaryBlackboard(false) {}

    void InitializeStandard() override {}
    // Override blackboards in list order; there is no overrider step.
    void ApplyOverrideBlackboards() override;

    // Editor only; the running system never sets or reads it.
    bool EditorShowCreationTree = false;

    static void Describe(engine::TypeBuilder<ScriptableVariableBlackboard>& t);
};

} // namespace kestrun
