/*
 * Connects flow graphs to event assets in both directions. Listener nodes register a callback on
 * their asset at graph start and begin a flow when it is raised; raise and clear nodes fetch the
 * asset on each call, act on it, then pass the flow on. The typed templates do this for events
 * with a payload, which PayloadPort turns into the port's type and back. Listeners keep the asset
 * they registered on beside the parameter, so that stop and destruction undo exactly that
 * registration.
 */
#pragma once
// Graphs and event assets:
//
//   EventSignalListener        "Invoked" on each raise while the graph runs
//   SceneObjectEventSignalListener, UIPanelEventSignalListener
//                              the same, the raise's payload in "Arg1" (stored)
//   RaiseEventSignal           "In" -> raise -> "Out"
//   RaisePanelCommandSignal, RaisePanelRequestSignal, RaiseUIPanelEventSignal
//                              "Arg1" pulled and raised with
//   ClearEventSignal           "In" -> ClearAllListeners -> "Out"
//   TestEventNode              one port "Out", never called
//
//   {"id": "onComplete", "class": "EventSignalListener",
//    "fields": {"_eventSignal": {"value": "events/LevelComplete.asset.json"}}}
//
// The asset is a blackboard parameter (its own value, or a graph variable
// bound by name). A listener subscribes at graph start to the asset the
// parameter holds then, and unsubscribes from that same asset at stop, so
// its callback never stays behind on an asset; a destroyed node leaves none.

#include <string>

#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_builder.h"
#include "engine/graph/blackboard_param.h"
#include "engine/graph/flow_node.h"
#include "engine/graph/node_fault.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/foundation/events/payload_signals.h"
#include "framework/graph_nodes/base/in_out_flow_node.h"

namespace kestrun {

using EventSignalParam = engine::BlackboardParam<engine::Ref<EventSignalContainer<>>>;

// How a payload shows on a port: an engine object pointer as its handle.
template <class T>
struct PayloadPort {
    using Type = T;
    // Payload and port type are the same here, so both directions return the reference they were
    // given, and the caller has to keep the value alive.
    static const T& ToPort(const T& value) { return value; }
    static const T& FromPort(const T& value) { return value; }
};
// Chosen for pointer payloads: a SceneObject* travels through the graph as Ref<SceneObject>, and
// get() turns it back into the raw pointer for the raise.
template <class T>
struct PayloadPort<T*> {
    using Type = engine::Ref<T>;
    static Type ToPort(T* value) { return Type(value); }
    static T* FromPort(const Type& value) { return value.get(); }
};

class EventSignalListenerNode : public engine::EventNode {
public:
    // The registered callback points at this node, so it must come off the asset before the node
    // is gone, even when the graph was never stopped.
    ~EventSignalListenerNode() override;
    std::string Title() const override { return "On " + eventSignal_.ParameterText() + " Raised"; }
    void OnGraphStarted() override;
    void OnGraphStopped() override;
    void RegisterPorts() override { out_ = AddFlowOutput("Invoked"); }

    EventSignalParam eventSignal_;
    static void Describe(engine::TypeBuilder<EventSignalListenerNode>& t) {
        t.Base<engine::EventNode>().Field<&EventSignalListenerNode::eventSignal_>("_eventSignal");
    }

private:
    void Invoked();
    void Unsubscribe();
    engine::FlowOutput out_;
    // The asset registered on, or null when not subscribed. It is kept apart from eventSignal_
    // because that value may change during a run: with asset A at start and B at stop, the
    // callback has to come off A.
    engine::Ref<EventSignalContainer<>> subscribed_;
};

// The typed listener's untyped half: the subscription bookkeeping.
class TypedListenerCore : public engine::EventNode {
public:
    static void Describe(engine::TypeBuilder<TypedListenerCore>& t) { t.Base<engine::EventNode>(); }

protected:
    // The output does not depend on the payload type, so it lives here; the derived template fills
    // it in RegisterPorts().
    engine::FlowOutput out_;
};

template <class T1, class TEventSignal, class TEventSignalContainer>
class EventSignalListenerNodeOf : public TypedListenerCore {
public:
    using Port = PayloadPort<T1>;
    // Unsubscribes at this level because subscribed_ and the callback's type belong to the
    // template, and they are gone once the base destructor runs.
    ~EventSignalListenerNodeOf() override { Unsubscribe(); }

