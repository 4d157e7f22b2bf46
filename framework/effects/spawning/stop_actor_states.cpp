/*
 * States that end an actor's run, or just themselves, when some condition is met, plus two that
 * start or stop a trigger detector list. Distance and time are checked in a Step driven by an
 * update hook; hits, finished states and stopped particles arrive through subscriptions. Whichever
 * is used is taken on enter and given up on both exit and destruction, so no callback outlives the
 * state. The distance, timer and hit states share one stop mode, while the others act on the actor
 * directly.
 */
#include "framework/effects/spawning/stop_actor_states.h"

#include "engine/core/scene/transform.h"
#include "framework/detection/triggers/trigger_detector_list.h"

namespace kestrun {

// --- StopModeState

void StopModeState::ApplyStopMode() {
    // In Finish mode only this state ends and the actor is not told to stop; any other mode stops
    // the actor, if there is one.
    if (stopMode_ == StopMode::Finish) {
        FinishIfNot();
        return;
    }
    if (IActor* actor = Actor()) actor->Stop();
}

void StopModeState::Describe(engine::TypeBuilder<StopModeState>& t) {
    t.Base<MonoStateComponent>().Field<&StopModeState::stopMode_>("_stopMode");
}

// --- StopActorAfterTravelledDistanceState

void StopActorAfterTravelledDistanceState::OnActorEnter() {
    StopModeState::OnActorEnter();
    travelledDistance_ = 0.0f;
    engine::Transform* moved = MainTransform();
    // Both positions start where the actor stands on enter, so a jump made before that, such as a
    // pooled actor being placed, adds nothing to the distance.
    oldPosition_ = currentPosition_ = moved == nullptr ? engine::Vector3{} : moved->position();
    hook_.Subscribe(UpdateBehaviour(), Action<>(this, &StopActorAfterTravelledDistanceState::Step));
}

void StopActorAfterTravelledDistanceState::Step() {
    // Once past the limit the state does nothing more until the next enter, so the stop mode is
    // applied once per enter.
    if (travelledDistance_ > distanceToReturn_) return;
    engine::Transform* moved = MainTransform();
    if (moved == nullptr) return;
    currentPosition_ = moved->position();
    // Sums the path rather than the straight line from the start: 3 units out and 3 back count as
    // 6.
    travelledDistance_ += engine::Vector3::Distance(oldPosition_, currentPosition_);
    oldPosition_ = currentPosition_;
    // The limit itself must be exceeded. With a limit of 10, reaching exactly 10 goes on, and the
    // next move of 0.5 stops. This comes last because stopping may exit the state and release the
    // hook.
    if (travelledDistance_ > distanceToReturn_) ApplyStopMode();
}

void StopActorAfterTravelledDistanceState::OnActorExit() {
    StopModeState::OnActorExit();
    hook_.Release();
}

void StopActorAfterTravelledDistanceState::OnDestroy(bool applicationQuitting) {
    hook_.Release();
    StopModeState::OnDestroy(applicationQuitting);
}

void StopActorAfterTravelledDistanceState::Describe(engine::TypeBuilder<StopActorAfterTravelledDistanceState>& t) {
    t.Base<StopModeState>().Field<&StopActorAfterTravelledDistanceState::distanceToReturn_>("_distanceToReturn");
}

// --- StopActorOnTimerFinishState

void StopActorOnTimerFinishState::OnActorEnter() {
    StopModeState::OnActorEnter();
    // Restarts the authored timer, which would otherwise still be finished from an earlier run and
    // make Step return at once.
    timer_.Reset();
    hook_.Subscribe(UpdateBehaviour(), Action<>(this, &StopActorOnTimerFinishState::Step));
}

void StopActorOnTimerFinishState::Step() {
    // A finished timer blocks further steps, so the stop mode is applied only in the update where
    // the timer runs out.
    if (timer_.IsFinished()) return;
    timer_.Tick(1.0f);
    if (timer_.IsFinished()) ApplyStopMode();
}

void StopActorOnTimerFinishState::OnActorExit() {
    StopModeState::OnActorExit();
    hook_.Release();
}

void StopActorOnTimerFinishState::OnDestroy(bool applicationQuitting) {
    hook_.Release();
    StopModeState::OnDestroy(applicationQuitting);
}

void StopActorOnTimerFinishState::Describe(engine::TypeBuilder<StopActorOnTimerFinishState>& t) {
    t.Base<StopModeState>().Field<&StopActorOnTimerFinishState::timer_>("_timer");
}

// --- StopActorAfterHitState

void StopActorAfterHitState::OnActorEnter() {
    StopModeState::OnActorEnter();
    // Drops a subscription left from an earlier enter, so entering twice without an exit does not
    // subscribe twice.
    Release();
    // Remembers the detector actually subscribed to, so Release leaves the right one even if the
    // configured detector is changed in the meantime.
    subscribed_ = triggerDetector_;
    if (subscribed_) subscribed_->SubscribeOnTriggerEnter({this, &StopActorAfterHitState::OnTriggerDetectorEnter});
}

void StopActorAfterHitState::OnTriggerDetectorEnter(engine::Collider* collider) {
    // The tag is read from the collider's own scene object, not from a parent or the actor it
    // belongs to, and must match exactly.
    if (collider != nullptr && collider->sceneObject()->tag() == triggerTag_) ApplyStopMode();
}

void StopActorAfterHitState::Release() {
    if (subscribed_) subscribed_->UnsubscribeOnTriggerEnter({this, &StopActorAfterHitState::OnTriggerDetectorEnter});
    // Clearing the reference makes a second Release do nothing, which happens when destruction
    // follows an exit.
    subscribed_ = nullptr;
}

void StopActorAfterHitState::OnActorExit() {
    StopModeState::OnActorExit();
    Release();
}

void StopActorAfterHitState::OnDestroy(bool applicationQuitting) {
    Release();
    StopModeState::OnDestroy(applicationQuitting);
}

void StopActorAfterHitState::Describe(engine::TypeBuilder<StopActorAfterHitState>& t) {
    t.Base<StopModeState>()
        .Field<&StopActorAfterHitState::triggerDetector_>("_triggerDetector")
        .Field<&StopActorAfterHitState::triggerTag_>("_triggerTag");
}

// --- StopActorOnStateFinishState

void StopActorOnStateFinishState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    Release();
    subscribed_ = state_;
    if (subscribed_) subscribed_->SubscribeOnStateFinish({this, &StopActorOnStateFinishState::OnStateFinish});
}

