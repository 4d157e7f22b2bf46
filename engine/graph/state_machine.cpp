/*
 * Builds a state machine from JSON and runs it one state at a time. The constructor reads all
 * states before the transitions, because transitions store their target as an index into states_.
 * Start enters the start state, and Update steps its actions and follows at most one transition
 * per call, always through Leave and then Enter. The value states_.size() has two uses: IndexOf
 * returns it for an unknown name, and a transition holds it as the target that finishes the graph.
 */
#include "engine/graph/state_machine.h"

#include <nlohmann/json.hpp>

#include "engine/content/content_error.h"
#include "engine/graph/graph.h"
#include "engine/graph/graph_asset.h"
#include "engine/graph/graph_record.h"

namespace engine {
StateMachine::StateMachine(const nlohmann::json& data, Graph& graph) {
    const std::string& file = graph.asset().path();
    const auto& states = GraphArray(data, "states", file, "stateMachine");
    for (size_t i = 0; i < states.size(); ++i) {
        const std::string at = "stateMachine.states[" + std::to_string(i) + "]";
        bool ok = true;
        State state{GraphText(states[i], "name", file, at, ok), {}, {}};
        // A state without a usable name is dropped, so later states get lower indices than in the
        // file. Transitions are unaffected, as they look states up by name.
        if (!ok) continue;
        const auto& actions = GraphArray(states[i], "actions", file, at);
        for (size_t a = 0; a < actions.size(); ++a) {
            const std::string where = "stateMachine.states[" + std::to_string(i) + "].actions[" + std::to_string(a) + "]";
            GraphTask* task = MakeTask(actions[a], graph, where);
            // The cast is null both for a task that could not be made, which MakeTask has logged,
            // and for one of the wrong kind; only the latter is logged here.
            if (auto* action = dynamic_cast<ActionTask*>(task)) state.actions.push_back(action);
            else if (task != nullptr) LogContentError(graph.asset().path(), where, "not an action task");
        }
        states_.push_back(std::move(state));
    }
    const auto& transitions = GraphArray(data, "transitions", file, "stateMachine");
    for (size_t i = 0; i < transitions.size(); ++i) {
        const std::string where = "stateMachine.transitions[" + std::to_string(i) + "]";
        bool ok = true;
        const size_t from = IndexOf(GraphText(transitions[i], "from", file, where, ok));
        const std::string to = GraphText(transitions[i], "to", file, where, ok);
        if (!ok) continue;
        // With states Idle and Run, "Run" gives 1 and "" gives 2, which means finish. An unknown
        // "Walk" also gives 2, so the check below must look at the text as well as the index.
        const size_t target = to.empty() ? states_.size() : IndexOf(to);
        if (from == states_.size() || (!to.empty() && target == states_.size())) {
            LogContentError(graph.asset().path(), where, "names a state the machine does not have");
            continue;
        }
        Transition transition{target, nullptr};
        if (auto condition = transitions[i].find("condition"); condition != transitions[i].end()) {
            transition.condition = dynamic_cast<ConditionTask*>(MakeTask(*condition, graph, where + ".condition"));
            // The transition is dropped rather than kept with a null condition, because null means
            // "pass once the actions have ended".
            if (transition.condition == nullptr) continue; // logged, or not a condition: never passes
        }
        states_[from].transitions.push_back(transition);
    }
    bool ok = true;
    const std::string start = GraphText(data, "start", file, "stateMachine", ok);
    // Without a start name the first state kept is used. An unknown name leaves start_ at
    // states_.size(), and Start then enters nothing.
    start_ = start.empty() ? 0 : IndexOf(start);
    if (start_ == states_.size() && !states_.empty())
        LogContentError(graph.asset().path(), "stateMachine.start", "no state named '" + start + "'");
}

StateMachine::~StateMachine() = default;

size_t StateMachine::IndexOf(const std::string& name) const {
    // With duplicate names the first state wins, and the later one cannot be reached by name.
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return i;
    return states_.size();
}

const std::string& StateMachine::CurrentState() const {
    // Static, so that a reference to it can be returned while no state is active.
    static const std::string none;
    return active_ ? states_[current_].name : none;
}

void StateMachine::Enter(size_t state) {
    // Set before any task runs, so an action that asks for the current state sees the new one.
    // Conditions are enabled before the actions execute, so they are ready for whatever an action
    // triggers at once.
    current_ = state;
    active_ = true;
    for (Transition& transition : states_[state].transitions)
        if (transition.condition != nullptr) transition.condition->Enable();
    for (ActionTask* action : states_[state].actions) action->Execute();
}

void StateMachine::Leave() {
    if (!active_) return;
    // Cleared first, so a nested Stop from one of the tasks returns at the guard above instead of
    // stopping everything twice.
    active_ = false;
    for (ActionTask* action : states_[current_].actions) action->Stop();
    for (Transition& transition : states_[current_].transitions)
        if (transition.condition != nullptr) transition.condition->Disable();
}

bool StateMachine::ActionsEnded(const State& state) const {
    for (const ActionTask* action : state.actions)
        if (action->IsRunning()) return false;
    // Also true for a state without actions, whose unconditional transition therefore passes on
    // its first Update.
    return true;
}

void StateMachine::Start() {
    if (start_ < states_.size()) Enter(start_);
}

void StateMachine::Stop() { Leave(); }

void StateMachine::Pause() {
    if (!active_) return;
    for (ActionTask* action : states_[current_].actions) action->Pause();
}

bool StateMachine::Update(bool& succeeded) {
    if (!active_) return false;
    State& state = states_[current_];
    // Actions update before the transitions are checked, so an action that ends in this frame can
    // let an unconditional transition pass in the same frame.
    for (ActionTask* action : state.actions) action->Update();
    for (const Transition& transition : state.transitions) {
        const bool passes = transition.condition != nullptr ? transition.condition->Check() : ActionsEnded(state);
        if (!passes) continue;
        // Must come before Enter, since it stops the tasks of current_, which Enter overwrites.
        Leave();
        if (transition.target == states_.size()) {
            succeeded = true;
            return true;
        }
        Enter(transition.target);
        // The new state's actions get their first Update on the next call, so a cycle of passing
        // transitions cannot loop within one frame.
        return false;
    }
    return false;
}

} // namespace engine
