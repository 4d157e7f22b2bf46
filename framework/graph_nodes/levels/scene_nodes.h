#pragma once
// Additive scene loads and unloads from a graph, and a wait for a
// condition, as frame-stepped node routines (a graph stop does not end
// them):
//
//   LoadSceneAdditiveNode    "Started", "Finished", "While Loading", "Scene Name",
//                            "Load Progress" (stored), "Try Load"
//   UnloadSceneAdditiveNode  "Started", "Finished", "While Unloading", "Scene Name",
//                            "Unload Progress" (stored), "Try Unload"
//   WaitForCondition         "Condition", "Expected", "Out Start", "Out Finished", "In"
//
// A try while one runs logs "Already loading" and runs nothing; the first
// routine step runs inside the try, so "While Loading" comes before
// "Started"; the node is free again before "Finished" runs, so a new try
// from inside "Finished" is taken. A load the engine could not make (an
// unknown scene: the engine logs it) frees the node without "Finished".

#include <memory>
#include <string>

#include "engine/core/loop/routine.h"
#include "engine/core/types/type_builder.h"
#include "engine/graph/flow_node.h"

namespace engine {
class AsyncOperation;
}

namespace kestrun {

class SceneOperationNode : public engine::FlowNode {
public:
    ~SceneOperationNode() override;
    void RegisterPorts() override;
    bool IsBusy() const { return static_cast<bool>(routine_); }
    static void Describe(engine::TypeBuilder<SceneOperationNode>& t) { t.Base<engine::FlowNode>(); }

protected:
    explicit SceneOperationNode(bool load) : load_(load) {}

private:
    void Try(engine::Flow& flow);
    engine::RoutineStep Step();

    const bool load_;
    engine::FlowOutput started_, finished_, during_;
    engine::ValueInput<std::string> sceneName_;
    float progress_ = 0;
    std::string scene_;
    std::shared_ptr<engine::AsyncOperation> operation_;
    engine::RoutineHandle routine_;
    bool running_ = false;
};

class LoadSceneAdditiveNode : public SceneOperationNode {
public:
    LoadSceneAdditiveNode() : SceneOperationNode(true) {}
    static void Describe(engine::TypeBuilder<LoadSceneAdditiveNode>& t) { t.Base<SceneOperationNode>(); }
};

class UnloadSceneAdditiveNode : public SceneOperationNode {
public:
    UnloadSceneAdditiveNode() : SceneOperationNode(false) {}
    static void Describe(engine::TypeBuilder<UnloadSceneAdditiveNode>& t) { t.Base<SceneOperationNode>(); }
};

class WaitForCondition : public engine::FlowControlNode {
public:
    void RegisterPorts() override;
    bool IsWaiting() const { return static_cast<bool>(routine_); }
    static void Describe(engine::TypeBuilder<WaitForCondition>& t) { t.Base<engine::FlowControlNode>(); }

private:
    void In(engine::Flow& flow);
    bool Met() const { return condition_.Value() == expected_.Value(); }
    engine::ValueInput<bool> condition_, expected_;
    engine::FlowOutput outStart_, outFinished_;
    engine::RoutineHandle routine_;
};

} // namespace kestrun