void StopActorOnStateFinishState::OnStateFinish(IActorState* state) {
    (void)state;
    // The watched state may finish because the actor is already stopping, so this asks for a stop
    // only if one is still due.
    if (IActor* actor = Actor()) actor->StopIfNot();
}

void StopActorOnStateFinishState::Release() {
    if (subscribed_) subscribed_->UnsubscribeOnStateFinish({this, &StopActorOnStateFinishState::OnStateFinish});
    subscribed_ = nullptr;
}

void StopActorOnStateFinishState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    Release();
}

void StopActorOnStateFinishState::OnDestroy(bool applicationQuitting) {
    // Unsubscribes before the base teardown, so the watched state cannot call back into a
    // half-destroyed object.
    Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void StopActorOnStateFinishState::Describe(engine::TypeBuilder<StopActorOnStateFinishState>& t) {
    t.Base<MonoStateComponent>().Field<&StopActorOnStateFinishState::state_>("_state");
}

// --- OnParticleStopStopActorState

void OnParticleStopStopActorState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    Release();
    subscribed_ = particleListener_;
    if (subscribed_) subscribed_->onParticleStopped.Subscribe({this, &OnParticleStopStopActorState::OnParticleStopped});
}

void OnParticleStopStopActorState::OnParticleStopped(ParticleListener* listener) {
    (void)listener;
    if (IActor* actor = Actor()) actor->Stop();
}

void OnParticleStopStopActorState::Release() {
    // Works on the remembered listener, which is null if none was set on enter.
    if (subscribed_)
        subscribed_->onParticleStopped.Unsubscribe({this, &OnParticleStopStopActorState::OnParticleStopped});
    subscribed_ = nullptr;
}

void OnParticleStopStopActorState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    Release();
}

void OnParticleStopStopActorState::OnDestroy(bool applicationQuitting) {
    Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void OnParticleStopStopActorState::Describe(engine::TypeBuilder<OnParticleStopStopActorState>& t) {
    t.Base<MonoStateComponent>().Field<&OnParticleStopStopActorState::particleListener_>("_particleListener");
}

// --- the trigger-detector list states

void StartTriggerDetectorListOnEnterState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    auto variable = detectorListCVK_ ? detectorListCVK_->Get(VariableBlackboard()) : nullptr;
    TriggerDetectorList* list = variable ? variable->Value().get() : nullptr;
    if (list == nullptr) return;
    // The list has to be initialized before it begins. One that is already running is left as it
    // is, so its current run is not restarted.
    if (!list->IsInitialized()) list->InitializeIfNot();
    if (!list->IsRunning()) list->BeginIfNot(nullptr);
}

void StartTriggerDetectorListOnEnterState::Describe(engine::TypeBuilder<StartTriggerDetectorListOnEnterState>& t) {
    t.Base<MonoStateComponent>().Field<&StartTriggerDetectorListOnEnterState::detectorListCVK_>("_detectorListCVK");
}

void StopTriggerDetectorListOnExitState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    // The key is looked up again at exit, so the list stopped is the one the variable holds now,
    // whoever started it. A missing key, variable or list makes this a no-op.
    auto variable = detectorListCVK_ ? detectorListCVK_->Get(VariableBlackboard()) : nullptr;
    if (TriggerDetectorList* list = variable ? variable->Value().get() : nullptr) list->StopIfNot();
}

void StopTriggerDetectorListOnExitState::Describe(engine::TypeBuilder<StopTriggerDetectorListOnExitState>& t) {
    t.Base<MonoStateComponent>().Field<&StopTriggerDetectorListOnExitState::detectorListCVK_>("_detectorListCVK");
}

} // namespace kestrun
