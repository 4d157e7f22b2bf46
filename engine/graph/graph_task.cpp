#include "engine/graph/graph_task.h"

#include <stdexcept>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/routine.h"
#include "engine/core/scene/scene_object.h"
#include "engine/graph/flow_node.h"
#include "engine/graph/graph_owner.h"
#include "engine/core/types/type_registry.h"
#include "engine/graph/graph.h"

namespace engine {

std::string GraphTask::InfoText() const {
    const TypeInfo* type = TypeRegistry::Find(typeid(*this));
    return type != nullptr ? type->name : std::string("Task");
}

GraphBlackboard* GraphTask::blackboard() const { return graph_ != nullptr ? graph_->blackboard() : nullptr; }
GraphOwner* GraphTask::owner() const { return graph_ != nullptr ? graph_->owner() : nullptr; }

Transform* GraphTask::transform() const {
    GraphOwner* graphOwner = owner();
    return graphOwner != nullptr && graphOwner->sceneObject() != nullptr ? graphOwner->sceneObject()->transform()
                                                                         : nullptr;
}

namespace {

Routine DriveTask(GraphTask* task, std::function<RoutineStep()> step) {
    bool more = true;
    while (more) {
        more = false;
        if (!task->Guarded("routine step", [&] { more = step() == RoutineStep::Continue; })) break;
        if (more) co_await NextFrame{};
    }
}

} // namespace

RoutineHandle GraphTask::StartRoutine(std::function<RoutineStep()> step) {
    GraphOwner* graphOwner = owner();
    if (graphOwner == nullptr) return {};
    return graphOwner->StartRoutine(DriveTask(this, std::move(step)));
}

void GraphTask::StopRoutine(RoutineHandle handle) { RoutineScheduler::Stop(handle); }

void GraphTask::ReportFault(const char* entry, const std::exception& fault) const {
    Debug::LogError(std::string("Task aborted in the ") + entry + " of " + InfoText() + ": " + fault.what());
}

TaskStatus ActionTask::Execute() {
    status_ = TaskStatus::Running;
    const bool ran = Guarded("execute", [&] {
        if (!initialized_) {
            const std::string error = OnInit();
            if (!error.empty()) throw std::runtime_error(error);
            initialized_ = true;
        }
        OnExecute();
    });
    if (!ran) status_ = TaskStatus::Failure;
    return status_;
}

TaskStatus ActionTask::Update() {
    if (status_ != TaskStatus::Running) return status_;
    if (!Guarded("update", [&] { OnUpdate(); })) status_ = TaskStatus::Failure;
    return status_;
}

void ActionTask::Stop() {
    if (status_ != TaskStatus::Running) return;
    status_ = TaskStatus::Idle;
    Guarded("stop", [&] { OnStop(); });
}

void ActionTask::Pause() {
    if (status_ == TaskStatus::Running) Guarded("pause", [&] { OnPause(); });
}

void ActionTask::EndAction(bool success) {
    if (status_ != TaskStatus::Running) return;
    status_ = success ? TaskStatus::Success : TaskStatus::Failure;
}

void ConditionTask::Enable() {
    if (enabled_) return;
    enabled_ = true;
    Guarded("enable", [&] { OnEnable(); });
}

void ConditionTask::Disable() {
    if (!enabled_) return;
    enabled_ = false;
    Guarded("disable", [&] { OnDisable(); });
}

bool ConditionTask::Check() {
    bool passed = false;
    if (enabled_) Guarded("check", [&] { passed = OnCheck(); });
    return passed;
}

} // namespace engine
