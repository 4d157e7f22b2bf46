/*
 * Drives a game mode through a transition table built once in Initialize from the states in the
 * slots. Request events and finishing states both lead to RequestEvaluate, which runs the
 * machine's Evaluate, and the Decide predicates then consume the request latches they accept.
 * Entering the machine hooks up those wake-up sources and leaving it unhooks them. The slots must
 * be filled before Initialize, because the table is built from the states they hold at that
 * moment.
 */
#include "framework/actors/flow/game_mode_running_fsm.h"

namespace kestrun {

using Fsm = GameMode_StandardRunningFSM;

// Slots are initialized before any transition is added, since State() is read straight into the
// table. The base Initialize comes last, when the table is complete.
void Fsm::Initialize(IScriptableObjectPool* pool) {
    for (StateField* slot : {&clear_, &prepare_, &greet_, &start_, &running_, &paused_, &stopped_, &ending_, &ended_,
                             &finalizing_, &finalized_, &waitForInjection_, &continue_})
        slot->InitializeIfNeedsInitialize(pool);
    RunnableASM& machine = Runnable();
    machine.AddFinishTransition(waitForInjection_.State(), clear_.State());
    // The null source stands for any state, so a finalize request can interrupt every phase,
    // paused and stopped included. DecideAnyToFinalizing has to refuse repeats itself.
    machine.AddCallbackTransition(nullptr, finalizing_.State(), TransitionPredicate(this, &Fsm::DecideAnyToFinalizing),
                                  {}, true);
    machine.AddFinishTransition(finalizing_.State(), finalized_.State());
    AddCallback(clear_, prepare_, &Fsm::DecideClearToPrepare);
    machine.AddFinishTransition(prepare_.State(), greet_.State());
    AddCallback(greet_, start_, &Fsm::DecideGreetToStart);
    machine.AddFinishTransition(start_.State(), running_.State());
    AddCallback(running_, stopped_, &Fsm::DecideRunningToStopped);
    // Despite the predicate's name the target is continue_; running_ is reached only through the
    // finish transition added next.
    AddCallback(stopped_, continue_, &Fsm::DecideStoppedToRunning);
    machine.AddFinishTransition(continue_.State(), running_.State());
    AddCallback(running_, paused_, &Fsm::DecideRunningToPaused);
    AddCallback(paused_, running_, &Fsm::DecidePausedToRunning);
    AddCallback(stopped_, ending_, &Fsm::DecideStoppedToEnding);
    machine.AddFinishTransition(ending_.State(), ended_.State());
    StateMachineComponent::Initialize(pool);
}

// Takes the slots rather than their states, so both must already be initialized when this is
// called. The predicate is bound to this object and reads its latches.
void Fsm::AddCallback(StateField& from, StateField& to, bool (Fsm::*decide)()) {
    Runnable().AddCallbackTransition(from.State(), to.State(), TransitionPredicate(this, decide), {}, true);
}

// The table is made in code, so bindings carried by the data are dropped and the start state is
// taken from the slot.
void Fsm::OnInitializeWithData(ActorStateMachineData* data) {
    data->Bindings.clear();
    data->InitialState = waitForInjection_.State();
}

// Triggered only looks at the latch, while GetAndUseTrigger clears it. Testing the flags in
// between means a refused request is not consumed: a second finalize raised during finalizing
// returns false here and stays latched. Without the flag test, the any-state transition could
// enter finalizing again from finalizing itself. This class reads both flags but does not set
// them.
bool Fsm::DecideAnyToFinalizing() {
    if (!finalizeGameModeRequest_.Triggered()) return false;
    if (isGameModeFinalizing_.Value() || isGameModeFinalized_.Value()) return false;
    return finalizeGameModeRequest_.GetAndUseTrigger();
}

template <class F>
void Fsm::ForEachRequest(F&& call) {
    // Enter and exit share this one list, so a request added here is both hooked and unhooked.
    for (EventSignalTrigger* trigger : {&prepareGameModeRequest_, &startGameModeRequest_, &stopGameModeRequest_,
                                        &continueGameModeRequest_, &pauseGameModeRequest_, &unpauseGameModeRequest_,
                                        &endGameModeRequest_, &finalizeGameModeRequest_})
        call(*trigger);
}

template <class F>
void Fsm::ForEachWaitingState(F&& call) {
    // Empty slots are skipped. start_ also has a finish transition but is not listed, so its
    // finish does not wake the machine; it relies on the evaluation already under way.
    for (StateField* slot : {&finalizing_, &prepare_, &ending_, &waitForInjection_, &continue_})
        if (IActorState* state = slot->State()) call(*state);
}

void Fsm::OnGetVariablesFromAny() {
    StateMachineComponent::OnGetVariablesFromAny();
    isGameModeFinalized_.Get(VariableBlackboard());
    isGameModeFinalizing_.Get(VariableBlackboard());
}

// Hooks are placed before the base enter, so a request raised while the first state is being
// entered is already latched. OnAnyMainExit mirrors the order, with the base first and the hooks
// after it.
void Fsm::OnAnyMainEnter() {
    ForEachRequest([this](EventSignalTrigger& trigger) {
        trigger.Register();
        // Removing the handler first keeps it subscribed once even if enter runs twice. This
        // relies on two Actions with the same object and method counting as equal.
        trigger.onInvoked.Unsubscribe(Action<>(this, &Fsm::RequestEvaluate));
        trigger.onInvoked.Subscribe(Action<>(this, &Fsm::RequestEvaluate));
    });
    ForEachWaitingState(
        [this](IActorState& state) { state.SubscribeOnStateFinish(IActorState::StateAction(this, &Fsm::OnStateFinish)); });
    StateMachineComponent::OnAnyMainEnter();
}

void Fsm::OnAnyMainExit() {
    StateMachineComponent::OnAnyMainExit();
    ForEachRequest([this](EventSignalTrigger& trigger) {
        trigger.Unregister();
        trigger.onInvoked.Unsubscribe(Action<>(this, &Fsm::RequestEvaluate));
    });
    ForEachWaitingState([this](IActorState& state) {
        state.UnsubscribeOnStateFinish(IActorState::StateAction(this, &Fsm::OnStateFinish));
    });
}

// Which state finished does not matter, because the finish transitions in the table decide what
// follows.
void Fsm::OnStateFinish(IActorState* state) {
    (void)state;
    RequestEvaluate();
}

// A state that finishes inside its own enter (continue, start) is passed by
// the re-evaluation that follows every change, so a nested evaluation is
// folded into the running one instead of changing states under it.
void Fsm::RequestEvaluate() {
    // A request that arrives while the machine is not running stays latched and waits for a later
    // evaluation.
    if (!StateMachine().IsRunning()) return;
    if (evaluating_) {
        // For example, continue_ finishing inside its own enter arrives here through
        // OnStateFinish; the outer loop then makes another pass and moves on to running_. Several
        // nested calls during one pass still cost a single extra pass.
        evaluateAgain_ = true;
        return;
    }
    evaluating_ = true;
    do {
        // Cleared before Evaluate, not after, or a request made during the pass would be lost.
        evaluateAgain_ = false;
        Evaluate();
    } while (evaluateAgain_ && StateMachine().IsRunning());
    evaluating_ = false;
}

void Fsm::SetSlots(const GameModeSlots& slots) {
    waitForInjection_ = slots.waitForInjection;
    clear_ = slots.clear;
    prepare_ = slots.prepare;
    greet_ = slots.greet;
    start_ = slots.start;
    running_ = slots.running;
    paused_ = slots.paused;
    stopped_ = slots.stopped;
    continue_ = slots.continued;
    ending_ = slots.ending;
    ended_ = slots.ended;
    finalizing_ = slots.finalizing;
    finalized_ = slots.finalized;
}

// Each trigger is replaced by a new one, so call this before the machine is entered:
// OnAnyMainEnter hooks the triggers that exist at that time.
void Fsm::SetRequests(const GameModeRequests& requests) {
    prepareGameModeRequest_ = EventSignalTrigger(requests.prepare);
    startGameModeRequest_ = EventSignalTrigger(requests.start);
    stopGameModeRequest_ = EventSignalTrigger(requests.stop);
    continueGameModeRequest_ = EventSignalTrigger(requests.continued);
    pauseGameModeRequest_ = EventSignalTrigger(requests.pause);
    unpauseGameModeRequest_ = EventSignalTrigger(requests.unpause);
    endGameModeRequest_ = EventSignalTrigger(requests.end);
    finalizeGameModeRequest_ = EventSignalTrigger(requests.finalize);
}

// The two evaluation flags are not described, as they have meaning only while RequestEvaluate is
// running.
void Fsm::Describe(engine::TypeBuilder<Fsm>& t) {
    using engine::FieldAccess;
    t.Base<StateMachineComponent>()
        .Field<&Fsm::waitForInjection_>("_waitForInjection", FieldAccess::Private)
        .Field<&Fsm::clear_>("_clear", FieldAccess::Private)
        .Field<&Fsm::prepare_>("_prepare", FieldAccess::Private)
        .Field<&Fsm::greet_>("_greet", FieldAccess::Private)
        .Field<&Fsm::start_>("_start", FieldAccess::Private)
        .Field<&Fsm::running_>("_running", FieldAccess::Private)
        .Field<&Fsm::paused_>("_paused", FieldAccess::Private)
        .Field<&Fsm::stopped_>("_stopped", FieldAccess::Private)
        .Field<&Fsm::continue_>("_continue", FieldAccess::Private)
        .Field<&Fsm::ending_>("_ending", FieldAccess::Private)
        .Field<&Fsm::ended_>("_ended", FieldAccess::Private)
        .Field<&Fsm::finalizing_>("_finalizing", FieldAccess::Private)
        .Field<&Fsm::finalized_>("_finalized", FieldAccess::Private)
        .Field<&Fsm::isGameModeFinalized_>("_isGameModeFinalized", FieldAccess::Private)
        .Field<&Fsm::isGameModeFinalizing_>("_isGameModeFinalizing", FieldAccess::Private)
        .Field<&Fsm::prepareGameModeRequest_>("_prepareGameModeRequest", FieldAccess::Private)
        .Field<&Fsm::startGameModeRequest_>("_startGameModeRequest", FieldAccess::Private)
        .Field<&Fsm::stopGameModeRequest_>("_stopGameModeRequest", FieldAccess::Private)
        .Field<&Fsm::continueGameModeRequest_>("_continueGameModeRequest", FieldAccess::Private)
        .Field<&Fsm::pauseGameModeRequest_>("_pauseGameModeRequest", FieldAccess::Private)
        .Field<&Fsm::unpauseGameModeRequest_>("_unpauseGameModeRequest", FieldAccess::Private)
        .Field<&Fsm::endGameModeRequest_>("_endGameModeRequest", FieldAccess::Private)
        .Field<&Fsm::finalizeGameModeRequest_>("_finalizeGameModeRequest", FieldAccess::Private);
}

} // namespace kestrun
