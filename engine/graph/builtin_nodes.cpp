/*
 * Implements the event, branch and sequence nodes. Event nodes subscribe to a graph signal when
 * the graph starts, give the subscription up when it stops, and begin a new flow for each signal;
 * the other two pass the flow they receive on to their outputs.
 */
#include "engine/graph/builtin_nodes.h"

#include "engine/content/content_error.h"
#include "engine/graph/graph.h"
#include "engine/graph/graph_asset.h"

namespace engine {

void SignalEventNode::OnGraphStarted() { Subscribe(); }

void SignalEventNode::OnGraphStopped() {
    // Zero stands for no subscription, so a node whose started hook never ran has nothing to give
    // up.
    if (subscription_ != 0 && graph() != nullptr) graph()->Unsubscribe(subscription_);
    subscription_ = 0;
}

void SignalEventNode::Fire(const Boxed&) { StartFlow(out_); }

void OnStartEvent::Subscribe() { Listen(graph()->Subscribe<&SignalEventNode::Fire>(GraphSignal::Start, {}, this)); }

void OnUpdateEvent::Subscribe() { Listen(graph()->Subscribe<&SignalEventNode::Fire>(GraphSignal::Update, {}, this)); }

void OnNamedEvent::RegisterPorts() {
    SignalEventNode::RegisterPorts();
    AddValueOutput<GraphObject>("Value", [this] { return payload_; });
}

void OnNamedEvent::Subscribe() {
    Listen(graph()->Subscribe<&OnNamedEvent::Receive>(GraphSignal::Event, eventName, this));
}

void OnNamedEvent::Receive(const Boxed& payload) {
    // The payload is stored before the flow starts, so nodes downstream that read "Value" see this
    // event's object.
    payload_ = GraphObject(payload);
    StartFlow(out_);
}

void BranchNode::RegisterPorts() {
    AddFlowInput<&BranchNode::In>("In");
    condition_ = AddValueInput<bool>("Condition");
    true_ = AddFlowOutput("True");
    false_ = AddFlowOutput("False");
}

void BranchNode::In(Flow& flow) { (condition_.Value() ? true_ : false_).Call(flow); }

void SequenceNode::RegisterPorts() {
    AddFlowInput<&SequenceNode::In>("In");
    // Registration can run again, and the old handles refer to ports already freed.
    outs_.clear();
    if (count < 0 || count > kMaxOutputs) {
        const int clamped = count < 0 ? 0 : kMaxOutputs;
        const std::string file = graph() != nullptr ? graph()->asset().path() : std::string("?");
        LogContentError(file, "node " + id() + ".count",
                        std::to_string(count) + " outputs is outside 0.." + std::to_string(kMaxOutputs) + "; using " +
                            std::to_string(clamped));
        // Writing the clamped value back (-3 becomes 0, 300 becomes 256) keeps a second
        // registration from logging again.
        count = clamped;
    }
    outs_.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) outs_.push_back(AddFlowOutput(std::to_string(i)));
}

void SequenceNode::In(Flow& flow) {
    for (const FlowOutput& out : outs_) out.Call(flow);
}

} // namespace engine
