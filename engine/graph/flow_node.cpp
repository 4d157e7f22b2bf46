/*
 * Holds a node's ports and starts its flows and routines. Registration fills one list per port
 * kind, plus an order list that points into them and a set of names that keeps them unique; the
 * graph then finds ports by name to link them. Flows begin in StartFlow, which catches the
 * exceptions that leave the flow and logs them with the node they came from.
 */
#include "engine/graph/flow_node.h"

#include <algorithm>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/routine.h"
#include "engine/core/types/type_registry.h"
#include "engine/graph/graph.h"
#include "engine/graph/node_fault.h"
#include "engine/graph/node_routines.h"

namespace engine {

FlowNode::~FlowNode() = default;

std::string FlowNode::Title() const {
    // typeid gives the most derived class, so a registered node class gets its own name without
    // overriding Title.
    const TypeInfo* type = TypeRegistry::Find(typeid(*this));
    return type != nullptr ? type->name : std::string("FlowNode");
}

GraphBlackboard* FlowNode::blackboard() const { return graph_ != nullptr ? graph_->blackboard() : nullptr; }

const std::string& FlowNode::PortName(const PortEntry& entry) const {
    switch (entry.kind) {
    case PortKind::ValueInput: return valueInputs_[entry.index]->name;
    case PortKind::ValueOutput: return valueOutputs_[entry.index]->name;
    case PortKind::FlowInput: return flowInputs_[entry.index]->name;
    case PortKind::FlowOutput: break;
    }
    return flowOutputs_[entry.index]->name;
}

namespace {
template <class Port>
Port* FindPort(const std::vector<std::unique_ptr<Port>>& ports, const std::string& name) {
    auto found = std::find_if(ports.begin(), ports.end(), [&](const auto& port) { return port->name == name; });
    return found == ports.end() ? nullptr : found->get();
}
} // namespace

ValueInputPort* FlowNode::FindValueInput(const std::string& name) const { return FindPort(valueInputs_, name); }
const ValueOutputPort* FlowNode::FindValueOutput(const std::string& name) const {
    return FindPort(valueOutputs_, name);
}
const FlowInputPort* FlowNode::FindFlowInput(const std::string& name) const { return FindPort(flowInputs_, name); }
FlowOutputPort* FlowNode::FindFlowOutput(const std::string& name) const { return FindPort(flowOutputs_, name); }

void FlowNode::RunPortRegistration() {
    valueInputs_.clear();
    valueOutputs_.clear();
    flowInputs_.clear();
    flowOutputs_.clear();
    order_.clear();
    // The names must go with the ports; otherwise Taken would refuse every port of the new
    // registration.
    names_.clear();
    RegisterPorts();
}

bool FlowNode::Taken(const std::string& name) {
    // One insert both tests and records the name. The set spans the four port kinds, so a flow
    // output cannot reuse the name of a value input.
    if (names_.insert(name).second) return false;
    Debug::LogWarning("Port \"" + name + "\" of " + Title() + " is registered twice; the first one is kept");
    return true;
}

ValueInputPort* FlowNode::AddValueInputPort(const std::string& name, const TypeInfo& type) {
    if (Taken(name)) return FindValueInput(name);
    auto port = std::make_unique<ValueInputPort>();
    port->name = name;
    port->type = &type;
    port->node = this;
    // The size before the push is the index the port is about to get. Ports live behind
    // unique_ptr, so pointers to them stay valid as the list grows.
    order_.push_back({PortKind::ValueInput, valueInputs_.size()});
    valueInputs_.push_back(std::move(port));
    return valueInputs_.back().get();
}

void FlowNode::AddValueOutputPort(const std::string& name, const TypeInfo& type, std::function<void(void*)> get) {
    if (Taken(name)) return;
    auto port = std::make_unique<ValueOutputPort>();
    port->name = name;
    port->type = &type;
    port->node = this;
    port->get = std::move(get);
    order_.push_back({PortKind::ValueOutput, valueOutputs_.size()});
    valueOutputs_.push_back(std::move(port));
}

void FlowNode::AddFlowInputPort(const std::string& name, void* self, void (*call)(void*, Flow&)) {
    if (Taken(name)) return;
    auto port = std::make_unique<FlowInputPort>();
    port->name = name;
    // self already has the handler's class type, cast in the AddFlowInput template, because call
    // casts it back from void* to that same type.
    port->self = self;
    port->call = call;
    port->node = this;
    order_.push_back({PortKind::FlowInput, flowInputs_.size()});
    flowInputs_.push_back(std::move(port));
}

void FlowNode::AddFlowInput(const std::string& name, std::function<void(Flow&)> handler) {
    if (Taken(name)) return;
    auto port = std::make_unique<FlowInputPort>();
    port->name = name;
    port->handler = std::move(handler);
    // A plain function pointer cannot carry a capture, so the port passes itself as self and the
    // lambda finds the handler through it. The port's heap address does not change when port is
    // moved into the list.
    port->self = port.get();
    port->node = this;
    port->call = [](void* self, Flow& flow) { static_cast<FlowInputPort*>(self)->handler(flow); };
    order_.push_back({PortKind::FlowInput, flowInputs_.size()});
    flowInputs_.push_back(std::move(port));
}

FlowOutput FlowNode::AddFlowOutput(const std::string& name) {
    if (Taken(name)) return FlowOutput(FindFlowOutput(name));
    auto port = std::make_unique<FlowOutputPort>();
    port->name = name;
    order_.push_back({PortKind::FlowOutput, flowOutputs_.size()});
    flowOutputs_.push_back(std::move(port));
    return FlowOutput(flowOutputs_.back().get());
}

std::string FlowNode::Origin() const { return Title() + " (node " + id_ + ")"; }

// A fault leaving the flow without a place is the current node's, the one
// entered last (so a node that faults after an output it called returned is
// named by that output's last node).
void FlowNode::StartFlow(const FlowOutput& output) {
    // Each start has a Flow of its own, so the step count and stack base begin afresh here, even
    // when another flow is still on the stack.
    Flow flow;
    try {
        output.Call(flow);
    } catch (const std::exception& fault) {
        const auto* located = dynamic_cast<const NodeFault*>(&fault);
        // With no node entered yet there is only this node to name, and a fault that carries its
        // own origin is passed on unchanged.
        if (flow.current == nullptr || (located != nullptr && !located->origin().empty())) ReportFault("event", fault);
        else ReportFault("event", NodeFault(fault.what(), flow.current->Origin()));
    }
}

void FlowNode::ReportFault(const char* entry, const std::exception& fault) const {
    std::string where = Origin();
    // The second place is added only if it differs from the first, as in "Flow aborted in the
    // event of On Start (node 1) at Branch (node 4): ...".
    if (const auto* located = dynamic_cast<const NodeFault*>(&fault); located != nullptr && !located->origin().empty() &&
                                                                      located->origin() != where)
        where += " at " + located->origin();
    Debug::LogError(std::string("Flow aborted in the ") + entry + " of " + where + ": " + fault.what());
}

RoutineHandle FlowNode::StartRoutine(std::function<RoutineStep()> step) {
    // The weak reference adds no owner, so a routine does not by itself keep the node alive. It is
    // empty until a shared pointer owns the node, which rules out starting a routine in a
    // constructor.
    return NodeRoutines::Start(weak_from_this(), std::move(step));
}

void FlowNode::StopRoutine(RoutineHandle handle) { NodeRoutines::Stop(handle); }

} // namespace engine
