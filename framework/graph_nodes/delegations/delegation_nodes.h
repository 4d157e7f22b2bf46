#pragma once
// Graphs in the framework's event delegations (join barriers held by
// EventDelegationContainer assets):
//
//   StartDelegationNode / CancelDelegationNode   "Out", "In"
//   DelegationCompletedListenerNode / DelegationCancelledListenerNode   "Invoked"
//   EventDelegatorNode   "Delegation Input", "Register", "Unregister", "Update Delegation",
//                        "Out Updated", "Out Begin", "Out Complete", "Out Cancelled"
//   StartEventDelegationAction, EventDelegationCompleteCondition,
//   EventDelegationCancelledCondition   (tasks)
//
//   {"id": "party", "class": "EventDelegatorNode",
//    "fields": {"_eventDelegation": {"value": "delegations/Ending.asset.json"}}}
//
// A delegator node is a party of the barrier while its graph runs and a
// registration is requested; it reports its finished flag only while it is
// a party, so an unregistered node never becomes a hidden party. Every
// subscription is kept with the object it was made on and dropped from
// that one, also when the node or task is destroyed.

#include <memory>
#include <string>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/graph/blackboard_param.h"
#include "engine/graph/flow_node.h"
#include "engine/graph/graph_task.h"
#include "framework/foundation/events/event_delegation_container.h"
#include "framework/foundation/events/event_delegator.h"

namespace kestrun {

using DelegationParam = engine::BlackboardParam<engine::Ref<EventDelegationContainer<>>>;

// The text of a title: the bound name, or "[NULL]" when the parameter is none.
std::string DelegationName(const DelegationParam& param);

class StartDelegationNode : public engine::FlowNode {
public:
    std::string Title() const override { return "Start " + DelegationName(eventDelegation_); }
    void RegisterPorts() override;
    DelegationParam eventDelegation_;
    static void Describe(engine::TypeBuilder<StartDelegationNode>& t) {
        t.Base<engine::FlowNode>().Field<&StartDelegationNode::eventDelegation_>("_eventDelegation");
    }

private:
    void In(engine::Flow& flow);
    engine::FlowOutput out_;
};

class CancelDelegationNode : public engine::FlowNode {
public:
    std::string Title() const override { return "Cancel " + DelegationName(eventDelegation_); }
    void RegisterPorts() override;
    DelegationParam eventDelegation_;
    static void Describe(engine::TypeBuilder<CancelDelegationNode>& t) {
        t.Base<engine::FlowNode>().Field<&CancelDelegationNode::eventDelegation_>("_eventDelegation");
    }

private:
    void In(engine::Flow& flow);
    engine::FlowOutput out_;
};

// Both listeners: one class, told apart by the event they hear.
class DelegationListenerNode : public engine::EventNode {
public:
    ~DelegationListenerNode() override;
    std::string Title() const override;
    void OnGraphStarted() override;
    void OnGraphStopped() override;
    void RegisterPorts() override { out_ = AddFlowOutput("Invoked"); }
    DelegationParam eventDelegation_;
    static void Describe(engine::TypeBuilder<DelegationListenerNode>& t) {
        t.Base<engine::EventNode>().Field<&DelegationListenerNode::eventDelegation_>("_eventDelegation");
    }

protected:
    explicit DelegationListenerNode(bool completed) : completed_(completed) {}

private:
    void Invoked();
    void Unsubscribe();
    const bool completed_;
    engine::FlowOutput out_;
    std::shared_ptr<EventDelegation<>> subscribed_;
};

class DelegationCompletedListenerNode : public DelegationListenerNode {
public:
    DelegationCompletedListenerNode() : DelegationListenerNode(true) {}
    static void Describe(engine::TypeBuilder<DelegationCompletedListenerNode>& t) { t.Base<DelegationListenerNode>(); }
};

class DelegationCancelledListenerNode : public DelegationListenerNode {
public:
    DelegationCancelledListenerNode() : DelegationListenerNode(false) {}
    static void Describe(engine::TypeBuilder<DelegationCancelledListenerNode>& t) { t.Base<DelegationListenerNode>(); }
};

class EventDelegatorNode : public engine::EventNode, public IEventDelegator<> {
public:
    ~EventDelegatorNode() override;
    std::string Title() const override { return DelegationName(eventDelegation_) + " Delegator"; }
    void OnGraphStarted() override;
    void OnGraphStopped() override;
    void RegisterPorts() override;

    void OnDelegationBegin() override;
    void OnDelegationCompleted() override;
    void OnDelegationCancelled() override;

    bool IsRegistered() const { return isRegistered_; }
    bool IsActuallyRegistered() const { return actuallyRegistered_ != nullptr; }

    DelegationParam eventDelegation_;
    static void Describe(engine::TypeBuilder<EventDelegatorNode>& t) {
        t.Base<engine::EventNode>().Field<&EventDelegatorNode::eventDelegation_>("_eventDelegation");
    }

private:
    void Register(engine::Flow& flow);
    void Unregister(engine::Flow& flow);
    void UpdateDelegation(engine::Flow& flow);
    void Join();
    void Leave();

    engine::ValueInput<bool> delegationInput_;
    engine::FlowOutput out_, outBegin_, outComplete_, outCancelled_;
    bool isRegistered_ = false;
    // The barrier this node is a party of, or null.
    std::shared_ptr<EventDelegation<>> actuallyRegistered_;
};

class StartEventDelegationAction : public engine::ActionTask {
public:
    std::string InfoText() const override;
    DelegationParam eventDelegation_;
    static void Describe(engine::TypeBuilder<StartEventDelegationAction>& t) {
        t.Base<engine::ActionTask>().Field<&StartEventDelegationAction::eventDelegation_>("_eventDelegation");
    }

protected:
    void OnExecute() override;
};

// Both latching conditions: one class, told apart by the event they hear.
class DelegationCondition : public engine::ConditionTask {
public:
    ~DelegationCondition() override;
    std::string InfoText() const override;
    bool latched() const { return latched_; }
    DelegationParam eventDelegation_;
    static void Describe(engine::TypeBuilder<DelegationCondition>& t) {
        t.Base<engine::ConditionTask>().Field<&DelegationCondition::eventDelegation_>("_eventDelegation");
    }

protected:
    explicit DelegationCondition(bool completed) : completed_(completed) {}
    void OnEnable() override;
    void OnDisable() override;
    bool OnCheck() override { return latched_; }

private:
    void Latch() { latched_ = true; }
    void Unsubscribe();
    const bool completed_;
    bool latched_ = false;
    std::shared_ptr<EventDelegation<>> subscribed_;
};

class EventDelegationCompleteCondition : public DelegationCondition {
public:
    EventDelegationCompleteCondition() : DelegationCondition(true) {}
    static void Describe(engine::TypeBuilder<EventDelegationCompleteCondition>& t) { t.Base<DelegationCondition>(); }
};

class EventDelegationCancelledCondition : public DelegationCondition {
public:
    EventDelegationCancelledCondition() : DelegationCondition(false) {}
    static void Describe(engine::TypeBuilder<EventDelegationCancelledCondition>& t) { t.Base<DelegationCondition>(); }
};

} // namespace kestrun
