#pragma once
// States that run frame-hit sweeps and re-raise every newly struck owner
// on their onHit event, for the effect appliers to follow:
//
//   ActivationContinuousHitDetectionState   sweeps for as long as it is entered
//   AnimationContinuousHitDetectionState    sweeps inside the windows of one event key
//   AnimationPointBasedAttackDetectionState one sweep per window, picked by its index
//
//   swing->SubscribeOnHit({this, &Blade::OnHit});
//   swing->CheckoutEnter(knight);    // the windows of the play data open and close the sweeps
//
// In the windowed forms the relay is subscribed after a worker's first
// sample, so what that sample finds counts as already hit in that window.

#include <memory>
#include <vector>

#include "framework/animation/animation_keys.h"
#include "framework/detection/sweeps/frame_detection_worker.h"
#include "framework/fields/relations/relation_variable_field.h"
#include "framework/foundation/events/multicast_action.h"
#include "framework/foundation/services/update_listener.h"
#include "framework/variables/key_families/engine_keys.h"

namespace kestrun {

using FrameDetectionWorkerList = std::vector<std::shared_ptr<FrameDetectionWorker>>;

// The onHit event the three sweep states share.
class HitRelayState : public HitDetectionState {
public:
    MulticastAction<DetectionEventArg> onHit;

    void SubscribeOnHit(Action<DetectionEventArg> action) override { onHit.Subscribe(std::move(action)); }
    void UnsubscribeOnHit(const Action<DetectionEventArg>& action) override { onHit.Unsubscribe(action); }

    static void Describe(engine::TypeBuilder<HitRelayState>& t) { t.Base<HitDetectionState>(); }

protected:
    void Relay(DetectionEventArg arg) { onHit.Invoke(arg); }
    Action<DetectionEventArg> RelayAction() { return {this, &HitRelayState::Relay}; }
};

class ActivationContinuousHitDetectionState : public HitRelayState {
public:
    FrameDetectionWorkerList workers_;
    bool singleHitPerEnter_ = false;

    static void Describe(engine::TypeBuilder<ActivationContinuousHitDetectionState>& t);

protected:
    void OnFirstEnable() override;
    void OnActorEnter() override;
    void OnActorExit() override;
};

class AnimationContinuousHitDetectionState : public HitRelayState {
public:
    RelationVariableField<KinoraPlayDataCVK> playData_;
    engine::Ref<GenericKey> eventKey_;
    FrameDetectionWorkerList workers_;

    void OnWindowStart(AnimationEventWindow* window);
    void OnWindowEnd(AnimationEventWindow* window);
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<AnimationContinuousHitDetectionState>& t);

protected:
    void OnFirstEnable() override;
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void Unregister();

    // The play data resolved at enter: exit leaves its windows.
    std::shared_ptr<KinoraPlayData> registered_;
};

class AnimationPointBasedAttackDetectionState : public HitRelayState {
public:
    RelationVariableField<TransformCVK> detectionPoint_;
    RelationVariableField<KinoraPlayDataCVK> playData_;
    engine::Ref<GenericKey> attackKey_;
    std::vector<DetectionRunner> detectionRunners_;
    std::vector<engine::Ref<FrameDetectionFactory>> frameDetectionFactories_;

    const std::vector<std::shared_ptr<IFrameHitDetection>>& FrameHitDetections() const { return frameHitDetections_; }
    void OnAttackStart(AnimationEventWindow* window);
    void OnAttackEnd(AnimationEventWindow* window);
    void OnUpdate();
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<AnimationPointBasedAttackDetectionState>& t);

protected:
    void OnFirstEnable() override;
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    // Window w's index when both lists hold it; -1 after an error log.
    int IndexOf(const AnimationEventWindow* window) const;
    void Unregister();

    std::vector<std::shared_ptr<IFrameHitDetection>> frameHitDetections_;
    UpdateListener updateListener_;
    std::shared_ptr<KinoraPlayData> registered_;
};

} // namespace kestrun
