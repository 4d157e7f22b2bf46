/*
 * Lets graph nodes and tasks start, cancel, hear and take part in the barrier an event delegation
 * container currently holds. Start and cancel go through the container, while the listeners, the
 * conditions and the delegator node fetch the barrier with BarrierOf and keep a shared pointer to
 * it. That pointer both marks them as attached and names the object to detach from, so it doesn't
 * matter if the container returns another barrier later. Attaching happens at graph start, task
 * enable or the Register port, detaching at the opposite step or in the destructor.
 */
#include "framework/graph_nodes/delegations/delegation_nodes.h"

#include "engine/graph/node_fault.h"

namespace kestrun {

namespace {

// For steps that cannot go on without a container: the NodeFault leaves the caller before its
// output or EndAction is reached. Listeners and conditions use BarrierOf instead and simply hear
// nothing when it gives null.
EventDelegationContainer<>& Required(const DelegationParam& param) {
    EventDelegationContainer<>* container = param.Value().get();
    if (container == nullptr) throw engine::NodeFault("no event delegation");
    return *container;
}

// The container's current barrier; null without a container or barrier.
std::shared_ptr<EventDelegation<>> BarrierOf(const DelegationParam& param) {
    EventDelegationContainer<>* container = param.Value().get();
    return container != nullptr ? container->EventDelegation() : nullptr;
}

// completed picks the event and on picks adding or removing, so completed false with on true calls
// SubscribeOnCanceled. Removal receives a newly built Action, which must name the same object and
// method as the subscribed one.
void Listen(EventDelegation<>& barrier, bool completed, Action<> action, bool on) {
    if (completed) on ? barrier.SubscribeOnComplete(std::move(action)) : barrier.UnsubscribeOnComplete(action);
    else on ? barrier.SubscribeOnCanceled(std::move(action)) : barrier.UnsubscribeOnCanceled(action);
}

} // namespace

std::string DelegationName(const DelegationParam& param) {
    return param.IsNone() ? "[NULL]" : param.BoundName();
}

// --- start and cancel

void StartDelegationNode::RegisterPorts() {
    out_ = AddFlowOutput("Out");
    AddFlowInput<&StartDelegationNode::In>("In");
}

void StartDelegationNode::In(engine::Flow& flow) {
    Required(eventDelegation_).Start();
    out_.Call(flow);
}

void CancelDelegationNode::RegisterPorts() {
    out_ = AddFlowOutput("Out");
    AddFlowInput<&CancelDelegationNode::In>("In");
}

void CancelDelegationNode::In(engine::Flow& flow) {
    Required(eventDelegation_).Cancel();
    out_.Call(flow);
}

// --- listeners

DelegationListenerNode::~DelegationListenerNode() { Unsubscribe(); }

std::string DelegationListenerNode::Title() const {
    return "On " + DelegationName(eventDelegation_) + (completed_ ? " Completed" : " Cancelled");
}

void DelegationListenerNode::OnGraphStarted() {
    engine::EventNode::OnGraphStarted();
    // Drops what an earlier start left behind, so starting twice without a stop still leaves one
    // subscription.
    Unsubscribe();
    subscribed_ = BarrierOf(eventDelegation_);
    if (subscribed_ != nullptr) Listen(*subscribed_, completed_, Action<>(this, &DelegationListenerNode::Invoked), true);
}

void DelegationListenerNode::OnGraphStopped() {
    engine::EventNode::OnGraphStopped();
    Unsubscribe();
}

void DelegationListenerNode::Unsubscribe() {
    if (subscribed_ == nullptr) return;
    // The field is emptied before the barrier is called, so a nested call returns at the null
    // check, and the local pointer keeps the barrier alive until Listen returns.
    std::shared_ptr<EventDelegation<>> barrier = std::move(subscribed_);
    subscribed_ = nullptr;
    Listen(*barrier, completed_, Action<>(this, &DelegationListenerNode::Invoked), false);
}

void DelegationListenerNode::Invoked() {
    Guarded("Invoked", [this] { StartFlow(out_); });
}

// --- the delegator node

EventDelegatorNode::~EventDelegatorNode() { Leave(); }

void EventDelegatorNode::RegisterPorts() {
    delegationInput_ = AddValueInput<bool>("Delegation Input");
    AddFlowInput<&EventDelegatorNode::Register>("Register");
    AddFlowInput<&EventDelegatorNode::Unregister>("Unregister");
    AddFlowInput<&EventDelegatorNode::UpdateDelegation>("Update Delegation");
    out_ = AddFlowOutput("Out Updated");
    outBegin_ = AddFlowOutput("Out Begin");
    outComplete_ = AddFlowOutput("Out Complete");
    outCancelled_ = AddFlowOutput("Out Cancelled");
}

void EventDelegatorNode::Join() {
    if (actuallyRegistered_ != nullptr) return;
    std::shared_ptr<EventDelegation<>> barrier = BarrierOf(eventDelegation_);
    if (barrier == nullptr) throw engine::NodeFault("no event delegation");
    // Joins before the field is set: if Register throws, the node does not count as a party and
    // Leave has nothing to undo.
    barrier->Register(this);
    actuallyRegistered_ = std::move(barrier);
}

void EventDelegatorNode::Leave() {
    if (actuallyRegistered_ == nullptr) return;
    std::shared_ptr<EventDelegation<>> barrier = std::move(actuallyRegistered_);
    actuallyRegistered_ = nullptr;
    barrier->Unregister(this);
}

void EventDelegatorNode::Register(engine::Flow&) {
    if (isRegistered_) return;
    // isRegistered_ is the request, actuallyRegistered_ the membership. The request is stored
    // first, so it stands even when Join throws, and the next graph start joins because of it.
    isRegistered_ = true;
    Join();
}

void EventDelegatorNode::Unregister(engine::Flow&) {
    if (!isRegistered_) return;
    isRegistered_ = false;
    Leave();
}

void EventDelegatorNode::UpdateDelegation(engine::Flow& flow) {
    // Only a party reports: a report from a node that is none would make it
    // one the barrier never lets go.
    if (actuallyRegistered_ != nullptr && actuallyRegistered_->IsDelegating()) {
        // Holds the barrier through the call: reading the input or reporting may run flows that
        // reach Leave, which empties the field.
        std::shared_ptr<EventDelegation<>> barrier = actuallyRegistered_;
        barrier->UpdateDelegation(this, delegationInput_.Value());
    }
    // Continues whether or not a report was made, so this output does not tell that the barrier
    // took one.
    out_.Call(flow);
}

void EventDelegatorNode::OnGraphStarted() {
    engine::EventNode::OnGraphStarted();
    if (isRegistered_) Guarded("graph started", [this] { Join(); });
}

void EventDelegatorNode::OnGraphStopped() {
    engine::EventNode::OnGraphStopped();
    // The request stays true, so OnGraphStarted joins again; only the Unregister port withdraws
    // it.
    if (isRegistered_) Leave();
}

void EventDelegatorNode::OnDelegationBegin() {
    Guarded("Out Begin", [this] { StartFlow(outBegin_); });
}
void EventDelegatorNode::OnDelegationCompleted() {
    Guarded("Out Complete", [this] { StartFlow(outComplete_); });
}
void EventDelegatorNode::OnDelegationCancelled() {
    Guarded("Out Cancelled", [this] { StartFlow(outCancelled_); });
}

// --- tasks

std::string StartEventDelegationAction::InfoText() const {
    return eventDelegation_.IsNone() ? "Start Event Delegation" : "Start " + eventDelegation_.ParameterText();
}

void StartEventDelegationAction::OnExecute() {
    engine::ActionTask::OnExecute();
    Required(eventDelegation_).Start();
    EndAction(true);
}

DelegationCondition::~DelegationCondition() { Unsubscribe(); }

std::string DelegationCondition::InfoText() const {
    // The completed text comes from the parameter, the cancelled one from the container's own
    // name, so the latter needs the parameter's value resolved.
    if (completed_)
        return eventDelegation_.IsNone() ? "Complete Event Delegation" : "Complete " + eventDelegation_.ParameterText();
    EventDelegationContainer<>* container = eventDelegation_.Value().get();
    return container == nullptr ? "Cancelled Event Delegation" : "Cancelled " + container->name();
}

void DelegationCondition::OnEnable() {
    engine::ConditionTask::OnEnable();
    // Cleared on enabling and not on disabling: an event heard in an earlier run does not count
    // for this one, while the last result stays readable through latched() after the task ends.
    latched_ = false;
    Unsubscribe();
    subscribed_ = BarrierOf(eventDelegation_);
    if (subscribed_ != nullptr) Listen(*subscribed_, completed_, Action<>(this, &DelegationCondition::Latch), true);
}

void DelegationCondition::OnDisable() {
    engine::ConditionTask::OnDisable();
    Unsubscribe();
}

void DelegationCondition::Unsubscribe() {
    if (subscribed_ == nullptr) return;
    std::shared_ptr<EventDelegation<>> barrier = std::move(subscribed_);
    subscribed_ = nullptr;
    Listen(*barrier, completed_, Action<>(this, &DelegationCondition::Latch), false);
}

} // namespace kestrun
