#pragma once
// The tasks behaviour trees and state machines run.
//
// An action task runs once per activation and ends itself with success or
// failure, inside OnExecute or in a later frame's OnUpdate (ending twice is
// harmless):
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
#include <functional>
#include <string>

#include "engine/core/types/boxed.h"
#include "engine/core/types/type_builder.h"

namespace engine {

class Graph;
class GraphBlackboard;
class GraphOwner;
class Transform;
struct RoutineHandle;
enum class RoutineStep : uint8_t;

class GraphTask {
public:
    virtual ~GraphTask() = default;
    GraphTask(const GraphTask&) = delete;
    GraphTask& operator=(const GraphTask&) = delete;

    virtual std::string InfoText() const;

    Graph* graph() const { return graph_; }
    void SetGraph(Graph* graph) { graph_ = graph; }
    GraphBlackboard* blackboard() const;
    // The owner of this task's graph, or null, and its object's transform.
    GraphOwner* owner() const;
    Transform* transform() const;

    // A frame-stepped routine on the graph owner: the first step runs now;
    // it ends when a step answers Done, when stopped, or with the owner. A
    // fault in a step is logged once and ends it. An empty handle without
    // an owner.
    RoutineHandle StartRoutine(std::function<RoutineStep()> step);
    void StopRoutine(RoutineHandle handle);

    static void Describe(TypeBuilder<GraphTask>& t) { (void)t; }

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

protected:
    GraphTask() = default;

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
    // Runs before the first execute; an error text fails the task (logged)
    // without executing it, and the next activation tries again.
    virtual std::string OnInit() { return {}; }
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
