#include "framework/effects/spawning/stop_actor_states.h"

#include "engine/core/transform.h"
#include "framework/detection/triggers/trigger_detector_list.h"
#include "framework/effects/model/state_updates.h"

namespace kestrun {

// --- StopModeState

void StopModeState::ApplyStopMode() {
    if (_stopMode == StopMode::Finish) {
        FinishIfNot();
        return;
    }
    if (IActor* actor = Actor()) actor->Stop();
}

void StopModeState::Describe(engine::TypeBuilder<StopModeState>& t) {
    t.Base<MonoStateComponent>().Field<&StopModeState::_stopMode>("_stopMode");
}

// --- StopActorAfterTravelledDistanceState

void StopActorAfterTravelledDistanceState::OnActorEnter() {
    StopModeState::OnActorEnter();
    _travelledDistance = 0.0f;
    engine::Transform* moved = MainTransform();
    _oldPosition = _currentPosition = moved == nullptr ? engine::Vector3{} : moved->position();
    hook_.Subscribe(StateUpdates(*this), Action<>(this, &StopActorAfterTravelledDistanceState::Step));
}

void StopActorAfterTravelledDistanceState::Step() {
    if (_travelledDistance > _distanceToReturn) return;
    engine::Transform* moved = MainTransform();
    if (moved == nullptr) return;
    _currentPosition = moved->position();
    _travelledDistance += engine::Vector3::Distance(_oldPosition, _currentPosition);
    _oldPosition = _currentPosition;
    if (_travelledDistance > _distanceToReturn) ApplyStopMode();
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
    t.Base<StopModeState>().Field<&StopActorAfterTravelledDistanceState::_distanceToReturn>("_distanceToReturn");
}

// --- StopActorOnTimerFinishState

void StopActorOnTimerFinishState::OnActorEnter() {
    StopModeState::OnActorEnter();
    _timer.Reset();
    hook_.Subscribe(StateUpdates(*this), Action<>(this, &StopActorOnTimerFinishState::Step));
}

void StopActorOnTimerFinishState::Step() {
    if (_timer.IsFinished()) return;
    _timer.Tick(1.0f);
    if (_timer.IsFinished()) ApplyStopMode();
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
    t.Base<StopModeState>().Field<&StopActorOnTimerFinishState::_timer>("_timer");
}

// --- StopActorAfterHitState

void StopActorAfterHitState::OnActorEnter() {
    StopModeState::OnActorEnter();
    Release();
    subscribed_ = _triggerDetector;
    if (subscribed_) subscribed_->SubscribeOnTriggerEnter({this, &StopActorAfterHitState::OnTriggerDetectorEnter});
}

void StopActorAfterHitState::OnTriggerDetectorEnter(engine::Collider* collider) {
    if (collider != nullptr && collider->sceneObject()->tag() == _triggerTag) ApplyStopMode();
}

void StopActorAfterHitState::Release() {
    if (subscribed_) subscribed_->UnsubscribeOnTriggerEnter({this, &StopActorAfterHitState::OnTriggerDetectorEnter});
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
        .Field<&StopActorAfterHitState::_triggerDetector>("_triggerDetector")
        .Field<&StopActorAfterHitState::_triggerTag>("_triggerTag");
}

// --- StopActorOnStateFinishState

void StopActorOnStateFinishState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    Release();
    subscribed_ = _state;
    if (subscribed_) subscribed_->SubscribeOnStateFinish({this, &StopActorOnStateFinishState::OnStateFinish});
}

void StopActorOnStateFinishState::OnStateFinish(IActorState* state) {
    (void)state;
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
    Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void StopActorOnStateFinishState::Describe(engine::TypeBuilder<StopActorOnStateFinishState>& t) {
    t.Base<MonoStateComponent>().Field<&StopActorOnStateFinishState::_state>("_state");
}

// --- OnParticleStopStopActorState

void OnParticleStopStopActorState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    Release();
    subscribed_ = _particleListener;
    if (subscribed_) subscribed_->onParticleStopped.Subscribe({this, &OnParticleStopStopActorState::OnParticleStopped});
}

void OnParticleStopStopActorState::OnParticleStopped(ParticleListener* listener) {
    (void)listener;
    if (IActor* actor = Actor()) actor->Stop();
}

void OnParticleStopStopActorState::Release() {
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
    t.Base<MonoStateComponent>().Field<&OnParticleStopStopActorState::_particleListener>("_particleListener");
}

// --- the trigger-detector list states

void StartTriggerDetectorListOnEnterState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    auto variable = _detectorListCVK ? _detectorListCVK->Get(VariableBlackboard()) : nullptr;
    TriggerDetectorList* list = variable ? variable->Value().get() : nullptr;
    if (list == nullptr) return;
    if (!list->IsInitialized()) list->InitializeIfNot();
    if (!list->IsRunning()) list->BeginIfNot(nullptr);
}

void StartTriggerDetectorListOnEnterState::Describe(engine::TypeBuilder<StartTriggerDetectorListOnEnterState>& t) {
    t.Base<MonoStateComponent>().Field<&StartTriggerDetectorListOnEnterState::_detectorListCVK>("_detectorListCVK");
}

void StopTriggerDetectorListOnExitState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    auto variable = _detectorListCVK ? _detectorListCVK->Get(VariableBlackboard()) : nullptr;
    if (TriggerDetectorList* list = variable ? variable->Value().get() : nullptr) list->StopIfNot();
}

void StopTriggerDetectorListOnExitState::Describe(engine::TypeBuilder<StopTriggerDetectorListOnExitState>& t) {
    t.Base<MonoStateComponent>().Field<&StopTriggerDetectorListOnExitState::_detectorListCVK>("_detectorListCVK");
}

} // namespace kestrun
