#include "framework/graph_nodes/levels/scene_nodes.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"

namespace kestrun {

SceneOperationNode::~SceneOperationNode() = default;

void SceneOperationNode::RegisterPorts() {
    started_ = AddFlowOutput("Started");
    finished_ = AddFlowOutput("Finished");
    during_ = AddFlowOutput(load_ ? "While Loading" : "While Unloading");
    sceneName_ = AddValueInput<std::string>("Scene Name");
    AddValueOutput<float>(load_ ? "Load Progress" : "Unload Progress", [this] { return progress_; });
    AddFlowInput<&SceneOperationNode::Try>(load_ ? "Try Load" : "Try Unload");
}

void SceneOperationNode::Try(engine::Flow& flow) {
    if (running_) {
        engine::Debug::LogError("Already loading");
        return;
    }
    scene_ = sceneName_.Value();
    operation_ = load_ ? engine::SceneManager::LoadSceneAsync(scene_, engine::LoadSceneMode::Additive)
                       : engine::SceneManager::UnloadSceneAsync(scene_);
    // A load the engine refused (it is done before it started; the engine
    // logged the name and the nearest listed ones) runs no output, and the
    // node stays free.
    if (operation_ == nullptr || (load_ && operation_->isDone())) {
        if (operation_ == nullptr)
            engine::Debug::LogError(std::string(load_ ? "Cannot load scene " : "Cannot unload scene ") + "\"" + scene_ +
                                    "\"");
        operation_ = nullptr;
        return;
    }
    running_ = true;
    engine::RoutineHandle handle = StartRoutine([this] { return Step(); });
    if (running_) routine_ = handle;
    started_.Call(flow);
}

engine::RoutineStep SceneOperationNode::Step() {
    if (operation_->isDone()) {
        running_ = false;
        routine_ = {};
        operation_ = nullptr;
        progress_ = 1;
        // A load the engine could not make (it logged why) did not finish.
        if (load_ && engine::SceneManager::GetSceneByName(scene_) == nullptr) return engine::RoutineStep::Done;
        StartFlow(finished_);
        return engine::RoutineStep::Done;
    }
    progress_ = operation_->progress();
    StartFlow(during_);
    return engine::RoutineStep::Continue;
}

void WaitForCondition::RegisterPorts() {
    condition_ = AddValueInput<bool>("Condition");
    expected_ = AddValueInput<bool>("Expected");
    outStart_ = AddFlowOutput("Out Start");
    outFinished_ = AddFlowOutput("Out Finished");
    AddFlowInput<&WaitForCondition::In>("In");
}

void WaitForCondition::In(engine::Flow& flow) {
    outStart_.Call(flow);
    if (routine_) {
        StopRoutine(routine_);
        routine_ = {};
    }
    if (Met()) return outFinished_.Call(flow);
    // The first step runs inside this call and finds them still different.
    routine_ = StartRoutine([this] {
        if (!Met()) return engine::RoutineStep::Continue;
        routine_ = {};
        StartFlow(outFinished_);
        return engine::RoutineStep::Done;
    });
}

} // namespace kestrun
