/*
 * Ties one running graph to the life of a component: built at the first start, stepped by Update,
 * stopped and handed to Graph::Dispose on destruction. Start, stop, pause, resume and send all do
 * nothing while there is no graph.
 */
#include "engine/graph/graph_owner.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/graph/graph.h"

namespace engine {

GraphOwner::GraphOwner() = default;

GraphOwner::~GraphOwner() {
    // Destroyed without OnDestroy (an engine reset).
    if (running_ != nullptr) running_->Stop();
    Graph::Dispose(std::move(running_));
}

GraphBlackboard* GraphOwner::graphBlackboard() const {
    if (GraphBlackboard* board = blackboard_.get()) return board;
    return sceneObject() != nullptr ? sceneObject()->GetComponent<GraphBlackboard>() : nullptr;
}

void GraphOwner::Initialize() {
    // Asset and blackboard are read once, when the graph is built; setting others later does not
    // change the running graph. A call that failed for want of an asset leaves the flag false, so
    // it can be repeated once one is set.
    if (initialized_) return;
    if (graph_.get() == nullptr) {
        Debug::LogError("The graph owner has no graph to run", this);
        return;
    }
    initialized_ = true;
    running_ = std::make_unique<Graph>(*graph_.get(), this, graphBlackboard());
}

void GraphOwner::StartGraph() {
    Initialize();
    // After OnDestroy the initialized flag is still true but the pointer is empty, so a late start
    // does nothing.
    if (running_ != nullptr) running_->Start();
}

void GraphOwner::StopGraph(bool success) {
    if (!IsRunning()) return;
    // Stored before the stop, so code that runs during it already reads the new result. A second
    // stop returns above and keeps the first result.
    lastSuccess_ = success;
    running_->Stop();
}

void GraphOwner::PauseGraph() {
    if (running_ != nullptr) running_->Pause();
}

void GraphOwner::ResumeGraph() {
    if (running_ != nullptr) running_->Resume();
}

bool GraphOwner::IsRunning() const { return running_ != nullptr && running_->IsRunning(); }
bool GraphOwner::IsPaused() const { return running_ != nullptr && running_->IsPaused(); }

void GraphOwner::SendEvent(const std::string& name, const Boxed& payload) {
    if (IsRunning()) running_->SendEvent(name, payload);
}

void GraphOwner::OnEnable() {
    if (startOnEnable_) StartGraph();
}

void GraphOwner::OnDisable() {
    // A graph started by hand, without startOnEnable, keeps its running state when the owner is
    // disabled.
    if (startOnEnable_) StopGraph(false);
}

void GraphOwner::Update() {
    if (running_ != nullptr && running_->Update()) StopGraph(running_->succeeded());
}

void GraphOwner::OnDestroy(bool) {
    StopGraph(false);
    // The nodes go, and with them their routines; a graph whose flow
    // destroyed this owner goes when that flow returns.
    Graph::Dispose(std::move(running_));
}

void GraphOwner::Describe(TypeBuilder<GraphOwner>& t) {
    t.Base<Component>()
        .Field<&GraphOwner::graph_>("graph", FieldAccess::Private)
        .Field<&GraphOwner::blackboard_>("blackboard", FieldAccess::Private)
        .Field<&GraphOwner::startOnEnable_>("startOnEnable", FieldAccess::Private);
}

} // namespace engine
