#pragma once
// Ties a sweep factory, a runner, a detection-point variable and a
// per-frame update together for the hit-detection states:
//
//   worker.OnFirstEnable();                        // makes the worker's own sweep
//   worker.EnterIfNot(updates, blackboard, actor); // one pass at once, then every frame
//   worker.onHit.Subscribe({this, &Attack::Apply}); // unique hits per owner
//   worker.ExitIfNot();
//
// Entering and leaving at once gives a single pass: the activation-driven
// state's one hit per entry.

#include <memory>

#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/detection/sweeps/detection_runner.h"
#include "framework/detection/sweeps/frame_detection_factory.h"
#include "framework/fields/relations/relation_variable_field.h"
#include "framework/foundation/services/update_listener.h"
#include "framework/variables/key_families/engine_keys.h"

namespace kestrun {

class FrameDetectionWorker {
public:
    MulticastAction<DetectionEventArg> onHit;

    FrameDetectionWorker() = default;
    FrameDetectionWorker(const FrameDetectionWorker&) = delete;
    FrameDetectionWorker& operator=(const FrameDetectionWorker&) = delete;
    ~FrameDetectionWorker();

    void OnFirstEnable();
    void EnterIfNot(IUpdateBehaviour* updateBehaviour, IVariableBlackboard* variableBlackboard, IActor* actor);
    void AttackUpdate();
    void ExitIfNot();
    bool IsRunning() const { return isRunning_; }

    RelationVariableField<TransformCVK>& DetectionPoint() { return detectionPoint_; }
    void SetFactory(FrameDetectionFactory* factory);
    IFrameHitDetection* FrameHitDetection() const { return frameHitDetection_.get(); }

    static void Describe(engine::TypeBuilder<FrameDetectionWorker>& t);

private:
    void RelayHit(DetectionEventArg arg) { onHit.Invoke(arg); }

    RelationVariableField<TransformCVK> detectionPoint_;
    DetectionRunner detectionRunner_;
    std::shared_ptr<IFrameHitDetection> frameHitDetection_;
    engine::Ref<FrameDetectionFactory> frameDetectionFactory_;
    UpdateListener updateListener_;
    bool isRunning_ = false;
};

// The common base of the hit-detection states of the effects library.
class HitDetectionState : public MonoStateComponent {
public:
    virtual void SubscribeOnHit(Action<DetectionEventArg> action) = 0;
    virtual void UnsubscribeOnHit(const Action<DetectionEventArg>& action) = 0;

    static void Describe(engine::TypeBuilder<HitDetectionState>& t) { t.Base<MonoStateComponent>(); }
};

} // namespace kestrun
