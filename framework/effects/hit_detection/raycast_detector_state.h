#pragma once
// A ray cast every frame along the actor's movement transform: the current
// target (a root whose collider carries a detectable tag) with enter and
// exit events that an enter/exit evaluator may refuse, mirrored into
// blackboard variables.
//
//   gaze->onEnter.Subscribe({this, &Guard::OnSpotted});
//   gaze->CheckoutEnter(guard);   // one cast per frame on the state's updater
//
// A refused exit keeps the old target listed and blocks entering the new
// one; the detector already holds the new target, so it is entered only
// after the ray leaves it and comes back.

#include <memory>
#include <vector>

#include "framework/actors/core/mono_state_component.h"
#include "framework/detection/evaluators/enter_exit_detector_state.h"
#include "framework/detection/evaluators/enter_exit_evaluator.h"
#include "framework/detection/queries/raycast_detector.h"
#include "framework/effects/state_library/update_hook.h"
#include "framework/foundation/collections/list_set.h"
#include "framework/foundation/events/multicast_action.h"
#include "framework/variables/collection_key_classes.h"
#include "framework/variables/engine_keys.h"
#include "framework/variables/scalar_keys.h"

namespace kestrun {

class RaycastDetectorState : public EnterExitDetectorState {
public:
    MulticastAction<EnterExitDetectedInfo> onEnter;
    MulticastAction<EnterExitDetectedInfo> onExit;

    engine::Ref<EnterExitEvaluator> _rootFilter;
    StringListSet _detectableTags;
    engine::Ref<floatCVK> _maxRayLengthCVK;
    float _defaultMaxRayLength = 0.0f;
    engine::Ref<RaycastHitCVK> _raycastHitOutputCVK;
    engine::Ref<boolCVK> _isHittingTargetCVK;
    engine::Ref<boolCVK> _isHittingAnyCVK;
    engine::Ref<boolCVK> _isFilteredHitCVK;
    engine::Ref<TransformCVK> _currentTargetCVK;
    engine::Ref<IListSceneObjectCVK> _detectedListCVK;
    RaycastDetector _raycastDetector;
    bool _onExitResetInsteadOfBatchExit = false;

    void SubscribeOnEnter(InfoAction action) override { onEnter.Subscribe(std::move(action)); }
    void UnsubscribeOnEnter(const InfoAction& action) override { onEnter.Unsubscribe(action); }
    void SubscribeOnExit(InfoAction action) override { onExit.Subscribe(std::move(action)); }
    void UnsubscribeOnExit(const InfoAction& action) override { onExit.Unsubscribe(action); }
    std::vector<EnterExitDetectedInfo>& DetectedInfoList() override { return _detectedInfoList; }

    float MaxRayLength() const;
    void SetIsHittingTarget(bool value);
    void SetIsHittingAny(bool value);
    void SetIsFilteredHit(bool value);
    bool IsFilteredHit() const { return _isFilteredHitBool; }
    void OnUpdate();

    static void Describe(engine::TypeBuilder<RaycastDetectorState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    static EnterExitDetectedInfo InfoOf(engine::SceneObject* object);
    void RemoveFromList(engine::SceneObject* object);

    std::shared_ptr<IVariable<float>> _maxRayLength;
    std::shared_ptr<IVariable<engine::RaycastHit>> _raycastHitOutput;
    std::shared_ptr<IVariable<bool>> _isHittingTarget;
    bool _useIsHittingTarget = false;
    std::shared_ptr<IVariable<bool>> _isHittingAny;
    bool _useIsHittingAny = false;
    std::shared_ptr<IVariable<bool>> _isFilteredHit;
    bool _useIsFilteredHit = false;
    bool _isFilteredHitBool = false;
    std::shared_ptr<IVariable<engine::Ref<engine::Transform>>> _currentTarget;
    std::shared_ptr<IVariable<ListOf<SceneObjectRef>>> _detectedList;
    std::vector<EnterExitDetectedInfo> _detectedInfoList;
    UpdateHook update_;
};

} // namespace kestrun
