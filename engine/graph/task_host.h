#pragma once
// What runs the tasks of a behaviour tree or state machine graph. The
// graph builds it from its file, starts, steps and stops it with itself.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/types/type_info.h"

namespace engine {

class Graph;
class GraphTask;

// A task made from its record ({"class": ..., "fields": {...}}).
struct MadeTask {
    std::shared_ptr<void> object;
    const TypeInfo* type = nullptr;
    GraphTask* task = nullptr;
};

class TaskHost {
public:
    virtual ~TaskHost() = default;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual void Pause() {}
    // One frame; true when the host finished, with its result.
    virtual bool Update(bool& succeeded) = 0;
    const std::vector<MadeTask>& tasks() const { return tasks_; }

protected:
    // Null (logged against the graph's file) for an unknown class or a
    // class that is not a task.
    GraphTask* MakeTask(const nlohmann::json& record, Graph& graph, const std::string& where);

private:
    std::vector<MadeTask> tasks_;
};

} // namespace engine
