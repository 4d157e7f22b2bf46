/*
 * Reads and writes graph variables by name through untyped boxes. Both nodes resolve the variable
 * through Variable() each time they run, not when ports are registered, so a bad name or type
 * shows up as a fault at run time.
 */
#include "engine/graph/variable_nodes.h"

#include "engine/core/types/boxed.h"
#include "engine/graph/graph_blackboard.h"
#include "engine/graph/graph_variable.h"
#include "engine/graph/node_fault.h"

namespace engine {

GraphVariableBase& VariableNode::Variable() const {
    GraphBlackboard* board = blackboard.empty() ? FlowNode::blackboard() : GraphBlackboard::FindGlobal(blackboard);
    if (board == nullptr)
        throw NodeFault(blackboard.empty() ? std::string("the graph has no blackboard")
                                           : "no global graph blackboard '" + blackboard + "'");
    GraphVariableBase* variable = board->FindVariable(name);
    if (variable == nullptr) throw NodeFault("no graph variable '" + name + "'");
    // Types are compared by identity with no conversion: an Int32 node on a Single variable
    // faults.
    if (&variable->valueType() != &ValueType())
        throw NodeFault("the graph variable '" + name + "' holds " + variable->valueType().name + ", not " +
                        ValueType().name);
    return *variable;
}

void GetVariableNode::RegisterPorts() {
    AddValueOutputPort("Value", ValueType(), [this](void* out) {
        const Boxed value = Variable().ReadBoxed();
        // An empty box leaves the output as the caller set it.
        if (value.address() != nullptr) ValueType().assign(out, value.address());
    });
}

void SetVariableNode::RegisterPorts() {
    AddFlowInput<&SetVariableNode::In>("In");
    value_ = AddValueInputPort("Value", ValueType());
    out_ = AddFlowOutput("Out");
}

void SetVariableNode::In(Flow& flow) {
    // Resolved before the input is pulled, so a missing variable faults before anything upstream
    // is evaluated.
    GraphVariableBase& variable = Variable();
    Boxed value = Boxed::Create(ValueType());
    value_->Pull(value.address());
    // Written before "Out" is called, so nodes further down the flow read the new value.
    variable.WriteBoxed(value);
    out_.Call(flow);
}

} // namespace engine
