#include "framework/effects/hit_detection/raycast_detector_state.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "framework/effects/model/state_updates.h"
#include "framework/foundation/services/tag_container.h"

namespace kestrun {

float RaycastDetectorState::MaxRayLength() const {
    if (_maxRayLengthCVK) return _maxRayLength ? _maxRayLength->Value() : 0.0f;
    return _defaultMaxRayLength;
}

void RaycastDetectorState::SetIsHittingTarget(bool value) {
    if (_useIsHittingTarget && _isHittingTarget) _isHittingTarget->SetValue(value);
}

void RaycastDetectorState::SetIsHittingAny(bool value) {
    if (_useIsHittingAny && _isHittingAny) _isHittingAny->SetValue(value);
}

void RaycastDetectorState::SetIsFilteredHit(bool value) {
    if (_useIsFilteredHit && _isFilteredHit) _isFilteredHit->SetValue(value);
    _isFilteredHitBool = value;
}

EnterExitDetectedInfo RaycastDetectorState::InfoOf(engine::SceneObject* object) {
    EnterExitDetectedInfo info;
    info.Detected = object;
    info.DetectedTagContainer = object == nullptr ? nullptr : object->GetComponent<TagContainer>();
    return info;
}

void RaycastDetectorState::OnActorEnter() {
    EnterExitDetectorState::OnActorEnter();
    IVariableBlackboard* blackboard = VariableBlackboard();
    _useIsHittingTarget = _isHittingTargetCVK && _isHittingTargetCVK->TryGet(blackboard, _isHittingTarget);
    _useIsHittingAny = _isHittingAnyCVK && _isHittingAnyCVK->TryGet(blackboard, _isHittingAny);
    _useIsFilteredHit = _isFilteredHitCVK && _isFilteredHitCVK->TryGet(blackboard, _isFilteredHit);
    if (_maxRayLengthCVK) _maxRayLength = _maxRayLengthCVK->Get(blackboard);
    _detectedList = _detectedListCVK ? _detectedListCVK->Get(blackboard) : nullptr;
    _currentTarget = _currentTargetCVK ? _currentTargetCVK->Get(blackboard) : nullptr;
    _raycastHitOutput = _raycastHitOutputCVK ? _raycastHitOutputCVK->Get(blackboard) : nullptr;
    if (_detectedList && !_detectedList->Value())
        _detectedList->SetValue(std::make_shared<std::vector<SceneObjectRef>>());
    if (_rootFilter) _rootFilter->PrepareBlackboardUsage(blackboard);
    update_.Subscribe(StateUpdates(*this), {this, &RaycastDetectorState::OnUpdate});
}

void RaycastDetectorState::RemoveFromList(engine::SceneObject* object) {
    if (!_detectedList || !_detectedList->Value()) return;
    std::vector<SceneObjectRef>& list = *_detectedList->Value();
    auto found = std::find_if(list.begin(), list.end(), [&](const SceneObjectRef& o) { return o.get() == object; });
    if (found != list.end()) list.erase(found);
}

void RaycastDetectorState::OnUpdate() {
    IActor* actor = Actor();
    const engine::Transform* mover = actor == nullptr ? nullptr : actor->MovementTransform();
    if (mover == nullptr) return;
    engine::RaycastHit hit;
    RaycastExtraArgs extra;
    const bool any = _raycastDetector.Raycast(hit, extra, mover->position(), mover->forward(), MaxRayLength(),
                                              _detectableTags.Set());
    SetIsHittingAny(any);
    SetIsHittingTarget(_raycastDetector.IsHittingTarget());
    bool exitPending = false;
    if (extra.IsExitTarget && extra.ExitedTarget != nullptr) {
        const EnterExitDetectedInfo info = InfoOf(extra.ExitedTarget->sceneObject());
        if (_rootFilter == nullptr || _rootFilter->EvaluateExit(info)) {
            RemoveFromList(info.Detected);
            onExit.Invoke(info);
        } else {
            exitPending = true;
        }
    }
    if (_raycastDetector.IsHittingTarget() && !exitPending && extra.IsEnterTarget && extra.EnteredTarget != nullptr) {
        const EnterExitDetectedInfo info = InfoOf(extra.EnteredTarget->sceneObject());
        SetIsFilteredHit(_rootFilter == nullptr || _rootFilter->EvaluateEnter(info));
        if (_isFilteredHitBool) {
            if (_currentTarget) _currentTarget->SetValue(extra.EnteredTarget);
            if (_detectedList && _detectedList->Value()) _detectedList->Value()->push_back(info.Detected);
            onEnter.Invoke(info);
        }
    }
    if (_raycastHitOutput) _raycastHitOutput->SetValue(_raycastDetector.RaycastHit());
}

void RaycastDetectorState::OnActorExit() {
    EnterExitDetectorState::OnActorExit();
    if (_onExitResetInsteadOfBatchExit) {
        if (_rootFilter) _rootFilter->ClearAll();
    } else if (_rootFilter && _detectedList && _detectedList->Value()) {
        const std::vector<SceneObjectRef> listed = *_detectedList->Value();
        for (const SceneObjectRef& object : listed) _rootFilter->EvaluateExit(InfoOf(object.get()));
    }
    if (_detectedList && _detectedList->Value()) _detectedList->Value()->clear();
    if (_currentTarget) _currentTarget->SetValue(nullptr);
    _raycastDetector.Reset();
    SetIsHittingAny(false);
    SetIsFilteredHit(false);
    SetIsHittingTarget(false);
    update_.Release();
}

void RaycastDetectorState::Describe(engine::TypeBuilder<RaycastDetectorState>& t) {
    using Self = RaycastDetectorState;
    t.Base<EnterExitDetectorState>()
        .Field<&Self::_rootFilter>("_rootFilter")
        .Field<&Self::_detectableTags>("_detectableTags")
        .Field<&Self::_maxRayLengthCVK>("_maxRayLengthCVK")
        .Field<&Self::_defaultMaxRayLength>("_defaultMaxRayLength")
        .Field<&Self::_raycastHitOutputCVK>("_raycastHitOutputCVK")
        .Field<&Self::_isHittingTargetCVK>("_isHittingTargetCVK")
        .Field<&Self::_isHittingAnyCVK>("_isHittingAnyCVK")
        .Field<&Self::_isFilteredHitCVK>("_isFilteredHitCVK")
        .Field<&Self::_currentTargetCVK>("_currentTargetCVK")
        .Field<&Self::_detectedListCVK>("_detectedListCVK")
        .Field<&Self::_onExitResetInsteadOfBatchExit>("_onExitResetInsteadOfBatchExit");
}

} // namespace kestrun
