#pragma once
// The package's own nodes that graph files use:
//   "OnStart"     event: "Out" once the graph started (after every started hook)
//   "OnUpdate"    event: "Out" every frame of a running, unpaused graph
//   "OnEvent"     event: field "eventName"; "Out" when that named event is
//                 sent, with the payload stored in "Value" (any object)
//   "Branch"      "In", "Condition" (bool), then "True" or "False"
//   "Sequence"    "In", then "0", "1", ... ("count" outputs, at most 256) in order

#include <string>
#include <vector>

#include "engine/graph/flow_node.h"
#include "engine/graph/graph_object.h"

namespace engine {

// An event node on one of its graph's signals, subscribed while running.
class SignalEventNode : public EventNode {
public:
    void OnGraphStarted() override;
    void OnGraphStopped() override;
    void RegisterPorts() override { out_ = AddFlowOutput("Out"); }
    // The receiver of the start and update signals: starts the output's flow.
    void Fire(const Boxed& payload);

    static void Describe(TypeBuilder<SignalEventNode>& t) { t.Base<EventNode>(); }

protected:
    virtual void Subscribe() = 0;
    void Listen(int subscription) { subscription_ = subscription; }
    FlowOutput out_;

private:
    int subscription_ = 0;
};

class OnStartEvent : public SignalEventNode {
public:
    std::string Title() const override { return "On Start"; }
    static void Describe(TypeBuilder<OnStartEvent>& t) { t.Base<SignalEventNode>(); }

private:
    void Subscribe() override;
};

class OnUpdateEvent : public SignalEventNode {
public:
    std::string Title() const override { return "On Update"; }
    static void Describe(TypeBuilder<OnUpdateEvent>& t) { t.Base<SignalEventNode>(); }

private:
    void Subscribe() override;
};

class OnNamedEvent : public SignalEventNode {
public:
    std::string Title() const override { return "On Event [" + eventName + "]"; }
    void RegisterPorts() override;
    const GraphObject& payload() const { return payload_; }

    std::string eventName;
    static void Describe(TypeBuilder<OnNamedEvent>& t) {
        t.Base<SignalEventNode>().Field<&OnNamedEvent::eventName>("eventName");
    }

private:
    void Subscribe() override;
    void Receive(const Boxed& payload);
    GraphObject payload_;
};

class BranchNode : public FlowNode {
public:
    std::string Title() const override { return "Branch"; }
    void RegisterPorts() override;
    static void Describe(TypeBuilder<BranchNode>& t) { t.Base<FlowNode>(); }

private:
    void In(Flow& flow);
    ValueInput<bool> condition_;
    FlowOutput true_, false_;
};

class SequenceNode : public FlowNode {
public:
    std::string Title() const override { return "Sequence"; }
    void RegisterPorts() override;

    int count = 2;
    // More outputs than anyone wires by hand; a larger count is clamped.
    static constexpr int kMaxOutputs = 256;
    static void Describe(TypeBuilder<SequenceNode>& t) { t.Base<FlowNode>().Field<&SequenceNode::count>("count"); }

private:
    void In(Flow& flow);
    std::vector<FlowOutput> outs_;
};

} // namespace engine
