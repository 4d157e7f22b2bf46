/*
 * Declares states that wait on one signal while entered, such as a per-frame step, a trigger
 * detector, another state or a particle listener, and answer it by ending the run. The distance,
 * timer and hit states derive from StopModeState and so share its choice between stopping the
 * actor and finishing; the state-finish and particle states have no such choice. The states that
 * listen to another object keep a second reference to it for the time of the subscription.
 */
#pragma once
// States that end an actor's run, or finish themselves, after a distance,
// a time, a tagged hit, another state's finish or a particle system's stop;
// and two that start and stop a trigger-detector list with the state.
//
//   StopActorAfterTravelledDistanceState  _distanceToReturn 0: the first frame that moves stops it
//   StopActorOnTimerFinishState (Finish)  finishes once, though it stays entered

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector3.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/detection/detection_keys.h"
#include "framework/detection/triggers/trigger_detector.h"
#include "framework/effects/state_library/update_hook.h"
#include "framework/foundation/events/particle_listener.h"
#include "framework/foundation/services/timer.h"

namespace kestrun {

// StopModeState starts at StopActor, so a state that is given no mode ends the actor's run, not
// just itself.
enum class StopMode : int32_t { StopActor = 0, Finish = 1 };

// The stop of a stopping state: the actor, or the state itself.
class StopModeState : public MonoStateComponent {
public:
    StopMode stopMode_ = StopMode::StopActor;

    static void Describe(engine::TypeBuilder<StopModeState>& t);

protected:
    // Protected and not virtual: a derived state decides when the stop is applied, not what a mode
    // means.
    void ApplyStopMode();
};

class StopActorAfterTravelledDistanceState : public StopModeState {
public:
    float distanceToReturn_ = 0.0f;

    float TravelledDistance() const { return travelledDistance_; }

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<StopActorAfterTravelledDistanceState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void Step();

    float travelledDistance_ = 0.0f;
    engine::Vector3 oldPosition_;
    engine::Vector3 currentPosition_;
    // Holds the per-frame subscription of Step. The callback is bound to this object, so the hook
    // must not outlive the state.
    UpdateHook hook_;
};

class StopActorOnTimerFinishState : public StopModeState {
public:
    Timer timer_;

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<StopActorOnTimerFinishState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void Step();

    UpdateHook hook_;
};

class StopActorAfterHitState : public StopModeState {
public:
    engine::Ref<TriggerDetector> triggerDetector_;
    std::string triggerTag_;

    void OnTriggerDetectorEnter(engine::Collider* collider);

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<StopActorAfterHitState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void Release();

    // Kept apart from triggerDetector_, which is public and can be reassigned while the state is
    // entered. The unsubscribe has to reach the detector that was subscribed to, not the one the
    // field names by then.
    engine::Ref<TriggerDetector> subscribed_;
};

class StopActorOnStateFinishState : public MonoStateComponent {
public:
    engine::Ref<MonoStateComponent> state_;

    void OnStateFinish(IActorState* state);

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<StopActorOnStateFinishState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void Release();

    // The state actually listened to, for the same reason: state_ may name another one by the time
    // of the release.
    engine::Ref<MonoStateComponent> subscribed_;
};

class OnParticleStopStopActorState : public MonoStateComponent {
public:
    engine::Ref<ParticleListener> particleListener_;

    void OnParticleStopped(ParticleListener* listener);

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<OnParticleStopStopActorState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void Release();

    // Likewise the listener in use, whatever particleListener_ has been set to since.
    engine::Ref<ParticleListener> subscribed_;
};

// Overrides the enter only, so leaving this state does not itself stop the list.
class StartTriggerDetectorListOnEnterState : public MonoStateComponent {
public:
    engine::Ref<TriggerDetectorListCVK> detectorListCVK_;

    static void Describe(engine::TypeBuilder<StartTriggerDetectorListOnEnterState>& t);

protected:
    void OnActorEnter() override;
};

// The counterpart overrides the exit only. Each holds its own list reference, and nothing here
// ties the two to the same list.
class StopTriggerDetectorListOnExitState : public MonoStateComponent {
public:
    engine::Ref<TriggerDetectorListCVK> detectorListCVK_;

    static void Describe(engine::TypeBuilder<StopTriggerDetectorListOnExitState>& t);

protected:
    void OnActorExit() override;
};

} // namespace kestrun
