#pragma once
// A node of a flow graph. The graph calls RegisterPorts once after loading
// (and again on Reregister); the node adds its ports there, in a fixed
// order, and keeps the handles in fields until the next registration.
//
//   class Double : public FlowNode {
//       void RegisterPorts() override {
//           in_ = AddValueInput<float>("Value");
//           AddValueOutput<float>("Result", [this] { return in_.Value() * 2; });
//       }
//       ValueInput<float> in_;
//   };
//
// Ports are found by their exact names; a name registered twice keeps the
// first port. Nodes are owned by their graph through shared pointers, so a
// routine can hold one weakly.

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/types/type_builder.h"
#include "engine/graph/graph_ports.h"

namespace engine {

class Graph;
class GraphBlackboard;
struct RoutineHandle;

// What a routine step tells its host.
enum class RoutineStep : uint8_t { Continue, Done };

class FlowNode : public std::enable_shared_from_this<FlowNode> {
public:
    virtual ~FlowNode();
    FlowNode(const FlowNode&) = delete;
    FlowNode& operator=(const FlowNode&) = delete;

    // Runs body as an entry point (hook, callback, routine step): a fault
    // inside is logged once and ends that flow only.
    template <class Body>
    void Guarded(const char* entry, Body&& body) {
        try {
            body();
        } catch (const std::exception& fault) {
            ReportFault(entry, fault);
        }
    }
    void ReportFault(const char* entry, const std::exception& fault) const;


    // The package's slot order.
    virtual std::string Title() const;
    virtual void OnGraphStarted() {}
    virtual void OnGraphStopped() {}
    virtual void RegisterPorts() {}
    virtual void OnGraphPaused() {}
    virtual void OnGraphUnpaused() {}

    const std::string& id() const { return id_; }
    // "<title> (node <id>)": how faults name the node.
    std::string Origin() const;
    Graph* graph() const { return graph_; }
    GraphBlackboard* blackboard() const;

    // Ports in registration order.
    struct PortEntry {
        PortKind kind;
        size_t index;
    };
    const std::vector<PortEntry>& ports() const { return order_; }
    const std::string& PortName(const PortEntry& entry) const;
    ValueInputPort* FindValueInput(const std::string& name) const;
    const ValueOutputPort* FindValueOutput(const std::string& name) const;
    const FlowInputPort* FindFlowInput(const std::string& name) const;
    FlowOutputPort* FindFlowOutput(const std::string& name) const;
    // Drops every port, then calls RegisterPorts. The graph rebinds after.
    void RunPortRegistration();

    static void Describe(TypeBuilder<FlowNode>& t) { (void)t; }

protected:
    FlowNode() = default;

    template <class T>
    ValueInput<T> AddValueInput(const std::string& name) {
        return ValueInput<T>(AddValueInputPort(name, TypeOf<T>()));
    }
    template <class T, class Getter>
    void AddValueOutput(const std::string& name, Getter getter) {
        AddValueOutputPort(name, TypeOf<T>(), [getter](void* out) { *static_cast<T*>(out) = getter(); });
    }
    // handler is a member function of the node: AddFlowInput<&MyNode::In>("In").
    template <auto Handler>
    void AddFlowInput(const std::string& name) {
        using Self = typename MemberClass<decltype(Handler)>::type;
        AddFlowInputPort(name, static_cast<Self*>(this), [](void* self, Flow& flow) { (static_cast<Self*>(self)->*Handler)(flow); });
    }
    void AddFlowInput(const std::string& name, std::function<void(Flow&)> handler);
    FlowOutput AddFlowOutput(const std::string& name);
    // The untyped forms, for node families whose port types are chosen at
    // run time (one class over an erased core instead of one per type).
    ValueInputPort* AddValueInputPort(const std::string& name, const TypeInfo& type);
    void AddValueOutputPort(const std::string& name, const TypeInfo& type, std::function<void(void*)> get);

    // Starts a new flow at output, as an event callback does.
    void StartFlow(const FlowOutput& output);

    // A frame-stepped routine on the global host: the first step runs now;
    // it ends when a step answers Done, when stopped, or when this node is
    // gone. Stopping the graph does not end it.
    RoutineHandle StartRoutine(std::function<RoutineStep()> step);
    void StopRoutine(RoutineHandle handle);

private:
    friend class Graph;
    friend struct ValueInputPort;
    friend struct FlowOutputPort;
    // Runs body as this node entered (graph_ports.cpp): the loop guard and
    // the fault's origin.
    template <class Body>
    static void Entered(FlowNode* node, Body&& body);
    template <class M>
    struct MemberClass;
    template <class C>
    struct MemberClass<void (C::*)(Flow&)> {
        using type = C;
    };

    void AddFlowInputPort(const std::string& name, void* self, void (*call)(void*, Flow&));
    bool Taken(const std::string& name);

    std::string id_;
    Graph* graph_ = nullptr;
    std::vector<std::unique_ptr<ValueInputPort>> valueInputs_;
    std::vector<std::unique_ptr<ValueOutputPort>> valueOutputs_;
    std::vector<std::unique_ptr<FlowInputPort>> flowInputs_;
    std::vector<std::unique_ptr<FlowOutputPort>> flowOutputs_;
    std::vector<PortEntry> order_;
    std::unordered_set<std::string> names_;
    int entered_ = 0; // times running in the current call chain
};

// Family markers: a node that starts flows from callbacks, and a node of
// the flow-control family.
class EventNode : public FlowNode {
public:
    static void Describe(TypeBuilder<EventNode>& t) { t.Base<FlowNode>(); }
};

class FlowControlNode : public FlowNode {
public:
    static void Describe(TypeBuilder<FlowControlNode>& t) { t.Base<FlowNode>(); }
};

} // namespace engine
