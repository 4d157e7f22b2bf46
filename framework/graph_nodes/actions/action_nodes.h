#pragma once
// Action keys, the log, haptics and the overlay camera from a flow:
//
//   InvokeActionKeyNode            "Out", "In", "IActionInvokable", "Invoked Action"
//   InvokeActionOnSceneObject      "Out", "In", "Action Key", "Scene Object"
//   InvokeActionOnSceneObjectList  "Out", "In", "Action Key", "SceneObject List"
//   InvokeActionOnListSceneObject  "Out Invoked", "Blackboard Key", "Action",
//                                  "ListSceneObjectCVK", "In"
//   DebugLogNode                   "Log Text", "Out", "In"
//   ToggleVibration                "Out", "In", "Is Active"
//   InjectCameraAsOverlay          "Out", "In", "Overlay Camera" (ends the flow)
//
// An object's invokable components run in component order (not its
// children's), the key pulled anew for each. The list node asks the
// registry before reading it: a blackboard key that is not registered, like
// a list key the blackboard lacks, logs the notice
// "<key> didn't exist in blackboard at scheduled flow" and the flow goes on.

#include <string>

#include "engine/core/types/type_builder.h"
#include "engine/graph/flow_node.h"
#include "framework/graph_nodes/base/in_out_flow_node.h"

namespace kestrun {

class InvokeActionKeyNode : public InOutFlowNode {
public:
    void RegisterPorts() override;
    void In(engine::Flow& flow) override;
    static void Describe(engine::TypeBuilder<InvokeActionKeyNode>& t) { t.Base<InOutFlowNode>(); }

private:
    const engine::ValueInputPort* invokable_ = nullptr;
    const engine::ValueInputPort* key_ = nullptr;
};

class InvokeActionOnSceneObject : public InOutFlowNode {
public:
    void RegisterPorts() override;
    void In(engine::Flow& flow) override;
    static void Describe(engine::TypeBuilder<InvokeActionOnSceneObject>& t) { t.Base<InOutFlowNode>(); }

private:
    const engine::ValueInputPort* key_ = nullptr;
    const engine::ValueInputPort* object_ = nullptr;
};

class InvokeActionOnSceneObjectList : public InOutFlowNode {
public:
    void RegisterPorts() override;
    void In(engine::Flow& flow) override;
    static void Describe(engine::TypeBuilder<InvokeActionOnSceneObjectList>& t) { t.Base<InOutFlowNode>(); }

private:
    const engine::ValueInputPort* key_ = nullptr;
    const engine::ValueInputPort* list_ = nullptr;
};

class InvokeActionOnListSceneObject : public engine::FlowNode {
public:
    void RegisterPorts() override;
    static void Describe(engine::TypeBuilder<InvokeActionOnListSceneObject>& t) { t.Base<engine::FlowNode>(); }

private:
    void In(engine::Flow& flow);
    engine::FlowOutput outInvoked_;
    const engine::ValueInputPort* blackboardKey_ = nullptr;
    const engine::ValueInputPort* action_ = nullptr;
    const engine::ValueInputPort* listKey_ = nullptr;
};

class DebugLogNode : public engine::FlowNode {
public:
    void RegisterPorts() override;
    static void Describe(engine::TypeBuilder<DebugLogNode>& t) { t.Base<engine::FlowNode>(); }

private:
    void In(engine::Flow& flow);
    engine::ValueInput<std::string> text_;
    engine::FlowOutput out_;
};

class ToggleVibration : public InOutFlowNode {
public:
    void RegisterPorts() override;
    void In(engine::Flow& flow) override;
    static void Describe(engine::TypeBuilder<ToggleVibration>& t) { t.Base<InOutFlowNode>(); }

private:
    engine::ValueInput<bool> active_;
};

class InjectCameraAsOverlay : public InOutFlowNode {
public:
    void RegisterPorts() override;
    void In(engine::Flow& flow) override;
    static void Describe(engine::TypeBuilder<InjectCameraAsOverlay>& t) { t.Base<InOutFlowNode>(); }

private:
    const engine::ValueInputPort* camera_ = nullptr;
};

} // namespace kestrun
