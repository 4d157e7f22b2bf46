/*
 * Casts one ray per update while the state is entered and turns changes of the hit target into
 * enter and exit events, with matching writes to blackboard variables. Entry resolves those
 * variables and hooks OnUpdate; each update then publishes the raw hit flags, settles an exit, and
 * only afterwards considers an enter. The optional root filter can veto either step, and its
 * verdict decides whether the list and the events follow. Leaving the state empties the list,
 * resets the detector and clears the flags.
 */
#include "framework/effects/hit_detection/raycast_detector_state.h"

#include <algorithm>

#include "engine/core/scene/transform.h"
#include "framework/foundation/services/tag_container.h"

namespace kestrun {

// An assigned key replaces the default completely: if its variable wasn't resolved, the length is
// 0, not defaultMaxRayLength_. With a default of 10, no key gives 10, a key whose variable holds 4
// gives 4, and a key without a variable gives 0.
float RaycastDetectorState::MaxRayLength() const {
    if (maxRayLengthCVK_) return maxRayLength_ ? maxRayLength_->Value() : 0.0f;
    return defaultMaxRayLength_;
}

void RaycastDetectorState::SetIsHittingTarget(bool value) {
    if (useIsHittingTarget_ && isHittingTarget_) isHittingTarget_->SetValue(value);
}

void RaycastDetectorState::SetIsHittingAny(bool value) {
    if (useIsHittingAny_ && isHittingAny_) isHittingAny_->SetValue(value);
}

// The plain bool is stored even when no variable is bound, because OnUpdate and IsFilteredHit()
// read it instead of the blackboard.
void RaycastDetectorState::SetIsFilteredHit(bool value) {
    if (useIsFilteredHit_ && isFilteredHit_) isFilteredHit_->SetValue(value);
    isFilteredHitBool_ = value;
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
    // A use flag is true only if the key is set and the lookup succeeded, so the setters skip
    // outputs that aren't configured.
    useIsHittingTarget_ = isHittingTargetCVK_ && isHittingTargetCVK_->TryGet(blackboard, isHittingTarget_);
    useIsHittingAny_ = isHittingAnyCVK_ && isHittingAnyCVK_->TryGet(blackboard, isHittingAny_);
    useIsFilteredHit_ = isFilteredHitCVK_ && isFilteredHitCVK_->TryGet(blackboard, isFilteredHit_);
    if (maxRayLengthCVK_) maxRayLength_ = maxRayLengthCVK_->Get(blackboard);
    detectedList_ = detectedListCVK_ ? detectedListCVK_->Get(blackboard) : nullptr;
    currentTarget_ = currentTargetCVK_ ? currentTargetCVK_->Get(blackboard) : nullptr;
    raycastHitOutput_ = raycastHitOutputCVK_ ? raycastHitOutputCVK_->Get(blackboard) : nullptr;
    // OnUpdate appends only to an existing vector, so a variable that holds none gets an empty one
    // before the first cast.
    if (detectedList_ && !detectedList_->Value())
        detectedList_->SetValue(std::make_shared<std::vector<SceneObjectRef>>());
    if (rootFilter_) rootFilter_->PrepareBlackboardUsage(blackboard);
    update_.Subscribe(UpdateBehaviour(), {this, &RaycastDetectorState::OnUpdate});
}

// Erases the first match only and does nothing for an object that isn't listed. An accepted enter
// pushes one entry, so an accepted exit takes one back.
void RaycastDetectorState::RemoveFromList(engine::SceneObject* object) {
    if (!detectedList_ || !detectedList_->Value()) return;
    std::vector<SceneObjectRef>& list = *detectedList_->Value();
    auto found = std::find_if(list.begin(), list.end(), [&](const SceneObjectRef& o) { return o.get() == object; });
    if (found != list.end()) list.erase(found);
}

void RaycastDetectorState::OnUpdate() {
    IActor* actor = Actor();
    const engine::Transform* mover = actor == nullptr ? nullptr : actor->MovementTransform();
    if (mover == nullptr) return;
    engine::RaycastHit hit;
    RaycastExtraArgs extra;
    const bool any = raycastDetector_.Raycast(hit, extra, mover->position(), mover->forward(), MaxRayLength(),
                                              detectableTags_.Set());
    SetIsHittingAny(any);
    SetIsHittingTarget(raycastDetector_.IsHittingTarget());
    bool exitPending = false;
    // One cast can report both changes: when the ray moves from A to B, A has to be removed and
    // announced before B is added.
    if (extra.IsExitTarget && extra.ExitedTarget != nullptr) {
        const EnterExitDetectedInfo info = InfoOf(extra.ExitedTarget->sceneObject());
        if (rootFilter_ == nullptr || rootFilter_->EvaluateExit(info)) {
            RemoveFromList(info.Detected);
            onExit.Invoke(info);
        } else {
            exitPending = true;
        }
    }
    if (raycastDetector_.IsHittingTarget() && !exitPending && extra.IsEnterTarget && extra.EnteredTarget != nullptr) {
        const EnterExitDetectedInfo info = InfoOf(extra.EnteredTarget->sceneObject());
        // Evaluated only for a newly entered target, so the flag keeps this verdict during the
        // frames in between.
        SetIsFilteredHit(rootFilter_ == nullptr || rootFilter_->EvaluateEnter(info));
        if (isFilteredHitBool_) {
            if (currentTarget_) currentTarget_->SetValue(extra.EnteredTarget);
            if (detectedList_ && detectedList_->Value()) detectedList_->Value()->push_back(info.Detected);
            onEnter.Invoke(info);
        }
    }
    if (raycastHitOutput_) raycastHitOutput_->SetValue(raycastDetector_.RaycastHit());
}

void RaycastDetectorState::OnActorExit() {
    EnterExitDetectorState::OnActorExit();
    if (onExitResetInsteadOfBatchExit_) {
        if (rootFilter_) rootFilter_->ClearAll();
    } else if (rootFilter_ && detectedList_ && detectedList_->Value()) {
        // The loop runs over a copy, so it stays valid if evaluating an exit changes the shared
        // list. The verdicts are ignored and onExit isn't raised here.
        const std::vector<SceneObjectRef> listed = *detectedList_->Value();
        for (const SceneObjectRef& object : listed) rootFilter_->EvaluateExit(InfoOf(object.get()));
    }
    // Clears the vector in place, so whoever shares it sees it become empty.
    if (detectedList_ && detectedList_->Value()) detectedList_->Value()->clear();
    if (currentTarget_) currentTarget_->SetValue(nullptr);
    raycastDetector_.Reset();
    SetIsHittingAny(false);
    SetIsFilteredHit(false);
    SetIsHittingTarget(false);
    update_.Release();
}

void RaycastDetectorState::Describe(engine::TypeBuilder<RaycastDetectorState>& t) {
    using Self = RaycastDetectorState;
    t.Base<EnterExitDetectorState>()
        .Field<&Self::rootFilter_>("_rootFilter")
        .Field<&Self::detectableTags_>("_detectableTags")
        .Field<&Self::maxRayLengthCVK_>("_maxRayLengthCVK")
        .Field<&Self::defaultMaxRayLength_>("_defaultMaxRayLength")
        .Field<&Self::raycastHitOutputCVK_>("_raycastHitOutputCVK")
        .Field<&Self::isHittingTargetCVK_>("_isHittingTargetCVK")
        .Field<&Self::isHittingAnyCVK_>("_isHittingAnyCVK")
        .Field<&Self::isFilteredHitCVK_>("_isFilteredHitCVK")
        .Field<&Self::currentTargetCVK_>("_currentTargetCVK")
        .Field<&Self::detectedListCVK_>("_detectedListCVK")
        .Field<&Self::raycastDetector_>("_raycastDetector")
        .Field<&Self::onExitResetInsteadOfBatchExit_>("_onExitResetInsteadOfBatchExit");
}

} // namespace kestrun
