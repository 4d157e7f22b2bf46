/*
 * Holds the untyped listener, raise and clear nodes, and instantiates the typed forms. The
 * listener moves between subscribed and not subscribed through subscribed_, while the other two
 * fetch their asset on each call and throw NodeFault without one.
 */
#include "framework/graph_nodes/signals/event_signal_nodes.h"

namespace kestrun {

// Each line here matches an extern template declaration in the header; remove one here alone and
// code using that form fails to link.
template class EventSignalListenerNodeOf<engine::SceneObject*, SceneObjectEventSignal, SceneObjectEventSignalContainer>;
template class EventSignalListenerNodeOf<UIPanelKey*, UIPanelEventSignal, UIPanelEventSignalContainer>;
template class RaiseEventSignalNodeOf<PanelCommandArg, PanelCommandSignal, PanelCommandSignalContainer>;
template class RaiseEventSignalNodeOf<PanelRequestArg, PanelRequestSignal, PanelRequestSignalContainer>;
template class RaiseEventSignalNodeOf<UIPanelKey*, UIPanelEventSignal, UIPanelEventSignalContainer>;

EventSignalListenerNode::~EventSignalListenerNode() { Unsubscribe(); }

void EventSignalListenerNode::OnGraphStarted() {
    engine::EventNode::OnGraphStarted();
    // Drops what an earlier start left before subscribed_ is overwritten, as it is the record of
    // where to unregister.
    Unsubscribe();
    subscribed_ = eventSignal_.Value();
    if (subscribed_.get() != nullptr) subscribed_->Register(Action<>(this, &EventSignalListenerNode::Invoked));
}

void EventSignalListenerNode::OnGraphStopped() {
    engine::EventNode::OnGraphStopped();
    Unsubscribe();
}

void EventSignalListenerNode::Unsubscribe() {
    // Names the same object and method as the Register() call; change both together.
    if (EventSignalContainer<>* asset = subscribed_.get()) asset->Unregister(Action<>(this, &EventSignalListenerNode::Invoked));
    subscribed_ = nullptr;
}

void EventSignalListenerNode::Invoked() {
    Guarded("Invoked", [this] { StartFlow(out_); });
}

void RaiseEventSignalNode::In(engine::Flow& flow) {
    EventSignalContainer<>* asset = eventSignal_.Value().get();
    if (asset == nullptr) throw engine::NodeFault("no event asset");
    asset->Raise();
    out_.Call(flow);
}

void ClearEventSignalNode::In(engine::Flow& flow) {
    BaseEventSignalContainer* asset = eventSignal_.Value().get();
    if (asset == nullptr) throw engine::NodeFault("no event asset");
    asset->ClearAllListeners();
    out_.Call(flow);
}

} // namespace kestrun
