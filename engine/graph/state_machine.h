#pragma once
// A minimal state machine of action states:
//
//   {"stateMachine": {"start": "Idle",
//       "states": [{"name": "Idle", "actions": [{"class": "Wave"}]}, {"name": "Run"}],
//       "transitions": [{"from": "Idle", "to": "Run", "condition": {"class": "IsReady"}}]}}
//
// Entering a state executes its actions and enables the conditions of its
// transitions; each frame the running actions update and the conditions
// are checked in file order; the first that passes leaves the state (its
// running actions stop, its conditions are disabled) and enters the
// target. A transition without a condition passes once the state's actions
// have all ended. A transition "to" "" finishes the graph with success.

#include <memory>
#include <string>
#include <vector>

#include "engine/graph/graph_task.h"
#include "engine/graph/task_host.h"

namespace engine {

class StateMachine : public TaskHost {
public:
    StateMachine(const nlohmann::json& data, Graph& graph);
    ~StateMachine() override;

    void Start() override;
    void Stop() override;
    void Pause() override;
    bool Update(bool& succeeded) override;

    // The active state's name; empty when none is active.
    const std::string& CurrentState() const;

private:
    struct Transition {
        size_t target = 0; // states_.size(): finish
        ConditionTask* condition = nullptr;
    };
    struct State {
        std::string name;
        std::vector<ActionTask*> actions;
        std::vector<Transition> transitions;
    };
    void Enter(size_t state);
    void Leave();
    bool ActionsEnded(const State& state) const;
    size_t IndexOf(const std::string& name) const;

    std::vector<State> states_;
    size_t start_ = 0;
    size_t current_ = 0;
    bool active_ = false;
};

} // namespace engine
