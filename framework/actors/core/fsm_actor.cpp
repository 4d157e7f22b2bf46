/*
 * Drives an actor through a root state machine with five states: initialize, inactive, beginning,
 * active and stopping. InitializeAction binds them and starts the machine, and Update then
 * evaluates it. Begin and Stop only set the beginning or stopping state; the work completes when
 * OnRootTransition sees the active or inactive state reached. AutoFSMActor uses transition assets
 * where the base class uses callbacks to leave inactive and active.
 */
#include "framework/actors/core/fsm_actor.h"

#include "engine/core/debug.h"

namespace kestrun {

void FSMActor::SubscribeOnUpdate(Action<> action) { frameEvents_.Subscribe(FramePhase::Update, std::move(action)); }
void FSMActor::UnsubscribeOnUpdate(const Action<>& action) { frameEvents_.Unsubscribe(FramePhase::Update, action); }
void FSMActor::SubscribeOnFixedUpdate(Action<> action) {
    frameEvents_.Subscribe(FramePhase::FixedUpdate, std::move(action));
}
void FSMActor::UnsubscribeOnFixedUpdate(const Action<>& action) {
    frameEvents_.Unsubscribe(FramePhase::FixedUpdate, action);
}

namespace {

using RootTransitionAction = Action<IActorState*, IActorState*, IActorStateTransition*>;

IActorState* StateOf(StateField& slot) { return slot.State(); }

} // namespace

void FSMActor::SetKeys(ActionKey<>* initializeKey, ActionKey<>* beginKey, ActionKey<>* stopKey) {
    _initializeKey = initializeKey;
    _beginKey = beginKey;
    _stopKey = stopKey;
}

void FSMActor::InitializeAction() {
    for (StateField* slot : {&_initializeState, &_activeState, &_inactiveState, &_beginningState, &_stoppingState}) {
        // Forced, whether or not the state was initialised before.
        if (auto* sub = dynamic_cast<IInitializedSubState*>(slot->State())) sub->Initialize(SOPool());
    }
    std::vector<ActorStateBinding> bindings;
    // These three states lead on by themselves once finished: initialize to inactive, beginning to
    // active, stopping to inactive. Leaving inactive and active is up to Begin, Stop and the hook
    // below.
    bindings.push_back(MakeFinishBinding(StateOf(_initializeState), StateOf(_inactiveState)));
    bindings.push_back(MakeFinishBinding(StateOf(_beginningState), StateOf(_activeState)));
    bindings.push_back(MakeFinishBinding(StateOf(_stoppingState), StateOf(_inactiveState)));
    // Called before Initialize, which sorts the bindings once; a binding added to this vector
    // later would not be seen.
    OnPrepareRootStateMachineBindings(bindings);
    _rootStateMachine.Initialize(bindings, SOPool());
    IActorState* initial = StateOf(_initializeState);
    if (initial == nullptr) {
        engine::Debug::LogError("Initial Actor State is null " + name(), this);
        return;
    }
    _rootStateMachine.Start(this, initial);
}

// Adds callback transitions instead of bindings, so these two are asked before the machine's live
// entries.
void FSMActor::OnPrepareRootStateMachineBindings(std::vector<ActorStateBinding>& bindings) {
    (void)bindings;
    CallbackTransitionInfo toBeginning;
    toBeginning.Callback = TransitionPredicate(this, &FSMActor::EvaluateBegin);
    toBeginning.TransitionCallback = TransitionCallbackAction(this, &FSMActor::OnTransitionToBeginning);
    toBeginning.fromState = StateOf(_inactiveState);
    toBeginning.toState = StateOf(_beginningState);
    toBeginning.disallowReenter = true;
    _rootStateMachine.AddCallbackTransition(toBeginning);
    CallbackTransitionInfo toStopping;
    toStopping.Callback = TransitionPredicate(this, &FSMActor::EvaluateStop);
    toStopping.TransitionCallback = TransitionCallbackAction(this, &FSMActor::OnTransitionToStopping);
    toStopping.fromState = StateOf(_activeState);
    toStopping.toState = StateOf(_stoppingState);
    toStopping.disallowReenter = true;
    _rootStateMachine.AddCallbackTransition(toStopping);
}

void FSMActor::Begin() {
    SetRunning(true);
    if (CanDebug()) engine::Debug::Log("Begin " + name(), this);
    // The subscription has to precede SetState, because StartState evaluates at once: a beginning
    // state that is finished on entry reaches active inside that call, and a later subscription
    // would miss it.
    if (!_isTrackingForActiveAfterBeginning) {
        _isTrackingForActiveAfterBeginning = true;
        if (!_isSubscribedToRoot) {
            _isSubscribedToRoot = true;
            _rootStateMachine.onStateTransition.Subscribe(
                RootTransitionAction(
                    this, &FSMActor::OnRootTransition));
        }
    }
    if (CanDebug()) engine::Debug::Log("Setting beginning state", this);
    _rootStateMachine.SetState(StateOf(_beginningState));
}

// Works as Begin does, with a wait flag of its own. If Stop comes before active was reached, the
// wait for active stays on and keeps the subscription, and the next Begin finds both in place and
// does not subscribe twice.
void FSMActor::Stop() {
    SetRunning(false);
    if (CanDebug()) engine::Debug::Log("Stop " + name(), this);
    if (!_isTrackingForInactiveAfterStopping) {
        _isTrackingForInactiveAfterStopping = true;
        if (!_isSubscribedToRoot) {
            _isSubscribedToRoot = true;
            _rootStateMachine.onStateTransition.Subscribe(
                RootTransitionAction(
                    this, &FSMActor::OnRootTransition));
        }
    }
    _rootStateMachine.SetState(StateOf(_stoppingState));
}

// The machine reports running instances, which may be clones, while the slot holds the configured
// state, so both sides are reduced to the real reference before they are compared. A null on
// either side never matches.
bool FSMActor::Reached(IActorState* instance, StateField& slot) {
    IActorState* target = StateOf(slot);
    return instance != nullptr && target != nullptr && instance->RealReference() == target->RealReference();
}

// One subscription serves both waits; it is dropped when neither is on.
void FSMActor::OnRootTransition(IActorState* from, IActorState* to, IActorStateTransition* transition) {
    (void)from, (void)transition;
    if (_isTrackingForActiveAfterBeginning && Reached(to, _activeState)) {
        // Cleared before the call, so CheckoutBegin runs once per wait. StartState raises the
        // event ahead of the entry, so the active state has not been entered yet at this point.
        _isTrackingForActiveAfterBeginning = false;
        CheckoutBegin();
    } else if (_isTrackingForInactiveAfterStopping && Reached(to, _inactiveState)) {
        _isTrackingForInactiveAfterStopping = false;
        CheckoutStop();
    }
    if (!_isTrackingForActiveAfterBeginning && !_isTrackingForInactiveAfterStopping && _isSubscribedToRoot) {
        _isSubscribedToRoot = false;
        // The action is built again from the same object and method, which is how it matches the
        // one that Begin or Stop subscribed.
        _rootStateMachine.onStateTransition.Unsubscribe(
            RootTransitionAction(this,
                                                                                         &FSMActor::OnRootTransition));
    }
}

void FSMActor::Update() {
    if (!IsInitialized()) return;
    // Transitions come first, so frame listeners act after this frame's state change.
    _rootStateMachine.EvaluateTransitions();
    frameEvents_.Raise(FramePhase::Update);
}

void FSMActor::FixedUpdate() {
    if (IsInitialized()) frameEvents_.Raise(FramePhase::FixedUpdate);
}

void FSMActor::LateUpdate() {
    if (IsInitialized()) frameEvents_.Raise(FramePhase::LateUpdate);
}

void FSMActor::FinishAction() {
    // Finish logs an error when the machine is not running, as happens when there was no initial
    // state to start.
    if (_rootStateMachine.IsRunning()) _rootStateMachine.Finish();
}

void FSMActor::Invoke(ActionKey<>* key) {
    // A null key has to stop here, or it would match a key slot that was left unset.
    if (key == nullptr) return;
    // The first match wins: a key shared by two slots acts as initialize before stop, and as stop
    // before begin.
    if (key == _initializeKey.get()) {
        InitializeIfNot();
    } else if (key == _stopKey.get()) {
        Stop();
    } else if (key == _beginKey.get()) {
        if (CanDebug()) engine::Debug::Log("Beginning by key", this);
        Begin();
    }
}

void FSMActor::Describe(engine::TypeBuilder<FSMActor>& t) {
    using engine::FieldAccess;
    t.Base<Actor>()
        .Field<&FSMActor::_initializeKey>("_initializeKey", FieldAccess::Private)
        .Field<&FSMActor::_beginKey>("_beginKey", FieldAccess::Private)
        .Field<&FSMActor::_stopKey>("_stopKey", FieldAccess::Private)
        .Field<&FSMActor::_initializeState>("_initializeState", FieldAccess::Private)
        .Field<&FSMActor::_beginningState>("_beginningState", FieldAccess::Private)
        .Field<&FSMActor::_stoppingState>("_stoppingState", FieldAccess::Private)
        .Field<&FSMActor::_inactiveState>("_inactiveState", FieldAccess::Private)
        .Field<&FSMActor::_activeState>("_activeState", FieldAccess::Private);
}

// Does not call the base version, so its two callback transitions are not added. Begin and Stop
// need neither asset, as they set their state directly.
void AutoFSMActor::OnPrepareRootStateMachineBindings(std::vector<ActorStateBinding>& bindings) {
    auto add = [&bindings](IActorState* from, IActorState* to, ActorStateTransition* transition) {
        ActorStateBinding binding;
        binding.FromState = from;
        binding.ToState = to;
        binding.DisallowReenter = true;
        binding.Transition.Transition = transition;
        binding.Transition.NextStateOnFinish = to;
        bindings.push_back(binding);
    };
    add(inactiveState().State(), beginningState().State(), _inactiveToBeginningTransition.get());
    add(activeState().State(), stoppingState().State(), _activeToStoppingTransition.get());
}

void AutoFSMActor::Describe(engine::TypeBuilder<AutoFSMActor>& t) {
    using engine::FieldAccess;
    t.Base<FSMActor>()
        .Field<&AutoFSMActor::_inactiveToBeginningTransition>("_inactiveToBeginningTransition", FieldAccess::Private)
        .Field<&AutoFSMActor::_activeToStoppingTransition>("_activeToStoppingTransition", FieldAccess::Private);
}

} // namespace kestrun
