/*
 * Drives a state machine from a scene component. Entering with a main enters the parallel states,
 * begins the machine and, unless it is manual, subscribes a per-frame step that counts down to the
 * next evaluation; exit undoes these in reverse order. Initialisation is separate and also reaches
 * the scene states that the bindings name.
 */
#include "framework/actors/core/state_machine_component.h"

#include "framework/actors/core/main_behaviour.h"
#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "framework/blackboards/variable_blackboard_owner.h"
#include "framework/foundation/services/static_updater.h"

namespace kestrun {

namespace {

// The scene states a machine's own bindings name (their states and finish
// targets) and its parallel states are initialized once, with the machine, as
// an actor initializes its running states. The initial state is the
// subclass's to initialize (code-wired machines initialize only their listed
// slots); state assets are left alone: each use takes a clone from the pool.
void InitializeOwnSubStates(StateMachineComponent& machine, IScriptableObjectPool* pool) {
    auto initialize = [&machine, pool](IActorState* state) {
        auto* component = dynamic_cast<MonoStateComponent*>(state);
        // The cast drops null entries and state assets. The machine itself is skipped because a
        // binding may name it and its own initialisation is already under way.
        if (component == nullptr || component == &machine) return;
        TryInitializeIfInitializedSubState(state, pool);
    };
    ActorStateMachineData& data = machine.Runnable().Data();
    for (ActorStateBinding& binding : data.Bindings) {
        initialize(binding.FromState.get());
        initialize(binding.ToState.get());
        initialize(binding.Transition.NextStateOnFinish.get());
    }
    for (const auto& parallel : machine.ParallelStates()) initialize(parallel.get());
}

} // namespace

void StateMachineComponent::Initialize(IScriptableObjectPool* pool) {
    if (_actorStateMachine.IsInitialized()) {
        engine::Debug::LogError("This " + name() + " is already initialized something is wrong!", this);
        return;
    }
    // Subscribed before the machine initialises, so the handler is in place if the event is raised
    // during that call.
    _actorStateMachine.onInitializeWithData.Subscribe(
        Action<ActorStateMachineData*>(this, &StateMachineComponent::OnInitializeWithData));
    _actorStateMachine.Initialize(pool);
    // Set ahead of the sub-states, so one that refers back to this machine finds the flag already
    // up.
    _isInitialized = true;
    InitializeOwnSubStates(*this, pool);
}

void StateMachineComponent::Evaluate() {
    OnBeforeEvaluate();
    IMainBehaviour* main = _currentActor.get();
    if (main != nullptr && main->CanDebug())
        engine::Debug::Log(MainName(main) + " Evaluates state machine " + ToString(), this);
    _actorStateMachine.EvaluateTransitions();
    OnAfterEvaluate();
}

void StateMachineComponent::OnGetVariablesFromAny() {
    IMainBehaviour* main = Main();
    _currentActor = main;
    auto* owner = dynamic_cast<IVariableBlackboardOwner*>(main);
    // A main that owns no blackboard clears the pointer left by an earlier main. The hook below
    // runs either way, so overrides have to expect null.
    _mainBlackboard = owner == nullptr ? nullptr : owner->VariableBlackboard();
    OnVariableBlackboardReceivedAtEnter();
}

// Passes the update to the states in use now, the current one and the parallel ones; an idle
// machine passes on nothing.
void StateMachineComponent::OnRecursiveDataUpdate(IMainBehaviour* main) {
    if (!IsRunning()) return;
    if (IActorState* current = _actorStateMachine.StateMachine().CurrentState()) current->UpdateDataRecursively(main);
    for (const auto& parallel : _parallelStates)
        if (MonoStateComponent* state = parallel.get()) state->UpdateDataRecursively(main);
}

// A main that runs nothing per frame leaves the component to the global updater.
IUpdateBehaviour* StateMachineComponent::StepProvider() const {
    IUpdateBehaviour* provider = UpdateBehaviour();
    return provider != nullptr ? provider : StaticUpdater::Instance();
}

void StateMachineComponent::OnAnyMainEnter() {
    IMainBehaviour* main = Main();
    // Parallel states are entered before the machine begins, so they are already up when its first
    // state starts. An empty slot is logged and the others still enter.
    for (const auto& parallel : _parallelStates) {
        if (MonoStateComponent* state = parallel.get())
            state->CheckoutEnter(main);
        else
            engine::Debug::LogError("Parallel state is null at " + name(), this);
    }
    _actorStateMachine.Begin(main);
    if (!IsManual()) StepProvider()->SubscribeOnUpdate(Action<>(this, &StateMachineComponent::Step));
}

void StateMachineComponent::OnAnyMainExit() {
    // The manual setting and the provider are read afresh here, so both must match what they were
    // at enter for the step to be removed.
    if (!IsManual()) StepProvider()->UnsubscribeOnUpdate(Action<>(this, &StateMachineComponent::Step));
    _actorStateMachine.Finish();
    for (const auto& parallel : _parallelStates)
        if (MonoStateComponent* state = parallel.get()) state->CheckoutExit();
}

void StateMachineComponent::Step() {
    if (!_actorStateMachine.IsRunning()) return;
    _elapsedWaitTime -= engine::Time::deltaTime();
    // Evaluation waits until the count drops below zero. With a wait of 0.5 and frames of 0.2 the
    // count goes 0.3, 0.1, -0.1, so the third frame evaluates; the reset then drops the 0.1
    // overrun. With a wait of 0, each frame that takes time evaluates.
    if (_elapsedWaitTime >= 0.0f) return;
    Evaluate();
    _elapsedWaitTime = _evaluateWaitTime;
}

void StateMachineComponent::Describe(engine::TypeBuilder<StateMachineComponent>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&StateMachineComponent::_actorStateMachine>("_actorStateMachine", FieldAccess::Private)
        .Field<&StateMachineComponent::_isManualUpdate>("_isManualUpdate", FieldAccess::Private)
        .Field<&StateMachineComponent::_evaluateWaitTime>("_evaluateWaitTime", FieldAccess::Private)
        .NotNegative()
        .Field<&StateMachineComponent::_parallelStates>("_parallelStates", FieldAccess::Private);
}

} // namespace kestrun
