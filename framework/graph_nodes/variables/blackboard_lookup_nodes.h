#pragma once
// The small nodes that hand graphs the blackboards and variable owners the
// variable nodes look in, each one input and one output pulled anew:
//
//   GetGlobalBlackboard             "Blackboard Key" -> "VariableBlackboard"
//   GetGlobalVariableBlackboard     "Key" -> "IVariableBlackboard"
//   GetVariableBlackboard           "Owner" -> "IVariableBlackboard"
//   GetVariableBlackboardFromActor  "Actor" -> "IVariableBlackboard" (not prepared first)
//   GetIVariableOwnerByComponent    "Component" -> "IVariableOwner"
//   GetIVariableOwnerBySceneObject  "SceneObject" -> "IVariableOwner"
//
// A blackboard key under which nothing is registered ends the pull (the
// registry's Get requires a registered key); the second node logs
// "There is no global vb with key " + the key first.

#include <string>

#include "engine/core/types/type_builder.h"
#include "engine/graph/flow_node.h"
#include "framework/graph_nodes/variables/variable_owner.h"

namespace kestrun {

class GetGlobalBlackboard : public engine::FlowNode {
public:
    std::string Title() const override { return "Get Global Blackboard"; }
    void RegisterPorts() override;
    static void Describe(engine::TypeBuilder<GetGlobalBlackboard>& t) { t.Base<engine::FlowNode>(); }

private:
    const engine::ValueInputPort* key_ = nullptr;
};

class GetGlobalVariableBlackboard : public engine::FlowNode {
public:
    void RegisterPorts() override;
    static void Describe(engine::TypeBuilder<GetGlobalVariableBlackboard>& t) { t.Base<engine::FlowNode>(); }

private:
    const engine::ValueInputPort* key_ = nullptr;
};

class GetVariableBlackboard : public engine::FlowNode {
public:
    void RegisterPorts() override;
    static void Describe(engine::TypeBuilder<GetVariableBlackboard>& t) { t.Base<engine::FlowNode>(); }

private:
    const engine::ValueInputPort* owner_ = nullptr;
};

class GetVariableBlackboardFromActor : public engine::FlowNode {
public:
    void RegisterPorts() override;
    static void Describe(engine::TypeBuilder<GetVariableBlackboardFromActor>& t) { t.Base<engine::FlowNode>(); }

private:
    const engine::ValueInputPort* actor_ = nullptr;
};

class GetIVariableOwnerByComponent : public engine::FlowNode {
public:
    std::string Title() const override { return "Get IVariableOwner - Component"; }
    void RegisterPorts() override;
    static void Describe(engine::TypeBuilder<GetIVariableOwnerByComponent>& t) { t.Base<engine::FlowNode>(); }

private:
    const engine::ValueInputPort* component_ = nullptr;
};

class GetIVariableOwnerBySceneObject : public engine::FlowNode {
public:
    std::string Title() const override { return "Get IVariableOwner - SceneObject"; }
    void RegisterPorts() override;
    static void Describe(engine::TypeBuilder<GetIVariableOwnerBySceneObject>& t) { t.Base<engine::FlowNode>(); }

private:
    const engine::ValueInputPort* sceneObject_ = nullptr;
};

} // namespace kestrun
