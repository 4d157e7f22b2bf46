/*
 * Runs an actor through state slots for initialising, beginning, running and stopping, with
 * optional always states beside them. A beginning or stopping state that does not finish on entry
 * is waited for through a finish subscription, and the callback completes the transition. Empty
 * slots are skipped, so an actor may fill just some of them. Update, FixedUpdate and LateUpdate
 * raise frame events only while the actor is running.
 */
#include "framework/actors/core/mains/zidaziz_actor.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "framework/foundation/pools/go_pool_member.h"

namespace kestrun {

void ZidazizActor::SubscribeOnUpdate(Action<> action) { frameEvents_.Subscribe(FramePhase::Update, std::move(action)); }
void ZidazizActor::UnsubscribeOnUpdate(const Action<>& action) { frameEvents_.Unsubscribe(FramePhase::Update, action); }
void ZidazizActor::SubscribeOnFixedUpdate(Action<> action) {
    frameEvents_.Subscribe(FramePhase::FixedUpdate, std::move(action));
}
void ZidazizActor::UnsubscribeOnFixedUpdate(const Action<>& action) {
    frameEvents_.Unsubscribe(FramePhase::FixedUpdate, action);
}
void ZidazizActor::SubscribeOnLateUpdate(Action<> action) {
    frameEvents_.Subscribe(FramePhase::LateUpdate, std::move(action));
}
void ZidazizActor::UnsubscribeOnLateUpdate(const Action<>& action) {
    frameEvents_.Unsubscribe(FramePhase::LateUpdate, action);
}

namespace {

void EnterSlot(StateField& slot, IMainBehaviour* main) {
    if (IActorState* state = slot.State()) state->CheckoutEnter(main);
}

void ExitSlotIfRunning(StateField& slot) {
    IActorState* state = slot.State();
    // The running check lets callers exit a slot without knowing whether it was entered.
    if (state != nullptr && state->IsRunning()) state->CheckoutExit();
}

void UpdateSlot(StateField& slot, IMainBehaviour* main) {
    if (IActorState* state = slot.State()) state->UpdateDataRecursively(main);
}

} // namespace

void ZidazizActor::Start() {
    if (!beginAtStart_) return;
    InitializeIfNot();
    BeginIfNot();
}

void ZidazizActor::Update() {
    if (IsRunning()) frameEvents_.Raise(FramePhase::Update);
}

void ZidazizActor::FixedUpdate() {
    if (IsRunning()) frameEvents_.Raise(FramePhase::FixedUpdate);
}

void ZidazizActor::LateUpdate() {
    if (IsRunning()) frameEvents_.Raise(FramePhase::LateUpdate);
}

void ZidazizActor::InitializeAction() {
    if (IConfiguredUpdateBehaviour* handler = ConfiguredUpdateHandler()) handler->InitializeIfNot();
    IScriptableObjectPool* pool = SOPool();
    if (BothAlways()) alwaysBeforeInitializeState_.InitializeIfNeedsInitialize(pool);
    if (useAlwaysState_) alwaysState_.InitializeIfNeedsInitialize(pool);
    // The slots are initialised before the first one is entered. Entry then follows a fixed order:
    // the before-initialise state, the initialise state, the always state.
    for (StateField* slot : {&initializeState_, &beginningState_, &runningState_, &stoppingState_})
        slot->InitializeIfNeedsInitialize(pool);
    if (BothAlways()) EnterSlot(alwaysBeforeInitializeState_, this);
    EnterSlot(initializeState_, this);
    if (useAlwaysState_) EnterSlot(alwaysState_, this);
}

void ZidazizActor::EnterRunning() {
    // Shared by the immediate path in Begin and by OnBeginningFinish; with an empty beginning slot
    // it goes straight to the running state.
    if (IActorState* beginning = beginningState_.State()) beginning->CheckoutExit();
    EnterSlot(runningState_, this);
}

void ZidazizActor::Begin() {
    if (IsRunning()) return;
    if (CanDebug()) engine::Debug::Log("Begin Zidaziz: " + name(), this);
    // A stopping state from an earlier Stop may still be playing; it is left before beginning
    // again.
    ExitSlotIfRunning(stoppingState_);
    IActorState* beginning = beginningState_.State();
    EnterSlot(beginningState_, this);
    // Checked after entry, so a state that finishes inside CheckoutEnter counts as immediate. Only
    // an unfinished one is subscribed to, and the running state then waits for OnBeginningFinish.
    if (beginning == nullptr || beginning->IsFinished()) {
        if (CanDebug()) engine::Debug::Log("Beginning Finish Immediately.", this);
        EnterRunning();
    } else {
        beginning->SubscribeOnStateFinish(Action<IActorState*>(this, &ZidazizActor::OnBeginningFinish));
    }
    // Set even while the beginning state is still playing, so frame events already flow during it.
    SetRunning(true);
    CheckoutBegin();
}

void ZidazizActor::OnBeginningFinish(IActorState* state) {
    if (CanDebug()) engine::Debug::Log("OnBeginningFinish", this);
    // Removes the subscription through an equal Action built from the same object and method. Left
    // in place, a later finish of this state would call EnterRunning again.
    state->UnsubscribeOnStateFinish(Action<IActorState*>(this, &ZidazizActor::OnBeginningFinish));
    EnterRunning();
}

void ZidazizActor::Stop() {
    if (!IsRunning()) return;
    if (CanDebug()) engine::Debug::Log("Stop Zidaziz: " + name(), this);
    // The always states are not exited by a stop; FinishAction does that.
    ExitSlotIfRunning(initializeState_);
    ExitSlotIfRunning(beginningState_);
    ExitSlotIfRunning(runningState_);
    IActorState* stopping = stoppingState_.State();
    EnterSlot(stoppingState_, this);
    // True for an empty slot or a state finished on entry. Otherwise the state stays entered until
    // OnStoppingFinish exits it and calls ReturnToPool.
    const bool finishedAtOnce = stopping == nullptr || stopping->IsFinished();
    if (stopping != nullptr) {
        if (finishedAtOnce)
            stopping->CheckoutExit();
        else
            stopping->SubscribeOnStateFinish(Action<IActorState*>(this, &ZidazizActor::OnStoppingFinish));
    }
    // Cleared before the object can go back to the pool, so it is returned as a stopped actor.
    // CheckoutStop runs below even if the stopping state is still playing.
    SetRunning(false);
    if (finishedAtOnce) {
        ReturnToPool();
        if (stopMeansSetActiveFalse_) sceneObject()->SetActive(false);
    }
    CheckoutStop();
}

void ZidazizActor::OnStoppingFinish(IActorState* state) {
    state->UnsubscribeOnStateFinish(Action<IActorState*>(this, &ZidazizActor::OnStoppingFinish));
    state->CheckoutExit();
    ReturnToPool();
}

void ZidazizActor::ReturnToPool() {
    if (!stopMeansReturnPool_) return;
    if (GOPoolMember* member = PoolMember()) member->ReturnPool();
}

void ZidazizActor::FinishAction() {
    // With useAlwaysState_ off nothing is exited here, whatever useAlwaysBeforeInitialize_ says.
    // Otherwise the exits run in the reverse order of entry.
    if (!useAlwaysState_) return;
    ExitSlotIfRunning(alwaysState_);
    if (useAlwaysBeforeInitialize_) ExitSlotIfRunning(alwaysBeforeInitializeState_);
}

void ZidazizActor::OnUpdateDataRecursively() {
    Actor::OnUpdateDataRecursively();
    if (useAlwaysState_) {
        UpdateSlot(alwaysState_, this);
        if (useAlwaysBeforeInitialize_) UpdateSlot(alwaysBeforeInitializeState_, this);
    }
    // These four slots are refreshed whether or not their states are entered at the moment.
    for (StateField* slot : {&initializeState_, &beginningState_, &runningState_, &stoppingState_})
        UpdateSlot(*slot, this);
}

void ZidazizActor::Describe(engine::TypeBuilder<ZidazizActor>& t) {
    using engine::FieldAccess;
    t.Base<Actor>()
        .Field<&ZidazizActor::useAlwaysState_>("_useAlwaysState", FieldAccess::Private)
        .Field<&ZidazizActor::useAlwaysBeforeInitialize_>("_useAlwaysBeforeInitialize", FieldAccess::Private)
        .Field<&ZidazizActor::alwaysBeforeInitializeState_>("_alwaysBeforeInitializeState", FieldAccess::Private)
        .Field<&ZidazizActor::alwaysState_>("_alwaysState", FieldAccess::Private)
        .Field<&ZidazizActor::initializeState_>("_initializeState", FieldAccess::Private)
        .Field<&ZidazizActor::beginningState_>("_beginningState", FieldAccess::Private)
        .Field<&ZidazizActor::runningState_>("_runningState", FieldAccess::Private)
        .Field<&ZidazizActor::stoppingState_>("_stoppingState", FieldAccess::Private)
        .Field<&ZidazizActor::stopMeansReturnPool_>("_stopMeansReturnPool", FieldAccess::Private)
        .Field<&ZidazizActor::stopMeansSetActiveFalse_>("_stopMeansSetActiveFalse", FieldAccess::Private)
        .Field<&ZidazizActor::beginAtStart_>("_beginAtStart", FieldAccess::Private);
}

} // namespace kestrun
