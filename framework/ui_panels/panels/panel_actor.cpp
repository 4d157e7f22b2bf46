/*
 * Drives a panel's visibility by switching a root state machine between authored states.
 * InitializeAction enters the parallel state, prepares the slot states with their finish bindings
 * and starts the machine; from then on Show, Hide, Invoke and the immediate calls switch it with
 * SetState, and Update lets code transitions move it. Begin and Stop each hang a tracker on the
 * machine's transition signal, and the begin or stop checkout waits until that tracker sees the
 * visible or hidden state. Frame events go out to subscribers once the actor is initialized.
 */
#include "framework/ui_panels/panels/panel_actor.h"

#include "engine/core/diagnostics/debug.h"
#include "framework/foundation/events/ui_panel_key.h"

namespace kestrun {

void PanelActor::SubscribeOnUpdate(Action<> action) { frameEvents_.Subscribe(FramePhase::Update, std::move(action)); }
void PanelActor::UnsubscribeOnUpdate(const Action<>& action) { frameEvents_.Unsubscribe(FramePhase::Update, action); }
void PanelActor::SubscribeOnFixedUpdate(Action<> action) {
    frameEvents_.Subscribe(FramePhase::FixedUpdate, std::move(action));
}
void PanelActor::UnsubscribeOnFixedUpdate(const Action<>& action) {
    frameEvents_.Unsubscribe(FramePhase::FixedUpdate, action);
}
void PanelActor::SubscribeOnLateUpdate(Action<> action) {
    frameEvents_.Subscribe(FramePhase::LateUpdate, std::move(action));
}
void PanelActor::UnsubscribeOnLateUpdate(const Action<>& action) {
    frameEvents_.Unsubscribe(FramePhase::LateUpdate, action);
}

namespace {

using MachineChange = Action<IActorState*, IActorState*, IActorStateTransition*>;

// Compares what both sides really refer to, not the two pointers, so a state reached through
// different references still matches. Null matches nothing, not even null: an empty slot is never
// the current state.
bool SameState(IActorState* instance, IActorState* target) {
    return instance != nullptr && target != nullptr && instance->RealReference() == target->RealReference();
}

} // namespace

void PanelActor::SetKeys(ActionKey<>* initializeKey, ActionKey<>* beginKey, ActionKey<>* stopKey) {
    initializeKey_ = initializeKey;
    beginKey_ = beginKey;
    stopKey_ = stopKey;
}

void PanelActor::InitializeAction() {
    // The parallel state is optional. It is initialized and entered before the root machine
    // starts, so it is already running when the first root state is entered.
    if (IActorState* parallel = parallelAlwaysState_.State()) {
        TryInitializeIfInitializedSubState(parallel, SOPool());
        parallel->CheckoutEnter(this);
    }
    rootStateMachine_.Initialize(PrepareBindings(), SOPool());
    IActorState* initial = initializeState_.State();
    if (initial == nullptr) engine::Debug::LogError("Initial Actor State is null " + name(), this);
    rootStateMachine_.Start(this, initial);
}

// Initializes the state in every root slot before building the bindings from them. Each binding
// says which state follows when the first one finishes, so a showing state that finishes leads to
// visible without any call from the actor.
std::vector<ActorStateBinding> PanelActor::PrepareBindings() {
    for (StateField* slot : {&initializeState_, &visibleState_, &hiddenState_, &showingState_, &hidingState_,
                             &immediateHidingState_, &immediateShowingState_})
        TryInitializeIfInitializedSubState(slot->State(), SOPool());
    std::vector<ActorStateBinding> bindings;
    bindings.push_back(MakeFinishBinding(initializeState_.State(), hiddenState_.State()));
    bindings.push_back(MakeFinishBinding(showingState_.State(), visibleState_.State()));
    bindings.push_back(MakeFinishBinding(hidingState_.State(), hiddenState_.State()));
    bindings.push_back(MakeFinishBinding(immediateHidingState_.State(), hiddenState_.State()));
    bindings.push_back(MakeFinishBinding(immediateShowingState_.State(), visibleState_.State()));
    OnPrepareRootStateMachineBindings(bindings);
    return bindings;
}

// Links two slots by a predicate instead of by a finish. WaitForFinish is false, so the move does
// not depend on the from state having finished; the hook is the callback for the transition
// itself.
void PanelActor::AddCodeTransition(StateField& from, StateField& to, bool (PanelActor::*predicate)(),
                                   void (PanelActor::*hook)(IMainBehaviour*, IActorState*, IActorState*)) {
    CallbackTransitionInfo info;
    info.WaitForFinish = false;
    info.Callback = TransitionPredicate(this, predicate);
    info.TransitionCallback = TransitionCallbackAction(this, hook);
    info.fromState = from.State();
    info.toState = to.State();
    info.disallowReenter = true;
    info.supersedeDirectEvaluation = false;
    rootStateMachine_.AddCallbackTransition(info);
}

// Adds the code transitions straight to the machine and leaves the vector alone. An override that
// does not call this base version loses all four. Their predicates return false by default, so
// they do nothing until a subclass overrides an OnEvaluate method.
void PanelActor::OnPrepareRootStateMachineBindings(std::vector<ActorStateBinding>& bindings) {
    (void)bindings;
    AddCodeTransition(hiddenState_, showingState_, &PanelActor::EvaluateBegin, &PanelActor::TransitionToBeginning);
    AddCodeTransition(visibleState_, hidingState_, &PanelActor::EvaluateStop, &PanelActor::TransitionToStopping);
    AddCodeTransition(visibleState_, immediateHidingState_, &PanelActor::EvaluateImmediateStop,
                      &PanelActor::TransitionToImmediateStopping);
    AddCodeTransition(hiddenState_, immediateShowingState_, &PanelActor::EvaluateImmediateBegin,
                      &PanelActor::TransitionToImmediateBeginning);
}

void PanelActor::OnTransitionToBeginning(IMainBehaviour* main, IActorState* from, IActorState* to) {
    (void)main, (void)from, (void)to;
}
void PanelActor::OnTransitionToStopping(IMainBehaviour* main, IActorState* from, IActorState* to) {
    (void)main, (void)from, (void)to;
}
void PanelActor::OnTransitionToImmediateBeginning(IMainBehaviour* main, IActorState* from, IActorState* to) {
    (void)main, (void)from, (void)to;
}
void PanelActor::OnTransitionToImmediateStopping(IMainBehaviour* main, IActorState* from, IActorState* to) {
    (void)main, (void)from, (void)to;
}

void PanelActor::FinishAction() {
    // Takes things down in the reverse order of InitializeAction: root machine first, then the
    // parallel state. The running checks let this work when either one was never started or has
    // already ended.
    if (rootStateMachine_.IsRunning()) rootStateMachine_.Finish();
    if (IActorState* parallel = parallelAlwaysState_.State(); parallel != nullptr && parallel->IsRunning())
        parallel->CheckoutExit();
}

bool PanelActor::IsCurrent(StateField& slot) const {
    return SameState(rootStateMachine_.CurrentState(), slot.State());
}

void PanelActor::Show() {
    // Just the visible state makes this a no-op. A call during showing goes through Begin again,
    // where the tracking flag prevents a second subscription.
    if (!IsCurrent(visibleState_)) Begin();
}

void PanelActor::Begin() {
    Actor::Begin();
    if (CanDebug()) engine::Debug::Log("Begin " + name(), this);
    // The tracker must be in place before SetState: a showing state that finishes inside its own
    // enter, such as a fade of duration 0, can bring the machine to visible before SetState
    // returns, and a later subscription would miss that.
    if (!isTrackingForActiveAfterBeginning_) {
        isTrackingForActiveAfterBeginning_ = true;
        rootStateMachine_.onStateTransition.Subscribe(MachineChange(this, &PanelActor::OnBeginTracker));
    }
    if (CanDebug()) engine::Debug::Log("Setting showing state", this);
    rootStateMachine_.SetState(showingState_.State());
}

void PanelActor::OnBeginTracker(IActorState* from, IActorState* to, IActorStateTransition* transition) {
    (void)from, (void)transition;
    // Transitions to other states are ignored and the tracker stays subscribed. For example, Begin
    // followed by Stop during showing leaves this tracker waiting while the stop tracker completes
    // at hidden; the next arrival at visible then completes this one.
    if (!isTrackingForActiveAfterBeginning_ || !SameState(to, visibleState_.State())) return;
    CheckoutBegin();
    // Unsubscribing builds a new action from the same object and method, so it relies on actions
    // comparing by value.
    rootStateMachine_.onStateTransition.Unsubscribe(MachineChange(this, &PanelActor::OnBeginTracker));
    isTrackingForActiveAfterBeginning_ = false;
}

void PanelActor::Hide() {
    if (!IsCurrent(hiddenState_)) Stop();
}

void PanelActor::Stop() {
    Actor::Stop();
    if (CanDebug()) engine::Debug::Log("Stop " + name(), this);
    // As in Begin, subscribe before switching, because the hiding state may finish at once.
    if (!isTrackingForInactiveAfterStopping_) {
        isTrackingForInactiveAfterStopping_ = true;
        rootStateMachine_.onStateTransition.Subscribe(MachineChange(this, &PanelActor::OnStopTracker));
    }
    rootStateMachine_.SetState(hidingState_.State());
}

void PanelActor::OnStopTracker(IActorState* from, IActorState* to, IActorStateTransition* transition) {
    (void)from, (void)transition;
    if (!isTrackingForInactiveAfterStopping_ || !SameState(to, hiddenState_.State())) return;
    CheckoutStop();
    rootStateMachine_.onStateTransition.Unsubscribe(MachineChange(this, &PanelActor::OnStopTracker));
    isTrackingForInactiveAfterStopping_ = false;
}

// Switches the machine without calling Begin, so it sets up no begin tracker. A tracker left from
// an earlier Begin still completes when visible is reached.
void PanelActor::ImmediateShow() {
    if (IsCurrent(visibleState_)) return;
    if (CanDebug()) engine::Debug::Log("Setting showing state", this);
    rootStateMachine_.SetState(immediateShowingState_.State());
}

void PanelActor::ImmediateHide() {
    if (IsCurrent(hiddenState_)) return;
    rootStateMachine_.SetState(immediateHidingState_.State());
}

void PanelActor::Invoke(ActionKey<>* key) {
    // Needed because an unset key slot is null too, and a null key would match it below.
    if (key == nullptr) return;
    // Keys are matched by identity in the order initialize, stop, begin; a key used in two slots
    // triggers the earlier one. Stop and Begin are called directly, without the current-state
    // checks of Hide and Show.
    if (key == initializeKey_.get()) {
        InitializeIfNot();
    } else if (key == stopKey_.get()) {
        Stop();
    } else if (key == beginKey_.get()) {
        if (CanDebug()) engine::Debug::Log("Beginning by key", this);
        Begin();
    }
}

void PanelActor::Update() {
    if (!IsInitialized()) return;
    // Transitions are evaluated before the subscribers run, so these see the state the machine has
    // after this frame's evaluation.
    rootStateMachine_.EvaluateTransitions();
    frameEvents_.Raise(FramePhase::Update);
}

void PanelActor::FixedUpdate() {
    if (IsInitialized()) frameEvents_.Raise(FramePhase::FixedUpdate);
}

void PanelActor::LateUpdate() {
    if (IsInitialized()) frameEvents_.Raise(FramePhase::LateUpdate);
}

void PanelActor::Describe(engine::TypeBuilder<PanelActor>& t) {
    using engine::FieldAccess;
    using P = PanelActor;
    // Registers the authored slots under the names that content uses. The machine, the frame
    // events and the tracking flags are left out because they are runtime state.
    t.Base<Actor>()
        .Field<&P::panelKey_>("_panelKey", FieldAccess::Private)
        .Field<&P::initializeKey_>("_initializeKey", FieldAccess::Private)
        .Field<&P::beginKey_>("_beginKey", FieldAccess::Private)
        .Field<&P::stopKey_>("_stopKey", FieldAccess::Private)
        .Field<&P::parallelAlwaysState_>("_parallelAlwaysState", FieldAccess::Private)
        .Field<&P::initializeState_>("_initializeState", FieldAccess::Private)
        .Field<&P::hiddenState_>("_hiddenState", FieldAccess::Private)
        .Field<&P::showingState_>("_showingState", FieldAccess::Private)
        .Field<&P::hidingState_>("_hidingState", FieldAccess::Private)
        .Field<&P::visibleState_>("_visibleState", FieldAccess::Private)
        .Field<&P::immediateHidingState_>("_immediateHidingState", FieldAccess::Private)
        .Field<&P::immediateShowingState_>("_immediateShowingState", FieldAccess::Private);
}

} // namespace kestrun