    std::string Title() const override {
        return eventSignal_.IsNone() ? "On [NULL] Raised" : "On " + eventSignal_.ParameterText() + " Raised";
    }
    void OnGraphStarted() override {
        TypedListenerCore::OnGraphStarted();
        subscribed_ = eventSignal_.Value();
        // Without an asset the listener just stays quiet for this run, where the raise nodes throw
        // NodeFault.
        if (subscribed_.get() != nullptr) subscribed_->Register(Action<T1>(this, &EventSignalListenerNodeOf::Invoked));
    }
    void OnGraphStopped() override {
        TypedListenerCore::OnGraphStopped();
        Unsubscribe();
    }
    void RegisterPorts() override {
        out_ = AddFlowOutput("Invoked");
        // Reads arg1_ at each pull, so a node that pulls late gets the payload of the latest
        // raise, which need not be the one that started its flow.
        AddValueOutput<typename Port::Type>("Arg1", [this] { return arg1_; });
    }

    engine::BlackboardParam<engine::Ref<TEventSignalContainer>> eventSignal_;
    static void Describe(engine::TypeBuilder<EventSignalListenerNodeOf>& t) {
        t.template Base<TypedListenerCore>().template Field<&EventSignalListenerNodeOf::eventSignal_>("_eventSignal");
    }

private:
    // The payload is stored before the flow starts, because nodes in that flow may pull "Arg1" at
    // once. The other way round, a raise with P2 after one with P1 would start a flow that still
    // reads P1.
    void Invoked(T1 payload) {
        arg1_ = Port::ToPort(payload);
        Guarded("Invoked", [this] { StartFlow(out_); });
    }
    // Clearing subscribed_ makes a repeated call do nothing, so a stop followed by destruction
    // unregisters once.
    void Unsubscribe() {
        if (TEventSignalContainer* asset = subscribed_.get())
            asset->Unregister(Action<T1>(this, &EventSignalListenerNodeOf::Invoked));
        subscribed_ = nullptr;
    }
    // The braces give a defined starting value, which is what "Arg1" yields before the first
    // raise.
    typename Port::Type arg1_{};
    engine::Ref<TEventSignalContainer> subscribed_;
};

using SceneObjectEventSignalListenerNode =
    EventSignalListenerNodeOf<engine::SceneObject*, SceneObjectEventSignal, SceneObjectEventSignalContainer>;
using UIPanelEventSignalListenerNode =
    EventSignalListenerNodeOf<UIPanelKey*, UIPanelEventSignal, UIPanelEventSignalContainer>;

class RaiseEventSignalNode : public InOutFlowNode {
public:
    std::string Title() const override {
        return eventSignal_.IsNone() ? "Raise [NULL]" : "Raise " + eventSignal_.ParameterText();
    }
    // Throws NodeFault when the parameter holds no asset, in which case "Out" is not called.
    void In(engine::Flow& flow) override;

    EventSignalParam eventSignal_;
    static void Describe(engine::TypeBuilder<RaiseEventSignalNode>& t) {
        t.Base<InOutFlowNode>().Field<&RaiseEventSignalNode::eventSignal_>("_eventSignal");
    }
};

// The typed raise node: "Arg1" first, then "Out" and "In".
template <class T1, class TEventSignal, class TEventSignalContainer>
class RaiseEventSignalNodeOf : public engine::FlowNode {
public:
    using Port = PayloadPort<T1>;

