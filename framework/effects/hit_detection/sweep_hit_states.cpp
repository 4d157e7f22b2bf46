#include "framework/effects/hit_detection/sweep_hit_states.h"

#include <string>

#include "engine/core/debug.h"
#include "framework/effects/model/state_updates.h"

namespace kestrun {

namespace {

void FirstEnableAll(const FrameDetectionWorkerList& workers) {
    for (const auto& worker : workers)
        if (worker) worker->OnFirstEnable();
}

} // namespace

// --- ActivationContinuousHitDetectionState

void ActivationContinuousHitDetectionState::OnFirstEnable() {
    HitRelayState::OnFirstEnable();
    FirstEnableAll(_workers);
}

void ActivationContinuousHitDetectionState::OnActorEnter() {
    HitRelayState::OnActorEnter();
    for (const auto& worker : _workers) {
        if (!worker) continue;
        worker->onHit.Subscribe(RelayAction());
        worker->EnterIfNot(StateUpdates(*this), VariableBlackboard(), Actor());
    }
    // One sample per worker: what it found is all this entry reports.
    if (_singleHitPerEnter)
        for (const auto& worker : _workers)
            if (worker) worker->ExitIfNot();
}

void ActivationContinuousHitDetectionState::OnActorExit() {
    HitRelayState::OnActorExit();
    for (const auto& worker : _workers) {
        if (!worker) continue;
        worker->ExitIfNot();
        worker->onHit.Unsubscribe(RelayAction());
    }
}

void ActivationContinuousHitDetectionState::Describe(engine::TypeBuilder<ActivationContinuousHitDetectionState>& t) {
    t.Base<HitRelayState>()
        .Field<&ActivationContinuousHitDetectionState::_workers>("_workers")
        .Field<&ActivationContinuousHitDetectionState::_singleHitPerEnter>("_singleHitPerEnter");
}

// --- AnimationContinuousHitDetectionState

void AnimationContinuousHitDetectionState::OnFirstEnable() {
    HitRelayState::OnFirstEnable();
    FirstEnableAll(_workers);
}

void AnimationContinuousHitDetectionState::OnActorEnter() {
    HitRelayState::OnActorEnter();
    Unregister();
    _playData.Get(VariableBlackboard());
    registered_ = _playData.Variable ? _playData.Variable->Value() : nullptr;
    if (!registered_) {
        engine::Debug::LogError("AnimationContinuousHitDetectionState: no play data; no sweep will run", this);
        return;
    }
    registered_->RegisterToAllEventWindows(_eventKey.get(), this, &AnimationContinuousHitDetectionState::OnWindowStart,
                                           &AnimationContinuousHitDetectionState::OnWindowEnd);
}

void AnimationContinuousHitDetectionState::OnWindowStart(AnimationEventWindow* window) {
    (void)window;
    for (const auto& worker : _workers) {
        if (!worker) continue;
        worker->EnterIfNot(StateUpdates(*this), VariableBlackboard(), Actor());
        worker->onHit.Subscribe(RelayAction());
    }
}

void AnimationContinuousHitDetectionState::OnWindowEnd(AnimationEventWindow* window) {
    (void)window;
    for (const auto& worker : _workers) {
        if (!worker) continue;
        if (worker->IsRunning()) worker->onHit.Unsubscribe(RelayAction());
        worker->ExitIfNot();
    }
}

void AnimationContinuousHitDetectionState::Unregister() {
    if (!registered_) return;
    registered_->UnregisterFromAllEventWindows(_eventKey.get(), this,
                                               &AnimationContinuousHitDetectionState::OnWindowStart,
                                               &AnimationContinuousHitDetectionState::OnWindowEnd);
    registered_.reset();
}

void AnimationContinuousHitDetectionState::OnActorExit() {
    HitRelayState::OnActorExit();
    Unregister();
    OnWindowEnd(nullptr);
}

void AnimationContinuousHitDetectionState::OnDestroy(bool applicationQuitting) {
    Unregister();
    for (const auto& worker : _workers)
        if (worker) worker->ExitIfNot();
    HitRelayState::OnDestroy(applicationQuitting);
}

void AnimationContinuousHitDetectionState::Describe(engine::TypeBuilder<AnimationContinuousHitDetectionState>& t) {
    using Self = AnimationContinuousHitDetectionState;
    t.Base<HitRelayState>()
        .Field<&Self::_playData>("_playData")
        .Field<&Self::_eventKey>("_eventKey")
        .Field<&Self::_workers>("_workers");
}

// --- AnimationPointBasedAttackDetectionState

void AnimationPointBasedAttackDetectionState::OnFirstEnable() {
    HitRelayState::OnFirstEnable();
    for (const auto& factory : _frameDetectionFactories) {
        std::shared_ptr<IFrameHitDetection> sweep = factory ? factory->Create() : nullptr;
        if (sweep) sweep->Initialize();
        _frameHitDetections.push_back(std::move(sweep));
    }
}

void AnimationPointBasedAttackDetectionState::OnActorEnter() {
    HitRelayState::OnActorEnter();
    Unregister();
    IVariableBlackboard* blackboard = VariableBlackboard();
    _detectionPoint.Get(blackboard);
    _playData.Get(blackboard);
    for (const auto& sweep : _frameHitDetections)
        if (sweep) sweep->UpdateParameters(blackboard, dynamic_cast<IRelationObject*>(Actor()));
    registered_ = _playData.Variable ? _playData.Variable->Value() : nullptr;
    if (registered_)
        registered_->RegisterToAllEventWindows(_attackKey.get(), this,
                                               &AnimationPointBasedAttackDetectionState::OnAttackStart,
                                               &AnimationPointBasedAttackDetectionState::OnAttackEnd);
    else
        engine::Debug::LogError("AnimationPointBasedAttackDetectionState: no play data; no sweep will run", this);
    _updateListener.onInvoked = Action<>(this, &AnimationPointBasedAttackDetectionState::OnUpdate);
    _updateListener.RegisterTry(StateUpdates(*this));
}

void AnimationPointBasedAttackDetectionState::OnUpdate() {
    const engine::Transform* point = _detectionPoint.Value().get();
    if (point == nullptr) return;
    for (DetectionRunner& runner : _detectionRunners) runner.TryUpdate(point->position(), point->rotation());
}

int AnimationPointBasedAttackDetectionState::IndexOf(const AnimationEventWindow* window) const {
    const int index = window == nullptr ? -1 : window->AssignedIndex();
    const bool valid = index >= 0 && static_cast<size_t>(index) < _frameHitDetections.size() &&
                       static_cast<size_t>(index) < _detectionRunners.size() && _frameHitDetections[index];
    if (valid) return index;
    engine::Debug::LogError("AnimationPointBasedAttackDetectionState: window index " + std::to_string(index) +
                                " has no sweep or runner",
                            this);
    return -1;
}

void AnimationPointBasedAttackDetectionState::OnAttackStart(AnimationEventWindow* window) {
    const int i = IndexOf(window);
    if (i < 0) return;
    _frameHitDetections[i]->SubscribeOnUniqueMainHit(RelayAction());
    const engine::Transform* point = _detectionPoint.Value().get();
    _detectionRunners[i].TryStart(_frameHitDetections[i].get(), point != nullptr ? point->position() : engine::Vector3{});
}

void AnimationPointBasedAttackDetectionState::OnAttackEnd(AnimationEventWindow* window) {
    const int i = IndexOf(window);
    if (i < 0) return;
    _frameHitDetections[i]->UnsubscribeOnUniqueMainHit(RelayAction());
    _detectionRunners[i].TryStop();
}

void AnimationPointBasedAttackDetectionState::Unregister() {
    _updateListener.UnregisterTry();
    if (registered_)
        registered_->UnregisterFromAllEventWindows(_attackKey.get(), this,
                                                   &AnimationPointBasedAttackDetectionState::OnAttackStart,
                                                   &AnimationPointBasedAttackDetectionState::OnAttackEnd);
    registered_.reset();
}

void AnimationPointBasedAttackDetectionState::OnActorExit() {
    HitRelayState::OnActorExit();
    Unregister();
    for (size_t i = 0; i < _detectionRunners.size(); ++i) {
        if (_detectionRunners[i].IsRunning() && i < _frameHitDetections.size() && _frameHitDetections[i])
            _frameHitDetections[i]->UnsubscribeOnUniqueMainHit(
                RelayAction());
        _detectionRunners[i].TryStop();
    }
}

void AnimationPointBasedAttackDetectionState::OnDestroy(bool applicationQuitting) {
    Unregister();
    for (const auto& sweep : _frameHitDetections)
        if (sweep) sweep->UnsubscribeOnUniqueMainHit(RelayAction());
    HitRelayState::OnDestroy(applicationQuitting);
}

void AnimationPointBasedAttackDetectionState::Describe(
    engine::TypeBuilder<AnimationPointBasedAttackDetectionState>& t) {
    using Self = AnimationPointBasedAttackDetectionState;
    t.Base<HitRelayState>()
        .Field<&Self::_detectionPoint>("_detectionPoint")
        .Field<&Self::_playData>("_playData")
        .Field<&Self::_attackKey>("_attackKey")
        .Field<&Self::_frameDetectionFactories>("_frameDetectionFactories");
}

} // namespace kestrun
