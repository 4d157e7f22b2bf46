/*
 * Declares state machines that differ in where a state's condition comes from: a pair of shared
 * bools, flags set through event signals, or a list of bool fields. The first keeps its three
 * states in one struct and decides through virtual methods; the other two hold a list of condition
 * and state pairs plus a separate empty state. The lists and structs are handed out by mutable
 * reference, so set-up code edits the machine's own data in place.
 */
#pragma once
// Three small machine components of the game-mode family, each evaluating
// on its per-frame countdown:
//
//   GameModeRunningBranchStateMachine  initial / running / ending by the
//                                      game mode's running and ending bools
//   EventSignalFSM                     enters the state paired with the last
//                                      raised event (pairs tried in order)
//   MultipleBooleanFSM                 enters the first state whose bool is true
//
// None goes back to its empty state; a pending request for the state that
// is already current is used up without a change.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/containers/ordered_map.h"
#include "engine/core/objects/serialization_callbacks.h"
#include "framework/actors/core/machines/state_machine_component.h"
#include "framework/fields/states/state_field.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

struct GameModeRunningBranchStateInfo {
    engine::InterfaceRef<IActorState> InitialState;
    engine::InterfaceRef<IActorState> RunningState;
    engine::InterfaceRef<IActorState> EndingState;

    static void Describe(engine::TypeBuilder<GameModeRunningBranchStateInfo>& t);
};

class GameModeRunningBranchStateMachine : public StateMachineComponent, public engine::ISerializationCallbackReceiver {
public:
    void Initialize(IScriptableObjectPool* pool) override;
    void OnBeforeSerialize() override;
    void OnAfterDeserialize() override;

    void SetKeys(boolCVK* running, boolCVK* ending);
    GameModeRunningBranchStateInfo& StateInfo() { return stateInfo_; }

    static void Describe(engine::TypeBuilder<GameModeRunningBranchStateMachine>& t);

protected:
    void OnVariableBlackboardReceivedAtEnter() override;
    virtual void OnTransition(IMainBehaviour* main, IActorState* from, IActorState* to);
    // The four decisions share one signature, so AddBranch can take any of them as a member
    // pointer. Calling a virtual method through such a pointer still reaches a subclass's
    // override. There is no decision that leads back to the initial state.
    virtual bool InitialToRunning();
    virtual bool InitialToEnding();
    virtual bool RunningToEnding();
    virtual bool EndingToRunning();

private:
    // A variable that was not found counts as false: the pointer is tested first, so Value() is
    // not called on null.
    static bool IsTrue(const std::shared_ptr<IVariable<bool>>& variable) { return variable && variable->Value(); }
    void AddBranch(IActorState* from, IActorState* to, bool (GameModeRunningBranchStateMachine::*decide)());

    engine::Ref<boolCVK> isGameModeRunningCVK_;
    std::shared_ptr<IVariable<bool>> isGameModeRunning_;
    engine::Ref<boolCVK> isGameModeEndingCVK_;
    std::shared_ptr<IVariable<bool>> isGameModeEnding_;
    GameModeRunningBranchStateInfo stateInfo_;
    std::string serializedJsonStateInfo_;
    std::vector<engine::Ref<engine::Object>> serializedObjectStateInfo_;
};

struct SignalStateField {
    engine::Ref<EventSignalContainer<>> EventSignal;
    // The namespace prefix is needed because the member has the same name as its type.
    kestrun::StateField StateField;

    static void Describe(engine::TypeBuilder<SignalStateField>& t);
};

class EventSignalFSM : public StateMachineComponent {
public:
    void Initialize(IScriptableObjectPool* pool) override;
    void SetStateCalculationTrue(EventSignalContainer<>* signal);
    bool ShouldBeInState(IActorState* state);

    StateField& EmptyState() { return emptyState_; }
    // Adding entries can move the vector's storage, so do not hold a reference to one entry across
    // an insertion.
    std::vector<SignalStateField>& SignalStateFields() { return signalStateFields_; }

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<EventSignalFSM>& t);

protected:
    void OnInitializeWithData(ActorStateMachineData* data) override;

private:
    StateField emptyState_;
    std::vector<SignalStateField> signalStateFields_;
    // Keyed by the state's address, so two pairs that name the same state share one flag. With A
    // and B both paired with S, there is a single entry for S.
    engine::OrderedMap<IActorState*, bool> stateFieldCalculations_;
    // Looks up a state by the signal's address; two signal assets are different keys even if their
    // contents match.
    engine::OrderedMap<EventSignalContainer<>*, IActorState*> signalStateFieldDictionary_;
    // The subscriptions made, removed when the component is destroyed.
    std::vector<std::pair<engine::Ref<EventSignalContainer<>>, Action<>>> subscriptions_;
};

struct BooleanStateField {
    VarField<boolCVK, bool> BoolVariable;
    kestrun::StateField StateField;

    static void Describe(engine::TypeBuilder<BooleanStateField>& t);
};

class MultipleBooleanFSM : public StateMachineComponent {
public:
    void Initialize(IScriptableObjectPool* pool) override;

    StateField& EmptyState() { return emptyState_; }
    std::vector<BooleanStateField>& BoolStateFields() { return boolStateFields_; }

    static void Describe(engine::TypeBuilder<MultipleBooleanFSM>& t);

protected:
    void OnInitializeWithData(ActorStateMachineData* data) override;
    void OnGetVariablesFromAny() override;

private:
    // An index stays usable when the vector reallocates, where a reference to the pair would
    // dangle.
    bool PairHolds(size_t index) const;

    StateField emptyState_;
    // Order is priority: with the bools false, true, true the second pair's state is chosen.
    std::vector<BooleanStateField> boolStateFields_;
};

} // namespace kestrun
