/*
 * Runs one current state at a time for an owner. States add themselves to the machine as they are
 * built, and transitions are kept in lists keyed by the state they leave. Updates and entry
 * requests do nothing until both Initialize and Start have run. Update runs the current state and
 * then looks for a transition to take; it and EnterState both end in ChangeTo. The machine holds
 * plain pointers and deletes nothing, so states and transitions must outlive its use of them.
 */
#pragma once
// A state machine over named states owned by an object of type T, with
// predicate transitions evaluated once per update (one change at most).
//
//   StateMachine<Door> machine(&door);
//   State<Door> closed(&machine, "Closed"), open(&machine, "Open");   // register themselves
//   Transition<Door> opening(&closed, &open, [](StateMachine<Door>* m) { return m->Owner()->Pushed(); });
//   machine.AddTransition(&opening);
//   machine.Initialize();
//   machine.Start(&closed);
//   machine.Update();   // per frame

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace kestrun {

template <class T>
class StateMachine;

template <class T>
class State {
public:
    // The machine must already exist, since it is called at once and not tested for null. A
    // derived state is still under construction here, so an override of RegisterState can keep the
    // pointer but not rely on the derived part.
    State(StateMachine<T>* machine, std::string name) : machine_(machine), name_(std::move(name)) {
        machine_->RegisterState(this);
    }
    virtual ~State() = default;
    StateMachine<T>* Machine() const { return machine_; }
    const std::string& Name() const { return name_; }
    std::string info;

    virtual void OnInitializeStateMachine() {}
    virtual void OnStartStateMachine() {}
    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnExit() {}

private:
    StateMachine<T>* machine_;
    std::string name_;
};

template <class T>
class Transition {
public:
    using Predicate = std::function<bool(StateMachine<T>*)>;

    Transition(State<T>* fromState, State<T>* toState, Predicate condition = {})
        : conditionPredicate_(std::move(condition)), fromState_(fromState), toState_(toState) {}
    State<T>* FromState() const { return fromState_; }
    State<T>* ToState() const { return toState_; }
    // An empty predicate counts as true: a transition made without a condition is taken when its
    // turn comes, and later ones in the same list are not reached.
    bool Evaluate(StateMachine<T>* machine) const { return !conditionPredicate_ || conditionPredicate_(machine); }

private:
    Predicate conditionPredicate_;
    State<T>* fromState_;
    State<T>* toState_;
};

template <class T>
class StateMachine {
public:
    explicit StateMachine(T owner) : owner_(owner) {}
    virtual ~StateMachine() = default;
    T Owner() const { return owner_; }
    State<T>* CurrentState() const { return currentState_; }
    State<T>* InitialState() const { return initialState_; }

    virtual void RegisterState(State<T>* state) { stateList_.push_back(state); }

    virtual void Initialize() {
        for (State<T>* state : stateList_) state->OnInitializeStateMachine();
        isInitialized_ = true;
    }

    // Does not check Initialize: an uninitialised machine ignores updates.
    virtual void Start(State<T>* startingState) {
        // Set before the hooks run, so they can already read CurrentState.
        currentState_ = initialState_ = startingState;
        for (State<T>* state : stateList_) state->OnStartStateMachine();
        currentState_->OnEnter();
        // Raised last, so during a first Start an EnterState called from the hooks above is
        // ignored.
        isStarted_ = true;
    }

    virtual void AddTransition(Transition<T>* transition) {
        transitionDictionary_[transition->FromState()].push_back(transition);
    }

    virtual void RemoveTransition(Transition<T>* transition) {
        auto list = transitionDictionary_.find(transition->FromState());
        if (list == transitionDictionary_.end()) return;
        // Erases every equal pointer, so a transition added twice goes in one call.
        std::erase(list->second, transition);
        if (list->second.empty()) transitionDictionary_.erase(list);
    }

    virtual void EnterState(State<T>* state) {
        if (!isStarted_ || !isInitialized_) return;
        if (std::find(stateList_.begin(), stateList_.end(), state) == stateList_.end()) return;
        // Asking for the state that is already current exits it and enters it again.
        ChangeTo(state);
    }

    // A state without transitions stays.
    virtual void Update() {
        if (!isStarted_ || !isInitialized_) return;
        currentState_->OnUpdate();
        // Looked up after OnUpdate: if that called EnterState, the new state's transitions are the
        // ones evaluated. Predicates must not add or remove transitions of this list while the
        // loop walks it.
        auto list = transitionDictionary_.find(currentState_);
        if (list == transitionDictionary_.end()) return;
        for (Transition<T>* transition : list->second) {
            if (!transition->Evaluate(this)) continue;
            selectedTransition_ = transition;
            break;
        }
        if (selectedTransition_ == nullptr) return;
        State<T>* next = selectedTransition_->ToState();
        // Left set, it would be taken again in a later update where no predicate holds.
        selectedTransition_ = nullptr;
        ChangeTo(next);
    }

private:
    void ChangeTo(State<T>* state) {
        currentState_->OnExit();
        currentState_ = state;
        currentState_->OnEnter();
    }

    T owner_;
    State<T>* currentState_ = nullptr;
    State<T>* initialState_ = nullptr;
    bool isInitialized_ = false;
    bool isStarted_ = false;
    Transition<T>* selectedTransition_ = nullptr;
    std::vector<State<T>*> stateList_;
    std::unordered_map<State<T>*, std::vector<Transition<T>*>> transitionDictionary_;
};

} // namespace kestrun
