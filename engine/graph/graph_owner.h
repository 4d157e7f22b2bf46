#pragma once
// The component that owns one running graph and its graph blackboard (the
// blackboard field, else the blackboard component of the same object).
//
//   owner->StartGraph();          // initialises on first use, then starts
//   owner->SendEvent("Opened", Boxed::Of(3));
//   owner->StopGraph(true);       // ignored when not running
//
// A running graph steps every frame in Update (update events, tree and
// state-machine hosts); a tree or machine that finishes stops its graph
// with its result. Destroying a running owner stops its graph first, so no
// node keeps a callback into it.

#include <memory>
#include <string>

#include "engine/core/types/boxed.h"
#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/graph/graph_asset.h"
#include "engine/graph/graph_blackboard.h"

namespace engine {

class Graph;

class GraphOwner : public Component {
public:
    GraphOwner();
    ~GraphOwner() override;

    GraphAsset* graphAsset() const { return graph_.get(); }
    void SetGraphAsset(GraphAsset* asset) { graph_ = Ref<GraphAsset>(asset); }
    GraphBlackboard* graphBlackboard() const;
    void SetGraphBlackboard(GraphBlackboard* board) { blackboard_ = Ref<GraphBlackboard>(board); }

    // Builds the running graph from the asset, once. Without an asset it
    // logs an error and stays uninitialised.
    void Initialize();
    bool IsInitialized() const { return initialized_; }
    void StartGraph();
    void StopGraph(bool success);
    // Pause and resume keep the graph running but not stepping.
    void PauseGraph();
    void ResumeGraph();
    bool IsRunning() const;
    bool IsPaused() const;
    // The result of the last stop.
    bool lastSuccess() const { return lastSuccess_; }

    // Sends the named event to the running graph's event nodes.
    void SendEvent(const std::string& name, const Boxed& payload = {});

    Graph* graph() const { return running_.get(); }

    // With startOnEnable the graph starts whenever the owner is enabled
    // (first at load) and stops when it is disabled.
    bool startOnEnable() const { return startOnEnable_; }
    void SetStartOnEnable(bool start) { startOnEnable_ = start; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(TypeBuilder<GraphOwner>& t);

private:
    Ref<GraphAsset> graph_;
    Ref<GraphBlackboard> blackboard_;
    std::unique_ptr<Graph> running_;
    bool initialized_ = false;
    bool startOnEnable_ = false;
    bool lastSuccess_ = false;
};

} // namespace engine
