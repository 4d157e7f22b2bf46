#pragma once
// "GetVariable" and "SetVariable": a graph variable by name, of the node's
// type argument, in the graph's own blackboard, or with the field
// "blackboard" in the global graph blackboard of that name.
//
//   {"id": "get", "class": "GetVariable", "type": "Single", "fields": {"name": "speed"}}
//   {"id": "set", "class": "SetVariable", "type": "Int32",
//    "fields": {"name": "score", "blackboard": "Level"}, "constants": {"Value": 3}}
//
// "GetVariable": output "Value". "SetVariable": "In", "Value", then "Out". A missing variable, or
// one of another type, faults the flow at this node. The lookup and the
// copies are untyped; the per-type classes only name their value type.

#include <string>

#include "engine/graph/flow_node.h"

namespace engine {

class GraphVariableBase;

class VariableNode : public FlowNode {
public:
    std::string name;
    // The global graph blackboard's name; empty: the graph's own.
    std::string blackboard;

    static void Describe(TypeBuilder<VariableNode>& t) {
        t.Base<FlowNode>().Field<&VariableNode::name>("name").Field<&VariableNode::blackboard>("blackboard");
    }

protected:
    virtual const TypeInfo& ValueType() const = 0;
    // The variable, or a NodeFault naming what is missing.
    GraphVariableBase& Variable() const;
};

class GetVariableNode : public VariableNode {
public:
    std::string Title() const override { return "Get " + name; }
    void RegisterPorts() override;
    static void Describe(TypeBuilder<GetVariableNode>& t) { t.Base<VariableNode>(); }
};

class SetVariableNode : public VariableNode {
public:
    std::string Title() const override { return "Set " + name; }
    void RegisterPorts() override;
    static void Describe(TypeBuilder<SetVariableNode>& t) { t.Base<VariableNode>(); }

private:
    void In(Flow& flow);
    ValueInputPort* value_ = nullptr;
    FlowOutput out_;
};

template <class T>
class GetVariable final : public GetVariableNode {
public:
    static void Describe(TypeBuilder<GetVariable>& t) { t.template Base<GetVariableNode>(); }

protected:
    const TypeInfo& ValueType() const override { return TypeOf<T>(); }
};

template <class T>
class SetVariable final : public SetVariableNode {
public:
    static void Describe(TypeBuilder<SetVariable>& t) { t.template Base<SetVariableNode>(); }

protected:
    const TypeInfo& ValueType() const override { return TypeOf<T>(); }
};

} // namespace engine
