/*
 * Runs a panel as a state machine that moves between hidden and visible through showing and hiding
 * states, or through their immediate variants. A change comes from a direct call such as Show or
 * Stop, from a finish binding, or from a predicate checked in Update. Begin and Stop are completed
 * later, by trackers that listen to the machine's transitions until visible or hidden is reached.
 * InitializeAction has to come first, since it builds the bindings and starts the machine.
 */
#include "framework/ui_panels/panel_actor.h"

#include "engine/core/debug.h"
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

// Compares what RealReference gives, not the pointers passed in, so two instances with the same
// real reference match. Null matches nothing, not even null: an empty slot is never the current
// state.
bool SameState(IActorState* instance, IActorState* target) {
    return instance != nullptr && target != nullptr && instance->RealReference() == target->RealReference();
}

} // namespace

void PanelActor::SetKeys(ActionKey<>* initializeKey, ActionKey<>* beginKey, ActionKey<>* stopKey) {
    _initializeKey = initializeKey;
    _beginKey = beginKey;
    _stopKey = stopKey;
}

void PanelActor::InitializeAction() {
    // The parallel state is entered before the root machine starts and left after it finishes, so
    // it spans the run of the other states.
    if (IActorState* parallel = _parallelAlwaysState.State()) {
        TryInitializeIfInitializedSubState(parallel, SOPool());
        parallel->CheckoutEnter(this);
    }
    // PrepareBindings runs while the arguments are evaluated, so sub-states are initialized and
    // predicate transitions added before Initialize itself is entered.
    _rootStateMachine.Initialize(PrepareBindings(), SOPool());
    IActorState* initial = _initializeState.State();
    if (initial == nullptr) engine::Debug::LogError("Initial Actor State is null " + name(), this);
    _rootStateMachine.Start(this, initial);
}

std::vector<ActorStateBinding> PanelActor::PrepareBindings() {
    for (StateField* slot : {&_initializeState, &_visibleState, &_hiddenState, &_showingState, &_hidingState,
                             &_immediateHidingState, &_immediateShowingState})
        TryInitializeIfInitializedSubState(slot->State(), SOPool());
    std::vector<ActorStateBinding> bindings;
    // Each binding names the resting state that follows a finished one; the immediate states lead
    // to the same two resting states as the normal ones.
    bindings.push_back(MakeFinishBinding(_initializeState.State(), _hiddenState.State()));
    bindings.push_back(MakeFinishBinding(_showingState.State(), _visibleState.State()));
    bindings.push_back(MakeFinishBinding(_hidingState.State(), _hiddenState.State()));
    bindings.push_back(MakeFinishBinding(_immediateHidingState.State(), _hiddenState.State()));
    bindings.push_back(MakeFinishBinding(_immediateShowingState.State(), _visibleState.State()));
    // The list is passed by reference before it is returned, so entries appended in this call
    // reach Initialize too.
    OnPrepareRootStateMachineBindings(bindings);
    return bindings;
}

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
    _rootStateMachine.AddCallbackTransition(info);
}

