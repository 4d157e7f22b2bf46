/*
 * Runs hit sweeps during a state's lifetime or inside animation event windows, and passes their
 * hits on through the state's own onHit event. Sweeps are prepared once at first enable, and
 * entering the state either starts them directly or registers window callbacks on the play data
 * that start and stop them later. Each registration hands out a pointer to the state, so exit and
 * destruction both withdraw it, using the play data remembered at entry. The point-based form also
 * needs an update callback to move its runners, and it pairs window, sweep and runner by one
 * shared index.
 */
#include "framework/effects/hit_detection/sweep_hit_states.h"

#include <string>

#include "engine/core/diagnostics/debug.h"

namespace kestrun {

namespace {

// Empty slots in the worker list are allowed; here and in the loops below they are skipped.
void FirstEnableAll(const FrameDetectionWorkerList& workers) {
    for (const auto& worker : workers)
        if (worker) worker->OnFirstEnable();
}

} // namespace

// --- ActivationContinuousHitDetectionState

void ActivationContinuousHitDetectionState::OnFirstEnable() {
    HitRelayState::OnFirstEnable();
    FirstEnableAll(workers_);
}

void ActivationContinuousHitDetectionState::OnActorEnter() {
    HitRelayState::OnActorEnter();
    for (const auto& worker : workers_) {
        if (!worker) continue;
        // Subscribed before the worker enters, so hits found while it starts are relayed too.
        // RelayAction() builds a new Action on each call, so a later Unsubscribe has to match it
        // by target and method, not by identity.
        worker->onHit.Subscribe(RelayAction());
        worker->EnterIfNot(UpdateBehaviour(), VariableBlackboard(), Actor());
    }
    // One sample per worker: what it found is all this entry reports.
    if (singleHitPerEnter_)
        for (const auto& worker : workers_)
            if (worker) worker->ExitIfNot();
}

void ActivationContinuousHitDetectionState::OnActorExit() {
    HitRelayState::OnActorExit();
    for (const auto& worker : workers_) {
        if (!worker) continue;
        // The worker stops while the relay is still attached, so a hit it raises while stopping
        // would still be passed on.
        worker->ExitIfNot();
        worker->onHit.Unsubscribe(RelayAction());
    }
}

void ActivationContinuousHitDetectionState::Describe(engine::TypeBuilder<ActivationContinuousHitDetectionState>& t) {
    t.Base<HitRelayState>()
        .Field<&ActivationContinuousHitDetectionState::workers_>("_workers")
        .Field<&ActivationContinuousHitDetectionState::singleHitPerEnter_>("_singleHitPerEnter");
}

// --- AnimationContinuousHitDetectionState

void AnimationContinuousHitDetectionState::OnFirstEnable() {
    HitRelayState::OnFirstEnable();
    FirstEnableAll(workers_);
}

void AnimationContinuousHitDetectionState::OnActorEnter() {
    HitRelayState::OnActorEnter();
    // Drops a registration left from an earlier entry; otherwise overwriting registered_ would
    // lose the only pointer through which it can be removed.
    Unregister();
    playData_.Get(VariableBlackboard());
    // Keeping the play data itself means Unregister reaches the same object even if the blackboard
    // variable has been given another one since.
    registered_ = playData_.Variable ? playData_.Variable->Value() : nullptr;
    if (!registered_) {
        engine::Debug::LogError("AnimationContinuousHitDetectionState: no play data; no sweep will run", this);
        return;
    }
    registered_->RegisterToAllEventWindows(eventKey_.get(), this, &AnimationContinuousHitDetectionState::OnWindowStart,
                                           &AnimationContinuousHitDetectionState::OnWindowEnd);
}

void AnimationContinuousHitDetectionState::OnWindowStart(AnimationEventWindow* window) {
    (void)window;
    for (const auto& worker : workers_) {
        if (!worker) continue;
        worker->EnterIfNot(UpdateBehaviour(), VariableBlackboard(), Actor());
        worker->onHit.Subscribe(RelayAction());
    }
}

// The window argument isn't used, which lets OnActorExit call this with null to close whatever is
// still running.
void AnimationContinuousHitDetectionState::OnWindowEnd(AnimationEventWindow* window) {
    (void)window;
    for (const auto& worker : workers_) {
        if (!worker) continue;
        // Has to be tested before ExitIfNot, which ends the running state that this check relies
        // on.
        if (worker->IsRunning()) worker->onHit.Unsubscribe(RelayAction());
        worker->ExitIfNot();
    }
}

void AnimationContinuousHitDetectionState::Unregister() {
    if (!registered_) return;
    registered_->UnregisterFromAllEventWindows(eventKey_.get(), this,
                                               &AnimationContinuousHitDetectionState::OnWindowStart,
                                               &AnimationContinuousHitDetectionState::OnWindowEnd);
    registered_.reset();
}

void AnimationContinuousHitDetectionState::OnActorExit() {
    HitRelayState::OnActorExit();
    // Once unregistered, no end callback will arrive for a window that is still open, so the next
    // call ends its sweeps by hand.
    Unregister();
    OnWindowEnd(nullptr);
}

void AnimationContinuousHitDetectionState::OnDestroy(bool applicationQuitting) {
    // The play data is shared and can outlive this state, so callbacks that point to it must be
    // gone before it is destroyed.
    Unregister();
    for (const auto& worker : workers_)
        if (worker) worker->ExitIfNot();
    HitRelayState::OnDestroy(applicationQuitting);
}

void AnimationContinuousHitDetectionState::Describe(engine::TypeBuilder<AnimationContinuousHitDetectionState>& t) {
    using Self = AnimationContinuousHitDetectionState;
    t.Base<HitRelayState>()
        .Field<&Self::playData_>("_playData")
        .Field<&Self::eventKey_>("_eventKey")
        .Field<&Self::workers_>("_workers");
}

// --- AnimationPointBasedAttackDetectionState

void AnimationPointBasedAttackDetectionState::OnFirstEnable() {
    HitRelayState::OnFirstEnable();
    // A missing factory still adds a null entry, which keeps positions aligned with the window
    // indices. Factories A, none, C give sweeps A, null, C, so a window with index 2 still finds
    // C.
    for (const auto& factory : frameDetectionFactories_) {
        std::shared_ptr<IFrameHitDetection> sweep = factory ? factory->Create() : nullptr;
        if (sweep) sweep->Initialize();
        frameHitDetections_.push_back(std::move(sweep));
    }
}

void AnimationPointBasedAttackDetectionState::OnActorEnter() {
    HitRelayState::OnActorEnter();
    Unregister();
    IVariableBlackboard* blackboard = VariableBlackboard();
    detectionPoint_.Get(blackboard);
    playData_.Get(blackboard);
    // Sweeps get their parameters before any window callback can start them. The cast yields null
    // when the actor isn't an IRelationObject, and that null is passed on.
    for (const auto& sweep : frameHitDetections_)
        if (sweep) sweep->UpdateParameters(blackboard, dynamic_cast<IRelationObject*>(Actor()));
    registered_ = playData_.Variable ? playData_.Variable->Value() : nullptr;
    if (registered_)
        registered_->RegisterToAllEventWindows(attackKey_.get(), this,
                                               &AnimationPointBasedAttackDetectionState::OnAttackStart,
                                               &AnimationPointBasedAttackDetectionState::OnAttackEnd);
    else
        engine::Debug::LogError("AnimationPointBasedAttackDetectionState: no play data; no sweep will run", this);
    updateListener_.onInvoked = Action<>(this, &AnimationPointBasedAttackDetectionState::OnUpdate);
    updateListener_.RegisterTry(UpdateBehaviour());
}

void AnimationPointBasedAttackDetectionState::OnUpdate() {
    // The point is read again on each update, so the sweeps follow its current position and
    // rotation; without a point the update is skipped.
    const engine::Transform* point = detectionPoint_.Value().get();
    if (point == nullptr) return;
    for (DetectionRunner& runner : detectionRunners_) runner.TryUpdate(point->position(), point->rotation());
}

// A null sweep counts as absent too. With 3 sweeps and 2 runners, index 2 passes the first size
// check (2 < 3) but fails the second (2 < 2), so the result is -1. A null window takes the same
// path.
int AnimationPointBasedAttackDetectionState::IndexOf(const AnimationEventWindow* window) const {
    const int index = window == nullptr ? -1 : window->AssignedIndex();
    const bool valid = index >= 0 && static_cast<size_t>(index) < frameHitDetections_.size() &&
                       static_cast<size_t>(index) < detectionRunners_.size() && frameHitDetections_[index];
    if (valid) return index;
    engine::Debug::LogError("AnimationPointBasedAttackDetectionState: window index " + std::to_string(index) +
                                " has no sweep or runner",
                            this);
    return -1;
}

void AnimationPointBasedAttackDetectionState::OnAttackStart(AnimationEventWindow* window) {
    const int i = IndexOf(window);
    if (i < 0) return;
    frameHitDetections_[i]->SubscribeOnUniqueMainHit(RelayAction());
    const engine::Transform* point = detectionPoint_.Value().get();
    // The runner receives a raw pointer, while frameHitDetections_ keeps ownership; that entry
    // must therefore stay alive as long as the runner uses it.
    detectionRunners_[i].TryStart(frameHitDetections_[i].get(), point != nullptr ? point->position() : engine::Vector3{});
}

void AnimationPointBasedAttackDetectionState::OnAttackEnd(AnimationEventWindow* window) {
    const int i = IndexOf(window);
    if (i < 0) return;
    frameHitDetections_[i]->UnsubscribeOnUniqueMainHit(RelayAction());
    detectionRunners_[i].TryStop();
}

void AnimationPointBasedAttackDetectionState::Unregister() {
    updateListener_.UnregisterTry();
    if (registered_)
        registered_->UnregisterFromAllEventWindows(attackKey_.get(), this,
                                                   &AnimationPointBasedAttackDetectionState::OnAttackStart,
                                                   &AnimationPointBasedAttackDetectionState::OnAttackEnd);
    registered_.reset();
}

void AnimationPointBasedAttackDetectionState::OnActorExit() {
    HitRelayState::OnActorExit();
    // Callbacks go first, so no window or update can reach the runners once they have been
    // stopped.
    Unregister();
    for (size_t i = 0; i < detectionRunners_.size(); ++i) {
        // OnAttackStart attaches the relay together with starting the runner, so a runner still
        // going marks a window that never got its end callback. The size check is needed because
        // the two lists are filled separately.
        if (detectionRunners_[i].IsRunning() && i < frameHitDetections_.size() && frameHitDetections_[i])
            frameHitDetections_[i]->UnsubscribeOnUniqueMainHit(
                RelayAction());
        detectionRunners_[i].TryStop();
    }
}

void AnimationPointBasedAttackDetectionState::OnDestroy(bool applicationQuitting) {
    Unregister();
    // Detaches from every sweep, running or not, since a sweep held elsewhere would otherwise keep
    // an action that points to this state.
    for (const auto& sweep : frameHitDetections_)
        if (sweep) sweep->UnsubscribeOnUniqueMainHit(RelayAction());
    HitRelayState::OnDestroy(applicationQuitting);
}

// Runners and factories are registered as separate lists, so their lengths can differ, which is
// why IndexOf checks both. The sweeps are left out because OnFirstEnable builds them from the
// factories.
void AnimationPointBasedAttackDetectionState::Describe(
    engine::TypeBuilder<AnimationPointBasedAttackDetectionState>& t) {
    using Self = AnimationPointBasedAttackDetectionState;
    t.Base<HitRelayState>()
        .Field<&Self::detectionPoint_>("_detectionPoint")
        .Field<&Self::playData_>("_playData")
        .Field<&Self::attackKey_>("_attackKey")
        .Field<&Self::detectionRunners_>("_detectionRunners")
        .Field<&Self::frameDetectionFactories_>("_frameDetectionFactories");
}

} // namespace kestrun
