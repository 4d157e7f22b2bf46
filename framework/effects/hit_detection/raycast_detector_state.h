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

#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/detection/evaluators/enter_exit_detector_state.h"
#include "framework/detection/evaluators/enter_exit_evaluator.h"
#include "framework/detection/queries/raycast_detector.h"
#include "framework/effects/state_library/update_hook.h"
#include "framework/foundation/collections/list_set.h"
#include "framework/foundation/events/multicast_action.h"
#include "framework/variables/collections/collection_key_classes.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

class RaycastDetectorState : public EnterExitDetectorState {
public:
    MulticastAction<EnterExitDetectedInfo> onEnter;
    MulticastAction<EnterExitDetectedInfo> onExit;

    engine::Ref<EnterExitEvaluator> rootFilter_;
    StringListSet detectableTags_;
    engine::Ref<floatCVK> maxRayLengthCVK_;
    float defaultMaxRayLength_ = 0.0f;
    engine::Ref<RaycastHitCVK> raycastHitOutputCVK_;
    engine::Ref<boolCVK> isHittingTargetCVK_;
    engine::Ref<boolCVK> isHittingAnyCVK_;
    engine::Ref<boolCVK> isFilteredHitCVK_;
    engine::Ref<TransformCVK> currentTargetCVK_;
    engine::Ref<IListSceneObjectCVK> detectedListCVK_;
    RaycastDetector raycastDetector_;
    bool onExitResetInsteadOfBatchExit_ = false;

    void SubscribeOnEnter(InfoAction action) override { onEnter.Subscribe(std::move(action)); }
    void UnsubscribeOnEnter(const InfoAction& action) override { onEnter.Unsubscribe(action); }
    void SubscribeOnExit(InfoAction action) override { onExit.Subscribe(std::move(action)); }
    void UnsubscribeOnExit(const InfoAction& action) override { onExit.Unsubscribe(action); }
    std::vector<EnterExitDetectedInfo>& DetectedInfoList() override { return detectedInfoList_; }

    float MaxRayLength() const;
    void SetIsHittingTarget(bool value);
    void SetIsHittingAny(bool value);
    void SetIsFilteredHit(bool value);
    bool IsFilteredHit() const { return isFilteredHitBool_; }
    void OnUpdate();

    static void Describe(engine::TypeBuilder<RaycastDetectorState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    static EnterExitDetectedInfo InfoOf(engine::SceneObject* object);
    void RemoveFromList(engine::SceneObject* object);

    std::shared_ptr<IVariable<float>> maxRayLength_;
    std::shared_ptr<IVariable<engine::RaycastHit>> raycastHitOutput_;
    std::shared_ptr<IVariable<bool>> isHittingTarget_;
    bool useIsHittingTarget_ = false;
    std::shared_ptr<IVariable<bool>> isHittingAny_;
    bool useIsHittingAny_ = false;
    std::shared_ptr<IVariable<bool>> isFilteredHit_;
    bool useIsFilteredHit_ = false;
    bool isFilteredHitBool_ = false;
    std::shared_ptr<IVariable<engine::Ref<engine::Transform>>> currentTarget_;
    std::shared_ptr<IVariable<ListOf<SceneObjectRef>>> detectedList_;
    std::vector<EnterExitDetectedInfo> detectedInfoList_;
    UpdateHook update_;
};

} // namespace kestrun
