#include "engine/graph/graph_task.h"

#include <exception>

#include "engine/core/debug.h"
#include "engine/core/type_registry.h"
#include "engine/graph/graph.h"

namespace engine {

std::string GraphTask::InfoText() const {
    const TypeInfo* type = TypeRegistry::Find(typeid(*this));
    return type != nullptr ? type->name : std::string("Task");
}

GraphBlackboard* GraphTask::blackboard() const { return graph_ != nullptr ? graph_->blackboard() : nullptr; }
GraphOwner* GraphTask::owner() const { return graph_ != nullptr ? graph_->owner() : nullptr; }

void GraphTask::ReportFault(const char* entry, const std::exception& fault) const {
    Debug::LogError(std::string("Task aborted in the ") + entry + " of " + InfoText() + ": " + fault.what());
}

TaskStatus ActionTask::Execute() {
    status_ = TaskStatus::Running;
    try {
        if (!initialized_) {
            initialized_ = true;
            OnInit();
        }
        OnExecute();
    } catch (const std::exception& fault) {
        ReportFault("execute", fault);
        status_ = TaskStatus::Failure;
    }
    return status_;
}

TaskStatus ActionTask::Update() {
    if (status_ != TaskStatus::Running) return status_;
    try {
        OnUpdate();
    } catch (const std::exception& fault) {
        ReportFault("update", fault);
        status_ = TaskStatus::Failure;
    }
    return status_;
}

void ActionTask::Stop() {
    if (status_ != TaskStatus::Running) return;
    status_ = TaskStatus::Idle;
    try {
        OnStop();
    } catch (const std::exception& fault) {
        ReportFault("stop", fault);
    }
}

void ActionTask::Pause() {
    if (status_ != TaskStatus::Running) return;
    try {
        OnPause();
    } catch (const std::exception& fault) {
        ReportFault("pause", fault);
    }
}

void ActionTask::EndAction(bool success) {
    if (status_ != TaskStatus::Running) return;
    status_ = success ? TaskStatus::Success : TaskStatus::Failure;
}

void ConditionTask::Enable() {
    if (enabled_) return;
    enabled_ = true;
    try {
        OnEnable();
    } catch (const std::exception& fault) {
        ReportFault("enable", fault);
    }
}

void ConditionTask::Disable() {
    if (!enabled_) return;
    enabled_ = false;
    try {
        OnDisable();
    } catch (const std::exception& fault) {
        ReportFault("disable", fault);
    }
}

bool ConditionTask::Check() {
    if (!enabled_) return false;
    try {
        return OnCheck();
    } catch (const std::exception& fault) {
        ReportFault("check", fault);
        return false;
    }
}

} // namespace engine
