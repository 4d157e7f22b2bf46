/*
 * Puts the configured graph owners into a blackboard in list order, each wrapped in a variable
 * that its key creates.
 */
#include "framework/graph_nodes/owners/flow_script_controller_vbo_list.h"

#include "framework/blackboards/core/base_variable_blackboard.h"

namespace kestrun {

void FlowScriptControllerVBOList::Info::Describe(engine::TypeBuilder<Info>& t) {
    t.Field<&Info::Key>("Key").Field<&Info::Value>("Value");
    // Sets both names by hand so that the nested struct is registered with its outer class in
    // front.
    t.info().name = t.info().fullName = "FlowScriptControllerVBOList.Info";
}

void FlowScriptControllerVBOList::Describe(engine::TypeBuilder<FlowScriptControllerVBOList>& t) {
    t.Base<VariableBlackboardOverrider>().Field<&FlowScriptControllerVBOList::variables_>("_variables", engine::FieldAccess::Private);
}

void FlowScriptControllerVBOList::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    for (const Info& info : variables_) {
        FlowScriptControllerCVK* key = info.Key.get();
        // An entry without a key names no variable.
        if (key == nullptr) continue;
        // Only the key is checked: an entry with a null Value still writes, replacing what the key
        // held.
        blackboard.SetValueOrCreateNewAndSet(*key, std::shared_ptr<IVariable<>>(key->CreateVariable(info.Value)));
    }
}

} // namespace kestrun
