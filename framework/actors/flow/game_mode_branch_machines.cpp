/*
 * Holds three state machines whose moves are decided by predicates added in Initialize. The branch
 * machine moves among three fixed states by two blackboard bools. EventSignalFSM turns each raised
 * signal into a pending flag that its predicate uses up, while MultipleBooleanFSM reads its bools
 * directly and uses up nothing. Both of these begin in an empty state and add their transitions
 * with no from state. The bools are looked up when the machine receives its blackboard or
 * variables, not in Initialize.
 */
#include "framework/actors/flow/game_mode_branch_machines.h"

#include "engine/core/diagnostics/debug.h"
#include "framework/foundation/serialization/k_serialization.h"

namespace kestrun {

// --- GameModeRunningBranchStateMachine

using Branch = GameModeRunningBranchStateMachine;

// Describes the three states as one value, which the serialization callbacks write and read as a
// whole.
void GameModeRunningBranchStateInfo::Describe(engine::TypeBuilder<GameModeRunningBranchStateInfo>& t) {
    t.ValueType()
        .Field<&GameModeRunningBranchStateInfo::InitialState>("InitialState")
        .Field<&GameModeRunningBranchStateInfo::RunningState>("RunningState")
        .Field<&GameModeRunningBranchStateInfo::EndingState>("EndingState");
}

void Branch::Initialize(IScriptableObjectPool* pool) {
    // The pointers are taken once and kept by the transitions, so a later change to stateInfo_
    // does not reach branches already added.
    IActorState* initial = stateInfo_.InitialState.get();
    IActorState* running = stateInfo_.RunningState.get();
    IActorState* ending = stateInfo_.EndingState.get();
    for (IActorState* state : {initial, running, ending}) TryInitializeIfInitializedSubState(state, pool);
    // Initial can go to either state, running and ending can go to each other, and nothing leads
    // back to initial. Each predicate tests the bool of its target: in ending, a true running bool
    // leads back to running.
    AddBranch(initial, running, &Branch::InitialToRunning);
    AddBranch(initial, ending, &Branch::InitialToEnding);
    AddBranch(running, ending, &Branch::RunningToEnding);
    AddBranch(ending, running, &Branch::EndingToRunning);
    StateMachineComponent::Initialize(pool);
}

// The predicate and callback are bound to this machine, and the branches differ only in their two
// ends and their predicate.
void Branch::AddBranch(IActorState* from, IActorState* to, bool (Branch::*decide)()) {
    CallbackTransitionInfo info;
    info.Callback = TransitionPredicate(this, decide);
    info.TransitionCallback = TransitionCallbackAction(this, &Branch::OnTransition);
    info.fromState = from;
    info.toState = to;
    info.disallowReenter = true;
    Runnable().AddCallbackTransition(info);
}

void Branch::OnVariableBlackboardReceivedAtEnter() {
    IVariableBlackboard* blackboard = MainBlackboard();
    // The && binds before the ?:, so Get is reached only with both a blackboard and a key.
    // Otherwise null is assigned, which also drops a variable left from an earlier enter.
    isGameModeEnding_ = blackboard != nullptr && isGameModeEndingCVK_ ? blackboard->Get(*isGameModeEndingCVK_, false)
                                                                      : nullptr;
    isGameModeRunning_ = blackboard != nullptr && isGameModeRunningCVK_
                             ? blackboard->Get(*isGameModeRunningCVK_, false)
                             : nullptr;
}

// Taking a branch needs no extra work; this supplies the callback that the transition record
// carries, and the casts mark the parameters as unused.
void Branch::OnTransition(IMainBehaviour* main, IActorState* from, IActorState* to) {
    (void)main;
    (void)from;
    (void)to;
}

// The variable is null when its key or the blackboard was missing at enter, so IsTrue has to
// accept null in all four predicates.
bool Branch::InitialToRunning() { return IsTrue(isGameModeRunning_); }
bool Branch::InitialToEnding() { return IsTrue(isGameModeEnding_); }
bool Branch::RunningToEnding() { return IsTrue(isGameModeEnding_); }
bool Branch::EndingToRunning() { return IsTrue(isGameModeRunning_); }

// The states are not described as a field of their own; they are stored through the object and
// JSON members, which Describe does list. Both callbacks must pass the same pair.
void Branch::OnBeforeSerialize() {
    KSerialization::SerializeWithReferences(stateInfo_, serializedObjectStateInfo_, serializedJsonStateInfo_);
}

void Branch::OnAfterDeserialize() {
    // Empty JSON means there is nothing to restore, so stateInfo_ keeps what it holds.
    if (serializedJsonStateInfo_.empty()) return;
    KSerialization::DeserializeWithReferences(stateInfo_, serializedObjectStateInfo_, serializedJsonStateInfo_);
}

// The keys are read at enter, so a change made while the machine is entered waits for the next
// enter.
void Branch::SetKeys(boolCVK* running, boolCVK* ending) {
    isGameModeRunningCVK_ = running;
    isGameModeEndingCVK_ = ending;
}

void Branch::Describe(engine::TypeBuilder<Branch>& t) {
    using engine::FieldAccess;
    t.Base<StateMachineComponent>()
        .Field<&Branch::isGameModeRunningCVK_>("_isGameModeRunningCVK", FieldAccess::Private)
        .Field<&Branch::isGameModeEndingCVK_>("_isGameModeEndingCVK", FieldAccess::Private)
        .Field<&Branch::serializedJsonStateInfo_>("_serializedJson_stateInfo", FieldAccess::Private)
        .Field<&Branch::serializedObjectStateInfo_>("_serializedObject_stateInfo", FieldAccess::Private);
}

// --- EventSignalFSM

void SignalStateField::Describe(engine::TypeBuilder<SignalStateField>& t) {
    t.ValueType().Field<&SignalStateField::EventSignal>("EventSignal").Field<&SignalStateField::StateField>(
        "StateField");
}

void EventSignalFSM::OnInitializeWithData(ActorStateMachineData* data) {
    data->Bindings.clear();
    data->InitialState = emptyState_.State();
    for (SignalStateField& pair : signalStateFields_) {
        IActorState* state = pair.StateField.State();
        // The pending flag belongs to the state, not the signal, so pairs that share a state share
        // one flag. It is inserted before the signal test: a state without a signal gets a flag
        // that nothing sets, and its transition does not fire.
        if (!stateFieldCalculations_.Contains(state)) stateFieldCalculations_.Insert(state, false);
        EventSignalContainer<>* signal = pair.EventSignal.get();
        if (signal == nullptr) continue;
        signalStateFieldDictionary_.Insert(signal, state);
        Action<> action([this, signal] { SetStateCalculationTrue(signal); });
        signal->Register(action);
        // The action is kept because it wraps a lambda, which cannot be rebuilt later to match for
        // Unregister as a method Action can.
        subscriptions_.emplace_back(signal, action);
    }
}

void EventSignalFSM::Initialize(IScriptableObjectPool* pool) {
    StateMachineComponent::Initialize(pool);
    emptyState_.InitializeIfNeedsInitialize(pool);
    for (SignalStateField& pair : signalStateFields_) {
        pair.StateField.InitializeIfNeedsInitialize(pool);
        IActorState* state = pair.StateField.State();
        // Captures the state pointer by value, not the loop's reference, so the predicate does not
        // depend on the pair afterwards.
        Runnable().AddCallbackTransition(nullptr, state, TransitionPredicate([this, state] { return ShouldBeInState(state); }),
                                         {}, true);
    }
}

// Only marks the state as wanted. The move itself waits until the machine next evaluates its
// transitions, so a signal may be raised at a time when none are being evaluated.
void EventSignalFSM::SetStateCalculationTrue(EventSignalContainer<>* signal) {
    IActorState** state = signalStateFieldDictionary_.Find(signal);
    if (state == nullptr) return;
    if (bool* pending = stateFieldCalculations_.Find(*state)) *pending = true;
}

// Asking uses up the flag, so this is not a plain query: an extra call would swallow the signal.
// Three raises before one evaluation set the same flag, so the first call returns true and the
// next returns false.
bool EventSignalFSM::ShouldBeInState(IActorState* state) {
    bool* pending = stateFieldCalculations_.Find(state);
    if (pending == nullptr || !*pending) return false;
    *pending = false;
    return true;
}

// The event assets outlive the component: nothing may call into it after.
void EventSignalFSM::OnDestroy(bool applicationQuitting) {
    StateMachineComponent::OnDestroy(applicationQuitting);
    // The registered lambdas hold this machine's pointer, so each must come off its signal; a
    // reference that no longer yields a signal is passed over.
    for (auto& [signal, action] : subscriptions_)
        if (EventSignalContainer<>* live = signal.get()) live->Unregister(action);
    subscriptions_.clear();
}

void EventSignalFSM::Describe(engine::TypeBuilder<EventSignalFSM>& t) {
    using engine::FieldAccess;
    // The flags, the signal map and the subscriptions are left out, as OnInitializeWithData builds
    // them from the described pairs.
    t.Base<StateMachineComponent>()
        .Field<&EventSignalFSM::emptyState_>("emptyState", FieldAccess::Private)
        .Field<&EventSignalFSM::signalStateFields_>("signalStateFields", FieldAccess::Private);
}

// --- MultipleBooleanFSM

void BooleanStateField::Describe(engine::TypeBuilder<BooleanStateField>& t) {
    t.ValueType().Field<&BooleanStateField::BoolVariable>("BoolVariable").Field<&BooleanStateField::StateField>(
        "StateField");
}

void MultipleBooleanFSM::OnInitializeWithData(ActorStateMachineData* data) {
    data->Bindings.clear();
    // The machine rests in the empty state until one of the bools holds.
    data->InitialState = emptyState_.State();
    engine::Debug::Log("Initialize with data", this);
}

void MultipleBooleanFSM::Initialize(IScriptableObjectPool* pool) {
    StateMachineComponent::Initialize(pool);
    emptyState_.InitializeIfNeedsInitialize(pool);
    for (size_t i = 0; i < boolStateFields_.size(); ++i) {
        StateField& field = boolStateFields_[i].StateField;
        field.InitializeIfNeedsInitialize(pool);
        // Captures the index, not a reference, so the pair is looked up at each evaluation. The
        // target state is fixed here, so reordering the pairs later would match a bool to another
        // pair's state.
        Runnable().AddCallbackTransition(nullptr, field.State(), TransitionPredicate([this, i] { return PairHolds(i); }),
                                         {}, true);
    }
    engine::Debug::Log("Initialize", this);
}

// Holds for as long as the bool is true, unlike ShouldBeInState, which answers once for each mark.
// A variable that has not been looked up counts as false.
bool MultipleBooleanFSM::PairHolds(size_t index) const {
    const auto& variable = boolStateFields_[index].BoolVariable.Variable();
    return variable != nullptr && variable->Value();
}

void MultipleBooleanFSM::OnGetVariablesFromAny() {
    StateMachineComponent::OnGetVariablesFromAny();
    for (BooleanStateField& pair : boolStateFields_) {
        // Looks up the bool that PairHolds reads; the log line below must follow it to show the
        // value found.
        pair.BoolVariable.Get(MainBlackboard());
        engine::Debug::Log(std::string("Variable : ") + (pair.BoolVariable.Value() ? "True" : "False"), this);
    }
}

void MultipleBooleanFSM::Describe(engine::TypeBuilder<MultipleBooleanFSM>& t) {
    using engine::FieldAccess;
    t.Base<StateMachineComponent>()
        .Field<&MultipleBooleanFSM::emptyState_>("emptyState", FieldAccess::Private)
        .Field<&MultipleBooleanFSM::boolStateFields_>("boolStateFields", FieldAccess::Private);
}

} // namespace kestrun
