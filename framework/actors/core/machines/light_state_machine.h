#pragma once
// A small state machine for state logic written in code. States are named
// by an identifier; each update the current state, then the any-state
// switches in order, propose the next identifier; the stay identifier
// means no change. One change at most per update, no chains.
//
//   LightStateMachine<int> machine(kStay, &idle, {&hitSwitch}, {&idle, &run});
//   machine.Start();
//   machine.Update();   // per frame

#include <concepts>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "framework/foundation/events/action.h"

namespace kestrun {

// The logged text of an identifier; non-template so the machines stay thin.
void LogUnrecognizedLightState(const std::string& idText, const std::type_info& stateType);

template <class TUID>
std::string LightIdText(const TUID& id) {
    if constexpr (std::is_convertible_v<TUID, std::string>)
        return std::string(id);
    else if constexpr (std::is_enum_v<TUID>)
        return std::to_string(static_cast<std::underlying_type_t<TUID>>(id));
    else if constexpr (std::is_arithmetic_v<TUID>)
        return std::to_string(id);
    else
        return "?";
}

// LightState<TUID> is the state the machine knows; LightState<TUID, TOwner>
// adds the owner it was made with.
template <class TUID, class TOwner = void>
class LightState;

template <class TUID>
class LightState<TUID, void> {
public:
    explicit LightState(TUID uniqueID) : uniqueID_(std::move(uniqueID)) {}
    virtual ~LightState() = default;
    const TUID& UniqueID() const { return uniqueID_; }

    virtual void OnMachineStart() {}
    virtual void OnMachineStop() {}
    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnExit() {}
    virtual TUID EvaluateTransition() = 0;

private:
    TUID uniqueID_;
};

template <class TUID, class TOwner>
class LightState : public LightState<TUID, void> {
public:
    LightState(TUID uniqueID, TOwner owner) : LightState<TUID, void>(std::move(uniqueID)), owner_(owner) {}
    TOwner Owner() const { return owner_; }

private:
    TOwner owner_;
};

template <class TUID, class TOwner = void>
class LightAnyStateSwitch;

template <class TUID>
class LightAnyStateSwitch<TUID, void> {
public:
    virtual ~LightAnyStateSwitch() = default;
    virtual void OnMachineStart() {}
    virtual void OnMachineStop() {}
    virtual TUID EvaluateTransition() = 0;
};

template <class TUID, class TOwner>
class LightAnyStateSwitch : public LightAnyStateSwitch<TUID, void> {
public:
    explicit LightAnyStateSwitch(TOwner owner) : owner_(owner) {}
    TOwner Owner() const { return owner_; }

private:
    TOwner owner_;
};

template <class TUID>
class LightStateMachine {
public:
    using StateT = LightState<TUID>;
    using SwitchT = LightAnyStateSwitch<TUID>;

    LightStateMachine(TUID stayID, StateT* startingState, std::vector<SwitchT*> anyStateSwitches,
                      std::vector<StateT*> states)
        : stayID_(std::move(stayID)), startingState_(startingState) {
        for (StateT* state : states) Store(state);
        Store(startingState);
        anySwitches_ = std::move(anyStateSwitches);
    }

    void Start() {
        if (isRunning_) Stop();
        for (StateT* state : order_) state->OnMachineStart();
        for (SwitchT* anySwitch : anySwitches_) anySwitch->OnMachineStart();
        currentState_ = startingState_;
        currentState_->OnEnter();
        isRunning_ = true;
    }

    // The current state is not exited: it stays current.
    void Stop() {
        if (!isRunning_) return;
        for (StateT* state : order_) state->OnMachineStop();
        for (SwitchT* anySwitch : anySwitches_) anySwitch->OnMachineStop();
        isRunning_ = false;
    }

    void Update() {
        if (!isRunning_) Start();
        if (currentState_ == nullptr) {
            currentState_ = startingState_;
            currentState_->OnEnter();
        }
        currentState_->OnUpdate();
        TUID proposal = currentState_->EvaluateTransition();
        for (SwitchT* anySwitch : anySwitches_) {
            TUID switched = anySwitch->EvaluateTransition();
            if (!(switched == stayID_)) {
                proposal = std::move(switched);
                break;
            }
        }
        if (proposal == stayID_) return;
        auto next = lightStates_.find(proposal);
        if (next == lightStates_.end()) {
            LogUnrecognizedLightState(LightIdText(proposal), typeid(*currentState_));
            return;
        }
        TUID previous = currentState_->UniqueID();
        currentState_->OnExit();
        currentState_ = next->second;
        currentState_->OnEnter();
        if (onStateChanged) onStateChanged(previous, currentState_->UniqueID());
    }

    const TUID& CurrentStateID() const { return currentState_->UniqueID(); }
    bool IsRunning() const { return isRunning_; }
    void SetOnStateChanged(Action<TUID, TUID> action) { onStateChanged = std::move(action); }

    Action<TUID, TUID> onStateChanged;

private:
    void Store(StateT* state) {
        if (state == nullptr || lightStates_.contains(state->UniqueID())) return;
        lightStates_.emplace(state->UniqueID(), state);
        order_.push_back(state);
    }

    std::unordered_map<TUID, StateT*> lightStates_;
    std::vector<StateT*> order_; // the order the states were stored in
    std::vector<SwitchT*> anySwitches_;
    TUID stayID_;
    StateT* startingState_ = nullptr;
    StateT* currentState_ = nullptr;
    bool isRunning_ = false;
};

} // namespace kestrun
