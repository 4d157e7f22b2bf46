#include "framework/graph_nodes/variables/custom_variable_nodes.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/objects/interface_ref.h"
#include "engine/graph/graph.h"
#include "engine/graph/node_fault.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"

namespace kestrun {

using engine::NodeFault;

namespace {

const engine::TypeInfo& BlackboardPort() { return engine::TypeOf<engine::InterfaceRef<IVariableBlackboard>>(); }

std::string TitleOf(const char* verb, const NodeValueForm& form, const engine::ValueInputPort* keyPort) {
    std::string title = std::string(verb) + "[" + form.valueName() + "]";
    const IVariableKeyProvider<>* key = keyPort != nullptr ? form.key.pull(*keyPort) : nullptr;
    if (key != nullptr) title += "\n[" + key->StringID() + "]";
    return title;
}

IVariableBlackboard* Pulled(const engine::ValueInputPort* port) {
    engine::InterfaceRef<IVariableBlackboard> blackboard;
    if (port != nullptr) port->Pull(&blackboard);
    return blackboard.get();
}

} // namespace

// --- GetCustomVariable

std::string GetCustomVariable::Title() const { return TitleOf("Get ", form_, key_); }

void GetCustomVariable::RegisterPorts() {
    blackboardKey_ = blackboard_ = nullptr;
    if (IsGlobal) blackboardKey_ = AddValueInputPort("Blackboard Key", engine::TypeOf<engine::Ref<BlackboardKey>>());
    else blackboard_ = AddValueInputPort("IVariableBlackboard", BlackboardPort());
    key_ = AddValueInputPort("Key", form_.key.type());
    AddValueOutputPort("Variable", form_.variablePort(), [this](void* out) { GetVariable(out); });
    AddValueOutputPort("Value", form_.valuePort(), [this](void* out) { GetValue(out); });
}

void GetCustomVariable::SetIsGlobal(bool global) {
    if (IsGlobal == global) return;
    IsGlobal = global;
    if (graph() != nullptr) graph()->Reregister(*this);
    else RunPortRegistration();
}

IVariableBlackboard* GetCustomVariable::UsedBlackboard() const {
    if (!IsGlobal) return Pulled(blackboard_);
    engine::Ref<BlackboardKey> key;
    if (blackboardKey_ != nullptr) blackboardKey_->Pull(&key);
    // The registry cannot test an empty key.
    if (key.get() == nullptr) throw NodeFault("no blackboard key");
    return GlobalBlackboardKeeper::Contains(key.get()) ? GlobalBlackboardKeeper::Get(key.get()) : nullptr;
}

void GetCustomVariable::GetVariable(void* out) {
    IVariableBlackboard* blackboard = UsedBlackboard();
    if (blackboard != nullptr) {
        const IVariableKeyProvider<>& key = RequiredKey(key_);
        variable_ = FindVariable(*blackboard, key, AccessOf(key));
    }
    form_.putVariable(out, variable_);
}

void GetCustomVariable::GetValue(void* out) {
    IVariableBlackboard* blackboard = UsedBlackboard();
    const IVariableKeyProvider<>& key = RequiredKey(key_);
    if (blackboard == nullptr) throw NodeFault("no blackboard to read " + key.StringID() + " from");
    const VariableValueAccess& access = AccessOf(key);
    variable_ = FindVariable(*blackboard, key, access);
    if (variable_ == nullptr) throw NodeFault("no variable " + key.StringID() + " in " + blackboard->Name());
    access.read(*variable_, out);
}

// --- SetCustomVariable

std::string SetCustomVariable::Title() const { return TitleOf("Set ", form_, key_); }

void SetCustomVariable::RegisterPorts() {
    outSetValue_ = AddFlowOutput("Out Set Value");
    outSetVariable_ = AddFlowOutput("Out Set Variable");
    outSetOrCreate_ = AddFlowOutput("Out Set Or Create");
    valueSet_ = AddValueInputPort("Value Set", form_.valuePort());
    variableSet_ = AddValueInputPort("Variable Set", form_.variablePort());
    AddFlowInput<&SetCustomVariable::SetValue>("Set Value");
    AddFlowInput<&SetCustomVariable::SetVariable>("Set Variable");
    AddFlowInput<&SetCustomVariable::SetOrCreate>("Set Or Create");
    blackboard_ = AddValueInputPort("IVariableBlackboard", BlackboardPort());
    key_ = AddValueInputPort("Key", form_.key.type());
    AddValueOutputPort("Variable", form_.variablePort(), [this](void* out) {
        IVariableBlackboard& blackboard = RequiredBlackboard(blackboard_);
        const IVariableKeyProvider<>& key = RequiredKey(key_);
        variable_ = FindVariable(blackboard, key, AccessOf(key));
        form_.putVariable(out, variable_);
    });
    AddValueOutputPort("Value", form_.valuePort(), [this](void* out) {
        std::shared_ptr<IVariable<>> variable = Lookup();
        AccessOf(*variable).read(*variable, out);
    });
}

std::shared_ptr<IVariable<>> SetCustomVariable::Lookup() {
    IVariableBlackboard& blackboard = RequiredBlackboard(blackboard_);
    const IVariableKeyProvider<>& key = RequiredKey(key_);
    variable_ = FindVariable(blackboard, key, AccessOf(key));
    if (variable_ == nullptr) throw NodeFault("no variable " + key.StringID() + " in " + blackboard.Name());
    return variable_;
}

void SetCustomVariable::SetValue(engine::Flow& flow) {
    std::shared_ptr<IVariable<>> variable = Lookup();
    AccessOf(*variable).writeFrom(*variable, *valueSet_);
    outSetValue_.Call(flow);
}

void SetCustomVariable::SetVariable(engine::Flow& flow) {
    IVariableBlackboard& blackboard = RequiredBlackboard(blackboard_);
    const IVariableKeyProvider<>& key = RequiredKey(key_);
    std::shared_ptr<IVariable<>> variable = form_.pullVariable(*variableSet_);
    blackboard.ReplaceOrCreateAdd(key, std::move(variable));
    outSetVariable_.Call(flow);
}

void SetCustomVariable::SetOrCreate(engine::Flow& flow) {
    IVariableBlackboard& blackboard = RequiredBlackboard(blackboard_);
    const IVariableKeyProvider<>& key = RequiredKey(key_);
    // The value passes untyped.
    blackboard.SetValueOrCreateNewAndSet(key, AccessOf(key).pullBoxed(*valueSet_));
    outSetOrCreate_.Call(flow);
}

} // namespace kestrun
