#include "framework/actors/core/zidaziz_actor.h"

#include "engine/core/debug.h"
#include "engine/core/scene_object.h"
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
    if (state != nullptr && state->IsRunning()) state->CheckoutExit();
}

void UpdateSlot(StateField& slot, IMainBehaviour* main) {
    if (IActorState* state = slot.State()) state->UpdateDataRecursively(main);
}

} // namespace

void ZidazizActor::Start() {
    if (!_beginAtStart) return;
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
    if (BothAlways()) _alwaysBeforeInitializeState.InitializeIfNeedsInitialize(pool);
    if (_useAlwaysState) _alwaysState.InitializeIfNeedsInitialize(pool);
    for (StateField* slot : {&_initializeState, &_beginningState, &_runningState, &_stoppingState})
        slot->InitializeIfNeedsInitialize(pool);
    if (BothAlways()) EnterSlot(_alwaysBeforeInitializeState, this);
    EnterSlot(_initializeState, this);
    if (_useAlwaysState) EnterSlot(_alwaysState, this);
}

void ZidazizActor::EnterRunning() {
    if (IActorState* beginning = _beginningState.State()) beginning->CheckoutExit();
    EnterSlot(_runningState, this);
}

void ZidazizActor::Begin() {
    if (IsRunning()) return;
    if (CanDebug()) engine::Debug::Log("Begin Zidaziz: " + name(), this);
    ExitSlotIfRunning(_stoppingState);
    IActorState* beginning = _beginningState.State();
    EnterSlot(_beginningState, this);
    if (beginning == nullptr || beginning->IsFinished()) {
        if (CanDebug()) engine::Debug::Log("Beginning Finish Immediately.", this);
        EnterRunning();
    } else {
        beginning->SubscribeOnStateFinish(Action<IActorState*>(this, &ZidazizActor::OnBeginningFinish));
    }
    SetRunning(true);
    CheckoutBegin();
}

void ZidazizActor::OnBeginningFinish(IActorState* state) {
    if (CanDebug()) engine::Debug::Log("OnBeginningFinish", this);
    state->UnsubscribeOnStateFinish(Action<IActorState*>(this, &ZidazizActor::OnBeginningFinish));
    EnterRunning();
}

void ZidazizActor::Stop() {
    if (!IsRunning()) return;
    if (CanDebug()) engine::Debug::Log("Stop Zidaziz: " + name(), this);
    ExitSlotIfRunning(_initializeState);
    ExitSlotIfRunning(_beginningState);
    ExitSlotIfRunning(_runningState);
    IActorState* stopping = _stoppingState.State();
    EnterSlot(_stoppingState, this);
    const bool finishedAtOnce = stopping == nullptr || stopping->IsFinished();
    if (stopping != nullptr) {
        if (finishedAtOnce)
            stopping->CheckoutExit();
        else
            stopping->SubscribeOnStateFinish(Action<IActorState*>(this, &ZidazizActor::OnStoppingFinish));
    }
    SetRunning(false);
    if (finishedAtOnce) {
        ReturnToPool();
        if (_stopMeansSetActiveFalse) sceneObject()->SetActive(false);
    }
    CheckoutStop();
}

void ZidazizActor::OnStoppingFinish(IActorState* state) {
    state->UnsubscribeOnStateFinish(Action<IActorState*>(this, &ZidazizActor::OnStoppingFinish));
    state->CheckoutExit();
    ReturnToPool();
}

void ZidazizActor::ReturnToPool() {
    if (!_stopMeansReturnPool) return;
    if (GOPoolMember* member = PoolMember()) member->ReturnPool();
}

void ZidazizActor::FinishAction() {
    if (!_useAlwaysState) return;
    ExitSlotIfRunning(_alwaysState);
    if (_useAlwaysBeforeInitialize) ExitSlotIfRunning(_alwaysBeforeInitializeState);
}

void ZidazizActor::OnUpdateDataRecursively() {
    Actor::OnUpdateDataRecursively();
    if (_useAlwaysState) {
        UpdateSlot(_alwaysState, this);
        if (_useAlwaysBeforeInitialize) UpdateSlot(_alwaysBeforeInitializeState, this);
    }
    for (StateField* slot : {&_initializeState, &_beginningState, &_runningState, &_stoppingState})
        UpdateSlot(*slot, this);
}

void ZidazizActor::Describe(engine::TypeBuilder<ZidazizActor>& t) {
    using engine::FieldAccess;
    t.Base<Actor>()
        .Field<&ZidazizActor::_useAlwaysState>("_useAlwaysState", FieldAccess::Private)
        .Field<&ZidazizActor::_useAlwaysBeforeInitialize>("_useAlwaysBeforeInitialize", FieldAccess::Private)
        .Field<&ZidazizActor::_alwaysBeforeInitializeState>("_alwaysBeforeInitializeState", FieldAccess::Private)
        .Field<&ZidazizActor::_alwaysState>("_alwaysState", FieldAccess::Private)
        .Field<&ZidazizActor::_initializeState>("_initializeState", FieldAccess::Private)
        .Field<&ZidazizActor::_beginningState>("_beginningState", FieldAccess::Private)
        .Field<&ZidazizActor::_runningState>("_runningState", FieldAccess::Private)
        .Field<&ZidazizActor::_stoppingState>("_stoppingState", FieldAccess::Private)
        .Field<&ZidazizActor::_stopMeansReturnPool>("_stopMeansReturnPool", FieldAccess::Private)
        .Field<&ZidazizActor::_stopMeansSetActiveFalse>("_stopMeansSetActiveFalse", FieldAccess::Private)
        .Field<&ZidazizActor::_beginAtStart>("_beginAtStart", FieldAccess::Private);
}

} // namespace kestrun
