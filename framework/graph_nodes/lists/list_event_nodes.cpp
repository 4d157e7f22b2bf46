/*
 * An event node that keeps two states apart: isRegistered_ says that the graph asked for events,
 * subscribed_ holds the list the handler is attached to now. A graph stop drops only the
 * subscription; as the flag stays set, the next start pulls the list afresh and attaches again.
 */
#include "framework/graph_nodes/lists/list_event_nodes.h"

#include "engine/graph/node_fault.h"

namespace kestrun {

ListEventNode::ListEventNode(const ListForm& form, bool added)
    : form_(form), added_(added), item_(form.element().createShared()) {}

ListEventNode::~ListEventNode() { HandleUnregister(); }

void ListEventNode::RegisterPorts() {
    list_ = AddValueInputPort("IList", form_.listPort());
    AddFlowInput<&ListEventNode::Register>("Register");
    AddFlowInput<&ListEventNode::Unregister>("Unregister");
    outRegister_ = AddFlowOutput("Out Register");
    outUnregister_ = AddFlowOutput("Out Unregister");
    outInvoked_ = AddFlowOutput("Out Invoked");
    const engine::TypeInfo& element = form_.element();
    AddValueOutputPort("Item", element, [this, &element](void* out) { element.assign(out, item_.get()); });
}

void ListEventNode::Register(engine::Flow& flow) {
    if (isRegistered_) return;
    // Runs before the flag is set: if it throws for a missing list, the node stays unregistered
    // and a later "Register" can try again.
    HandleRegister();
    isRegistered_ = true;
    outRegister_.Call(flow);
}

void ListEventNode::Unregister(engine::Flow& flow) {
    if (!isRegistered_) return;
    HandleUnregister();
    isRegistered_ = false;
    outUnregister_.Call(flow);
}

void ListEventNode::HandleRegister() {
    std::shared_ptr<void> list = form_.pullList(*list_);
    if (list == nullptr) throw engine::NodeFault("no list to listen to");
    // Detaches from any earlier list first, so that one event never reaches the node twice.
    HandleUnregister();
    form_.listen(list.get(), this, added_, true);
    subscribed_ = std::move(list);
}

void ListEventNode::HandleUnregister() {
    if (subscribed_ == nullptr) return;
    // The local pointer keeps the list alive until the handler is off, even if this node held the
    // last reference.
    std::shared_ptr<void> list = std::move(subscribed_);
    subscribed_ = nullptr;
    form_.listen(list.get(), this, added_, false);
}

void ListEventNode::Invoked() {
    Guarded("Out Invoked", [this] { StartFlow(outInvoked_); });
}

void ListEventNode::OnGraphStarted() {
    engine::EventNode::OnGraphStarted();
    if (isRegistered_) Guarded("graph started", [this] { HandleRegister(); });
}

void ListEventNode::OnGraphStopped() {
    engine::EventNode::OnGraphStopped();
    if (isRegistered_) HandleUnregister();
}

} // namespace kestrun
