#pragma once
// A running graph, built by a graph owner from a graph asset: its nodes
// (created through the node class registry, fields restored, ports
// registered, connections and constants bound by exact port name) and, for
// behaviour trees and state machines, the host that runs their tasks.
//
// Binding drops, with one log line each, a stored connection or constant
// whose port no longer exists, and refuses a connection whose output type
// does not feed the input type; everything else stays bound.
//
// Event nodes subscribe to the graph's signals when it starts: the start
// signal (raised after every node's started hook), the per-frame update,
// and named events sent with an optional payload.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/types/boxed.h"
#include "engine/core/signals/signal.h"
#include "engine/core/types/type_info.h"

namespace engine {

class FlowNode;
class GraphAsset;
class GraphBlackboard;
class GraphOwner;
class GraphTask;
class TaskHost;

enum class GraphSignal : uint8_t { Start, Update, Event };

class Graph {
public:
    Graph(const GraphAsset& asset, GraphOwner* owner, GraphBlackboard* blackboard);
    ~Graph();
    Graph(const Graph&) = delete;
    Graph& operator=(const Graph&) = delete;

    const GraphAsset& asset() const { return asset_; }
    GraphOwner* owner() const { return owner_; }
    GraphBlackboard* blackboard() const { return blackboard_; }

    size_t NodeCount() const { return nodes_.size(); }
    FlowNode& NodeAt(size_t i) const;
    // The node of that id in the graph file, or null.
    FlowNode* FindNode(const std::string& id) const;
    TaskHost* host() const { return host_.get(); }

    // Runs the node's port registration again and rebinds by name.
    void Reregister(FlowNode& node);

    bool IsRunning() const { return running_; }
    bool IsPaused() const { return paused_; }
    // Resolves blackboard parameters, calls every node's started hook in
    // node order, raises the start signal, starts the task host.
    void Start();
    void Stop();
    void Pause();
    void Resume();
    // One frame of a running, unpaused graph: the update signal, the task
    // host's step. True when the task host finished (result in succeeded()).
    bool Update();
    bool succeeded() const { return succeeded_; }

    // The receivers of a named event take the payload (a null box for none).
    void SendEvent(const std::string& name, const Boxed& payload);

    // Frees graph now, or, when a hook, signal or step of it is running
    // (a node destroyed its own owner), when that call returns.
    static void Dispose(std::unique_ptr<Graph> graph);

    using Receivers = Signal<const Boxed&>;
    using Receiver = Receivers::Fn; // void(void* instance, const Boxed& payload)
    // name selects the event for GraphSignal::Event; each name is interned
    // once, at its first subscription, so a send compares no texts per
    // receiver. The id unsubscribes.
    int Subscribe(GraphSignal signal, const std::string& name, Receiver receiver, void* instance);
    template <auto Method, class T>
    int Subscribe(GraphSignal signal, const std::string& name, T* instance) {
        return Subscribe(signal, name, Receivers::Member<Method, T>(), instance);
    }
    void Unsubscribe(int id);

private:
    struct Made {
        std::shared_ptr<void> object;
        const TypeInfo* type = nullptr;
    };
    struct Connection;
    struct Constant;
    // Marks the graph in use for the scope; the outermost scope of a
    // disposed graph frees it, as the last thing its call does.
    class Busy {
    public:
        explicit Busy(Graph& graph) : graph_(graph) { ++graph_.busy_; }
        ~Busy();
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        Graph& graph_;
    };

    void LoadVariables();
    void LoadNodes();
    void LoadHost();
    void BindAll();
    void BindConnection(Connection& connection);
    void BindConstant(Constant& constant);
    void ResolveParameters();
    void Raise(GraphSignal signal, const std::string& name, const Boxed& payload);

    const GraphAsset& asset_;
    GraphOwner* owner_;
    GraphBlackboard* blackboard_;
    std::vector<std::shared_ptr<FlowNode>> nodes_;
    std::vector<Made> made_; // parallel to nodes_: the node as its own class
    std::vector<Connection> connections_;
    std::vector<Constant> constants_;
    std::unique_ptr<TaskHost> host_;

    Receivers* ReceiversOf(GraphSignal signal, const std::string& name, bool make);

    struct NamedEvent {
        std::string name;
        std::unique_ptr<Receivers> receivers;
    };
    struct Subscription {
        int id = 0;
        Receivers* receivers = nullptr;
        Receivers::Id entry = 0;
    };
    Receivers started_;
    Receivers updated_;
    std::vector<NamedEvent> events_; // the interned names, in first-subscription order
    std::vector<Subscription> subscriptions_;
    int nextSubscription_ = 1;
    int busy_ = 0;
    bool disposed_ = false;
    bool running_ = false;
    bool paused_ = false;
    bool succeeded_ = false;
};

} // namespace engine