    std::string Title() const override {
        if (eventSignal_.IsNone()) return "Raise [NULL]";
        // The second line shows the present "Arg1" value, so asking for the title reads that input
        // just as In() does.
        return "Raise " + eventSignal_.BoundName() + "\n" + PayloadText(arg1_.Value());
    }
    void RegisterPorts() override {
        arg1_ = AddValueInput<typename Port::Type>("Arg1");
        out_ = AddFlowOutput("Out");
        AddFlowInput<&RaiseEventSignalNodeOf::In>("In");
    }
    // The asset is checked before "Arg1" is read, so a missing one ends the flow without
    // evaluating the input.
    void In(engine::Flow& flow) {
        TEventSignalContainer* asset = eventSignal_.Value().get();
        if (asset == nullptr) throw engine::NodeFault("no event asset");
        // FromPort() may return a reference into what Value() gave. A temporary there lives until
        // this whole statement ends, which covers the raise; keeping the reference in a variable
        // first could leave it dangling.
        asset->Raise(Port::FromPort(arg1_.Value()));
        out_.Call(flow);
    }

    engine::BlackboardParam<engine::Ref<TEventSignalContainer>> eventSignal_;
    static void Describe(engine::TypeBuilder<RaiseEventSignalNodeOf>& t) {
        t.template Base<engine::FlowNode>().template Field<&RaiseEventSignalNodeOf::eventSignal_>("_eventSignal");
    }

private:
    // The choice is made at compile time: a type whose const value has ToString() uses it, and any
    // other must be a handle with get() and a name() on its target. A null handle gives empty
    // text, so the title then ends after its line break. A new payload type with neither does not
    // compile.
    static std::string PayloadText(const typename Port::Type& value) {
        if constexpr (requires { value.ToString(); }) return value.ToString();
        else return value.get() != nullptr ? value->name() : std::string();
    }
    engine::ValueInput<typename Port::Type> arg1_;
    engine::FlowOutput out_;
};

using RaisePanelCommandSignalNode =
    RaiseEventSignalNodeOf<PanelCommandArg, PanelCommandSignal, PanelCommandSignalContainer>;
using RaisePanelRequestSignalNode =
    RaiseEventSignalNodeOf<PanelRequestArg, PanelRequestSignal, PanelRequestSignalContainer>;
using RaiseUIPanelEventSignalNode = RaiseEventSignalNodeOf<UIPanelKey*, UIPanelEventSignal, UIPanelEventSignalContainer>;

class ClearEventSignalNode : public InOutFlowNode {
public:
    std::string Title() const override {
        return eventSignal_.IsNone() ? "Clear [NULL]" : "Clear " + eventSignal_.ParameterText();
    }
    // Listener nodes are not told of the clearing: their subscribed_ stays set, and they register
    // again only at their next graph start.
    void In(engine::Flow& flow) override;

    // Clearing needs no payload type, so the parameter holds the base container.
    engine::BlackboardParam<engine::Ref<BaseEventSignalContainer>> eventSignal_;
    static void Describe(engine::TypeBuilder<ClearEventSignalNode>& t) {
        t.Base<InOutFlowNode>().Field<&ClearEventSignalNode::eventSignal_>("_eventSignal");
    }
};

class TestEventNode : public engine::EventNode {
public:
    void RegisterPorts() override { Out = AddFlowOutput("Out"); }
    engine::FlowOutput Out;
    static void Describe(engine::TypeBuilder<TestEventNode>& t) { t.Base<engine::EventNode>(); }
};

// The typed forms are made once, in event_signal_nodes.cpp.
extern template class EventSignalListenerNodeOf<engine::SceneObject*, SceneObjectEventSignal,
                                                SceneObjectEventSignalContainer>;
// A typed form without such a line still works, but is then instantiated in each source file that
// uses it.
extern template class EventSignalListenerNodeOf<UIPanelKey*, UIPanelEventSignal, UIPanelEventSignalContainer>;
extern template class RaiseEventSignalNodeOf<PanelCommandArg, PanelCommandSignal, PanelCommandSignalContainer>;
extern template class RaiseEventSignalNodeOf<PanelRequestArg, PanelRequestSignal, PanelRequestSignalContainer>;
extern template class RaiseEventSignalNodeOf<UIPanelKey*, UIPanelEventSignal, UIPanelEventSignalContainer>;

} // namespace kestrun
