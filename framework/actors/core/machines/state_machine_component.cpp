/*
 * Drives an actor state machine and its parallel states from the enter and exit of the component.
 * Initialize prepares the machine first and then the scene states it names. Entering subscribes
 * Step to a per-frame provider unless the component is manual; Step counts down and calls
 * Evaluate, which wraps the machine's evaluation in the two subclass hooks. Exiting undoes this
 * with the subscription removed first.
 */
#include "framework/actors/core/machines/state_machine_component.h"

#include "framework/actors/core/mains/main_behaviour.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/time.h"
#include "framework/blackboards/core/variable_blackboard_owner.h"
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
        // The cast gives null for an empty slot as well as for a state that is not a scene
        // component, so both are skipped. Repeats are not filtered: a state named by three
        // bindings is passed on three times.
        auto* component = dynamic_cast<MonoStateComponent*>(state);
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
    if (actorStateMachine_.IsInitialized()) {
        engine::Debug::LogError("This " + name() + " is already initialized something is wrong!", this);
        return;
    }
    // Subscribed before the call below because the event is raised inside it. The guard above
    // keeps a repeated call from subscribing twice.
    actorStateMachine_.onInitializeWithData.Subscribe(
        Action<ActorStateMachineData*>(this, &StateMachineComponent::OnInitializeWithData));
    actorStateMachine_.Initialize(pool);
    // Set before the sub states are initialized, so IsInitialized already answers true if one of
    // them asks. The bindings are read only now, which includes those added by
    // OnInitializeWithData.
    isInitialized_ = true;
    InitializeOwnSubStates(*this, pool);
}

void StateMachineComponent::Evaluate() {
    // Running is not tested here, only in Step, so a subclass that evaluates by hand gets no such
    // check.
    OnBeforeEvaluate();
    IMainBehaviour* main = currentActor_.get();
    if (main != nullptr && main->CanDebug())
        engine::Debug::Log(MainName(main) + " Evaluates state machine " + ToString(), this);
    actorStateMachine_.EvaluateTransitions();
    OnAfterEvaluate();
}

void StateMachineComponent::OnGetVariablesFromAny() {
    IMainBehaviour* main = Main();
    currentActor_ = main;
    auto* owner = dynamic_cast<IVariableBlackboardOwner*>(main);
    // The blackboard is null when the main does not own one, and the hook below still runs, so
    // overrides must test MainBlackboard.
    mainBlackboard_ = owner == nullptr ? nullptr : owner->VariableBlackboard();
    OnVariableBlackboardReceivedAtEnter();
}

void StateMachineComponent::OnRecursiveDataUpdate(IMainBehaviour* main) {
    if (!IsRunning()) return;
    if (IActorState* current = actorStateMachine_.StateMachine().CurrentState()) current->UpdateDataRecursively(main);
    for (const auto& parallel : parallelStates_)
        if (MonoStateComponent* state = parallel.get()) state->UpdateDataRecursively(main);
}

// A main that runs nothing per frame leaves the component to the global updater.
IUpdateBehaviour* StateMachineComponent::StepProvider() const {
    // Asked again on exit, so it must give the same provider as on enter for the subscription to
    // be found.
    IUpdateBehaviour* provider = UpdateBehaviour();
    return provider != nullptr ? provider : StaticUpdater::Instance();
}

void StateMachineComponent::OnAnyMainEnter() {
    IMainBehaviour* main = Main();
    for (const auto& parallel : parallelStates_) {
        if (MonoStateComponent* state = parallel.get())
            state->CheckoutEnter(main);
        else
            engine::Debug::LogError("Parallel state is null at " + name(), this);
    }
    actorStateMachine_.Begin(main);
    if (!IsManual()) StepProvider()->SubscribeOnUpdate(Action<>(this, &StateMachineComponent::Step));
}

void StateMachineComponent::OnAnyMainExit() {
    // The manual setting must not change between enter and exit: switched on in between, it would
    // skip this line and leave Step subscribed.
    if (!IsManual()) StepProvider()->UnsubscribeOnUpdate(Action<>(this, &StateMachineComponent::Step));
    actorStateMachine_.Finish();
    for (const auto& parallel : parallelStates_)
        if (MonoStateComponent* state = parallel.get()) state->CheckoutExit();
}

void StateMachineComponent::Step() {
    if (!actorStateMachine_.IsRunning()) return;
    elapsedWaitTime_ -= engine::Time::deltaTime();
    // With a wait of 0, a frame of 0.016 s gives -0.016 and evaluates, while a frame of 0 s stays
    // at 0 and does not.
    if (elapsedWaitTime_ >= 0.0f) return;
    Evaluate();
    // Restarts from the full wait and drops the overshoot: at 0.5 s and 0.2 s a frame, the count
    // goes 0.3, 0.1, -0.1, evaluates, and is 0.5 again.
    elapsedWaitTime_ = evaluateWaitTime_;
}

void StateMachineComponent::Describe(engine::TypeBuilder<StateMachineComponent>& t) {
    using engine::FieldAccess;
    // Only the authored settings are described; the countdown, the initialized flag, the actor and
    // the blackboard are run-time state.
    t.Base<MonoStateComponent>()
        .Field<&StateMachineComponent::actorStateMachine_>("_actorStateMachine", FieldAccess::Private)
        .Field<&StateMachineComponent::isManualUpdate_>("_isManualUpdate", FieldAccess::Private)
        .Field<&StateMachineComponent::evaluateWaitTime_>("_evaluateWaitTime", FieldAccess::Private)
        .NotNegative()
        .Field<&StateMachineComponent::parallelStates_>("_parallelStates", FieldAccess::Private);
}

} // namespace kestrun
