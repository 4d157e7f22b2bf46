/*
 * Runs an actor's begin and stop as transitions of a root state machine. Initialisation prepares
 * the states, gathers the bindings and starts the machine; Begin and Stop then set a passing state
 * directly and wait, through one shared subscription, for the machine to report the active or
 * inactive state, at which point the checkout is made. Update evaluates the machine before it
 * raises the frame event, and nothing is raised until the actor is initialised. AutoFSMActor swaps
 * the two callback transitions for bindings built from transition assets.
 */
#include "framework/actors/core/mains/fsm_actor.h"

#include "engine/core/diagnostics/debug.h"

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
    initializeKey_ = initializeKey;
    beginKey_ = beginKey;
    stopKey_ = stopKey;
}

void FSMActor::InitializeAction() {
    // An empty slot, or a state that is no IInitializedSubState, fails the cast and is skipped.
    // This comes before the machine starts, so its first state is ready by then.
    for (StateField* slot : {&initializeState_, &activeState_, &inactiveState_, &beginningState_, &stoppingState_}) {
        // Forced, whether or not the state was initialised before.
        if (auto* sub = dynamic_cast<IInitializedSubState*>(slot->State())) sub->Initialize(SOPool());
    }
    std::vector<ActorStateBinding> bindings;
    // Only the three passing states move on by finishing. Inactive and active get no such binding,
    // as they wait for a begin or a stop.
    bindings.push_back(MakeFinishBinding(StateOf(initializeState_), StateOf(inactiveState_)));
    bindings.push_back(MakeFinishBinding(StateOf(beginningState_), StateOf(activeState_)));
    bindings.push_back(MakeFinishBinding(StateOf(stoppingState_), StateOf(inactiveState_)));
    // Called before Initialize takes the vector, so bindings that an override appends are
    // included.
    OnPrepareRootStateMachineBindings(bindings);
    rootStateMachine_.Initialize(bindings, SOPool());
    IActorState* initial = StateOf(initializeState_);
    // Without an initial state the bindings are still set up, but the machine is not started;
    // FinishAction tests for that.
    if (initial == nullptr) {
        engine::Debug::LogError("Initial Actor State is null " + name(), this);
        return;
    }
    rootStateMachine_.Start(this, initial);
}

void FSMActor::OnPrepareRootStateMachineBindings(std::vector<ActorStateBinding>& bindings) {
    (void)bindings;
    CallbackTransitionInfo toBeginning;
    // OnEvaluateBegin returns false by default, so this transition does not fire by itself until a
    // subclass overrides it; the stop transition below works the same way.
    toBeginning.Callback = TransitionPredicate(this, &FSMActor::EvaluateBegin);
    toBeginning.TransitionCallback = TransitionCallbackAction(this, &FSMActor::OnTransitionToBeginning);
    toBeginning.fromState = StateOf(inactiveState_);
    toBeginning.toState = StateOf(beginningState_);
    toBeginning.disallowReenter = true;
    rootStateMachine_.AddCallbackTransition(toBeginning);
    CallbackTransitionInfo toStopping;
    toStopping.Callback = TransitionPredicate(this, &FSMActor::EvaluateStop);
    toStopping.TransitionCallback = TransitionCallbackAction(this, &FSMActor::OnTransitionToStopping);
    toStopping.fromState = StateOf(activeState_);
    toStopping.toState = StateOf(stoppingState_);
    toStopping.disallowReenter = true;
    rootStateMachine_.AddCallbackTransition(toStopping);
}

void FSMActor::Begin() {
    SetRunning(true);
    if (CanDebug()) engine::Debug::Log("Begin " + name(), this);
    // The wait is set up before SetState, so a transition raised during that call is not missed. A
    // second Begin before active is reached adds no second subscription, but does set the
    // beginning state again.
    if (!isTrackingForActiveAfterBeginning_) {
        isTrackingForActiveAfterBeginning_ = true;
        if (!isSubscribedToRoot_) {
            isSubscribedToRoot_ = true;
            rootStateMachine_.onStateTransition.Subscribe(
                RootTransitionAction(
                    this, &FSMActor::OnRootTransition));
        }
    }
    if (CanDebug()) engine::Debug::Log("Setting beginning state", this);
    rootStateMachine_.SetState(StateOf(beginningState_));
}

void FSMActor::Stop() {
    SetRunning(false);
    if (CanDebug()) engine::Debug::Log("Stop " + name(), this);
    // Stop may come while the begin wait is still on. Both flags are then set over one
    // subscription; reaching inactive clears the stop wait only, and the begin wait keeps the
    // subscription until active is reached.
    if (!isTrackingForInactiveAfterStopping_) {
        isTrackingForInactiveAfterStopping_ = true;
        if (!isSubscribedToRoot_) {
            isSubscribedToRoot_ = true;
            rootStateMachine_.onStateTransition.Subscribe(
                RootTransitionAction(
                    this, &FSMActor::OnRootTransition));
        }
    }
    rootStateMachine_.SetState(StateOf(stoppingState_));
}