void PanelActor::OnPrepareRootStateMachineBindings(std::vector<ActorStateBinding>& bindings) {
    (void)bindings;
    // These work beside the finish bindings: EvaluateBegin true while hidden leads to showing,
    // whose finish binding then leads on to visible. Begin is checked only from hidden and stop
    // only from visible.
    AddCodeTransition(_hiddenState, _showingState, &PanelActor::EvaluateBegin, &PanelActor::TransitionToBeginning);
    AddCodeTransition(_visibleState, _hidingState, &PanelActor::EvaluateStop, &PanelActor::TransitionToStopping);
    AddCodeTransition(_visibleState, _immediateHidingState, &PanelActor::EvaluateImmediateStop,
                      &PanelActor::TransitionToImmediateStopping);
    AddCodeTransition(_hiddenState, _immediateShowingState, &PanelActor::EvaluateImmediateBegin,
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
    if (_rootStateMachine.IsRunning()) _rootStateMachine.Finish();
    if (IActorState* parallel = _parallelAlwaysState.State(); parallel != nullptr && parallel->IsRunning())
        parallel->CheckoutExit();
}

bool PanelActor::IsCurrent(StateField& slot) const {
    return SameState(_rootStateMachine.CurrentState(), slot.State());
}

void PanelActor::Show() {
    if (!IsCurrent(_visibleState)) Begin();
}

void PanelActor::Begin() {
    Actor::Begin();
    if (CanDebug()) engine::Debug::Log("Begin " + name(), this);
    // The flag keeps one subscription however often Begin is called before the panel is visible,
    // so one arrival gives one CheckoutBegin. Subscribing comes before SetState, because a showing
    // state that ends at once could reach visible inside that call and the tracker would miss it.
    if (!_isTrackingForActiveAfterBeginning) {
        _isTrackingForActiveAfterBeginning = true;
        _rootStateMachine.onStateTransition.Subscribe(MachineChange(this, &PanelActor::OnBeginTracker));
    }
    if (CanDebug()) engine::Debug::Log("Setting showing state", this);
    _rootStateMachine.SetState(_showingState.State());
}

void PanelActor::OnBeginTracker(IActorState* from, IActorState* to, IActorStateTransition* transition) {
    (void)from, (void)transition;
    // From hidden, Begin first causes the change to showing, which is ignored here; the later
    // change to visible calls CheckoutBegin and ends the tracking. Other changes leave it pending,
    // so a begin cut short by a stop is completed by the next arrival at visible.
    if (!_isTrackingForActiveAfterBeginning || !SameState(to, _visibleState.State())) return;
    CheckoutBegin();
    _rootStateMachine.onStateTransition.Unsubscribe(MachineChange(this, &PanelActor::OnBeginTracker));
    _isTrackingForActiveAfterBeginning = false;
}

void PanelActor::Hide() {
    if (!IsCurrent(_hiddenState)) Stop();
}

void PanelActor::Stop() {
    Actor::Stop();
    if (CanDebug()) engine::Debug::Log("Stop " + name(), this);
    // Stopping has its own flag, so a begin and a stop can be pending at the same time. Arrival at
    // hidden completes the stop, whether through hiding or immediate hiding.
    if (!_isTrackingForInactiveAfterStopping) {
        _isTrackingForInactiveAfterStopping = true;
        _rootStateMachine.onStateTransition.Subscribe(MachineChange(this, &PanelActor::OnStopTracker));
    }
    _rootStateMachine.SetState(_hidingState.State());
}

void PanelActor::OnStopTracker(IActorState* from, IActorState* to, IActorStateTransition* transition) {
    (void)from, (void)transition;
    if (!_isTrackingForInactiveAfterStopping || !SameState(to, _hiddenState.State())) return;
    CheckoutStop();
    _rootStateMachine.onStateTransition.Unsubscribe(MachineChange(this, &PanelActor::OnStopTracker));
    _isTrackingForInactiveAfterStopping = false;
}

// Neither Actor::Begin nor a new tracker is involved here, so arriving at visible calls
// CheckoutBegin through the tracker only when an earlier Begin is still pending.
void PanelActor::ImmediateShow() {
    if (IsCurrent(_visibleState)) return;
    if (CanDebug()) engine::Debug::Log("Setting showing state", this);
    _rootStateMachine.SetState(_immediateShowingState.State());
}

void PanelActor::ImmediateHide() {
    if (IsCurrent(_hiddenState)) return;
    _rootStateMachine.SetState(_immediateHidingState.State());
}

void PanelActor::Invoke(ActionKey<>* key) {
    // Key fields left empty are null, so a null key must not get as far as the comparisons, where
    // it would match one and run its action.
    if (key == nullptr) return;
    // The first match wins: with one key set for both stop and begin, the panel stops. Begin and
    // Stop are called directly, without the current-state check of Show and Hide.
    if (key == _initializeKey.get()) {
        InitializeIfNot();
    } else if (key == _stopKey.get()) {
        Stop();
    } else if (key == _beginKey.get()) {
        if (CanDebug()) engine::Debug::Log("Beginning by key", this);
        Begin();
    }
}

void PanelActor::Update() {
    if (!IsInitialized()) return;
    // Transitions are evaluated before the subscribers run, so Update callbacks see the state
    // already moved for this frame. FixedUpdate and LateUpdate evaluate none.
    _rootStateMachine.EvaluateTransitions();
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
    t.Base<Actor>()
        .Field<&P::_panelKey>("_panelKey", FieldAccess::Private)
        .Field<&P::_initializeKey>("_initializeKey", FieldAccess::Private)
        .Field<&P::_beginKey>("_beginKey", FieldAccess::Private)
        .Field<&P::_stopKey>("_stopKey", FieldAccess::Private)
        .Field<&P::_parallelAlwaysState>("_parallelAlwaysState", FieldAccess::Private)
        .Field<&P::_initializeState>("_initializeState", FieldAccess::Private)
        .Field<&P::_hiddenState>("_hiddenState", FieldAccess::Private)
        .Field<&P::_showingState>("_showingState", FieldAccess::Private)
        .Field<&P::_hidingState>("_hidingState", FieldAccess::Private)
        .Field<&P::_visibleState>("_visibleState", FieldAccess::Private)
        .Field<&P::_immediateHidingState>("_immediateHidingState", FieldAccess::Private)
        .Field<&P::_immediateShowingState>("_immediateShowingState", FieldAccess::Private);
}

} // namespace kestrun
