#pragma once
// The tasks behaviour trees and state machines run.
//
// An action task runs once per activation and ends itself with success or
// failure, inside OnExecute or in a later frame's OnUpdate:
//
//   class Wait : public ActionTask {
//       void OnExecute() override { left_ = 3; }
//       void OnUpdate() override { if (--left_ == 0) EndAction(true); }
//   };
//
// A condition task is enabled while its owning element is active and
// checked by its host while enabled.

#include <cstdint>
#include <exception>
#include <string>

#include "engine/core/boxed.h"
#include "engine/core/type_builder.h"

namespace engine {

class Graph;
class GraphBlackboard;
class GraphOwner;

class GraphTask {
public:
    virtual ~GraphTask() = default;
    GraphTask(const GraphTask&) = delete;
    GraphTask& operator=(const GraphTask&) = delete;

    virtual std::string InfoText() const;

    Graph* graph() const { return graph_; }
    void SetGraph(Graph* graph) { graph_ = graph; }
    GraphBlackboard* blackboard() const;
    // The owner of this task's graph, or null.
    GraphOwner* owner() const;

    static void Describe(TypeBuilder<GraphTask>& t) { (void)t; }

protected:
    GraphTask() = default;
    // Runs one task call as an entry point: a fault inside is logged once,
    // naming the task, and answers false.
    template <class Body>
    bool Guarded(const char* entry, Body&& body) {
        try {
            body();
            return true;
        } catch (const std::exception& fault) {
            ReportFault(entry, fault);
            return false;
        }
    }
    void ReportFault(const char* entry, const std::exception& fault) const;

private:
    Graph* graph_ = nullptr;
};

enum class TaskStatus : uint8_t { Idle, Running, Success, Failure };

class ActionTask : public GraphTask {
public:
    // Host calls. Execute initialises the task on its first run, then runs
    // OnExecute; it answers Running unless the task ended inside.
    TaskStatus Execute();
    TaskStatus Update();
    // Stops a running task (OnStop); an idle or ended task is left alone.
    void Stop();
    void Pause();

    // Ends the running task; a task that is not running ignores it.
    void EndAction(bool success);
    TaskStatus status() const { return status_; }
    bool IsRunning() const { return status_ == TaskStatus::Running; }

    static void Describe(TypeBuilder<ActionTask>& t) { t.Base<GraphTask>(); }

protected:
    virtual void OnInit() {}
    virtual void OnExecute() {}
    virtual void OnUpdate() {}
    virtual void OnStop() {}
    virtual void OnPause() {}

private:
    TaskStatus status_ = TaskStatus::Idle;
    bool initialized_ = false;
};

class ConditionTask : public GraphTask {
public:
    void Enable();
    void Disable();
    // False while disabled; a fault inside is logged and answers false.
    bool Check();
    bool IsEnabled() const { return enabled_; }

    static void Describe(TypeBuilder<ConditionTask>& t) { t.Base<GraphTask>(); }

protected:
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual bool OnCheck() { return true; }

private:
    bool enabled_ = false;
};

} // namespace engine