bool FSMActor::Reached(IActorState* instance, StateField& slot) {
    IActorState* target = StateOf(slot);
    // Compared through RealReference rather than by pointer, so different instances with the same
    // real reference count as one state. A null on either side never counts as reached.
    return instance != nullptr && target != nullptr && instance->RealReference() == target->RealReference();
}

// One subscription serves both waits; it is dropped when neither is on.
void FSMActor::OnRootTransition(IActorState* from, IActorState* to, IActorStateTransition* transition) {
    (void)from, (void)transition;
    if (isTrackingForActiveAfterBeginning_ && Reached(to, activeState_)) {
        // Cleared before the checkout, so a Begin or Stop called from inside it can start a new
        // wait, which the test at the end then sees.
        isTrackingForActiveAfterBeginning_ = false;
        CheckoutBegin();
    } else if (isTrackingForInactiveAfterStopping_ && Reached(to, inactiveState_)) {
        isTrackingForInactiveAfterStopping_ = false;
        CheckoutStop();
    }
    if (!isTrackingForActiveAfterBeginning_ && !isTrackingForInactiveAfterStopping_ && isSubscribedToRoot_) {
        isSubscribedToRoot_ = false;
        // The action is built anew here, so it must name the same object and method as the one
        // subscribed in Begin or Stop.
        rootStateMachine_.onStateTransition.Unsubscribe(
            RootTransitionAction(this,
                                                                                         &FSMActor::OnRootTransition));
    }
}

void FSMActor::Update() {
    if (!IsInitialized()) return;
    // Evaluated first, so Update subscribers run after any state change this evaluation makes in
    // the frame.
    rootStateMachine_.EvaluateTransitions();
    frameEvents_.Raise(FramePhase::Update);
}

void FSMActor::FixedUpdate() {
    if (IsInitialized()) frameEvents_.Raise(FramePhase::FixedUpdate);
}

void FSMActor::LateUpdate() {
    if (IsInitialized()) frameEvents_.Raise(FramePhase::LateUpdate);
}

void FSMActor::FinishAction() {
    if (rootStateMachine_.IsRunning()) rootStateMachine_.Finish();
}

void FSMActor::Invoke(ActionKey<>* key) {
    // As in ActorActionInvoker, a null key must not match an unset key field, and stop is tested
    // before begin: one key set as both stops the actor.
    if (key == nullptr) return;
    if (key == initializeKey_.get()) {
        InitializeIfNot();
    } else if (key == stopKey_.get()) {
        Stop();
    } else if (key == beginKey_.get()) {
        if (CanDebug()) engine::Debug::Log("Beginning by key", this);
        Begin();
    }
}

void FSMActor::Describe(engine::TypeBuilder<FSMActor>& t) {
    using engine::FieldAccess;
    t.Base<Actor>()
        .Field<&FSMActor::initializeKey_>("_initializeKey", FieldAccess::Private)
        .Field<&FSMActor::beginKey_>("_beginKey", FieldAccess::Private)
        .Field<&FSMActor::stopKey_>("_stopKey", FieldAccess::Private)
        .Field<&FSMActor::initializeState_>("_initializeState", FieldAccess::Private)
        .Field<&FSMActor::beginningState_>("_beginningState", FieldAccess::Private)
        .Field<&FSMActor::stoppingState_>("_stoppingState", FieldAccess::Private)
        .Field<&FSMActor::inactiveState_>("_inactiveState", FieldAccess::Private)
        .Field<&FSMActor::activeState_>("_activeState", FieldAccess::Private);
}

// The base version is not called, so overrides of OnEvaluateBegin, OnEvaluateStop and the two
// OnTransition hooks are not used through it. The caller has already pushed three finish bindings,
// so the vector ends with five.
void AutoFSMActor::OnPrepareRootStateMachineBindings(std::vector<ActorStateBinding>& bindings) {
    auto add = [&bindings](IActorState* from, IActorState* to, ActorStateTransition* transition) {
        ActorStateBinding binding;
        binding.FromState = from;
        binding.ToState = to;
        binding.DisallowReenter = true;
        binding.Transition.Transition = transition;
        // Both target fields are filled from the same argument, so the state entered and the state
        // named for the finish cannot differ.
        binding.Transition.NextStateOnFinish = to;
        bindings.push_back(binding);
    };
    add(inactiveState().State(), beginningState().State(), inactiveToBeginningTransition_.get());
    add(activeState().State(), stoppingState().State(), activeToStoppingTransition_.get());
}

void AutoFSMActor::Describe(engine::TypeBuilder<AutoFSMActor>& t) {
    using engine::FieldAccess;
    t.Base<FSMActor>()
        .Field<&AutoFSMActor::inactiveToBeginningTransition_>("_inactiveToBeginningTransition", FieldAccess::Private)
        .Field<&AutoFSMActor::activeToStoppingTransition_>("_activeToStoppingTransition", FieldAccess::Private);
}

} // namespace kestrun
