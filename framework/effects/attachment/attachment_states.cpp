#include "framework/effects/attachment/attachment_states.h"

#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "framework/effects/model/state_updates.h"
#include "framework/foundation/extensions/k_transform_extension.h"
#include "framework/foundation/services/static_updater.h"

namespace kestrun {

namespace {

IFixedUpdateBehaviour* FixedUpdates(const MonoStateComponent& state) {
    if (IFixedUpdateBehaviour* own = state.FixedUpdateBehaviour()) return own;
    return StaticUpdater::Instance();
}

ILateUpdateBehaviour* LateUpdates(const MonoStateComponent& state) {
    if (ILateUpdateBehaviour* own = state.LateUpdateBehaviour()) return own;
    return StaticUpdater::Instance();
}

float StepDelta(bool fixedFactor) { return fixedFactor ? engine::Time::fixedDeltaTime() : engine::Time::deltaTime(); }

} // namespace

// --- TransformFollowTransformState

void TransformFollowTransformState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    _follower.Get(VariableBlackboard());
    _target.Get(VariableBlackboard());
    update_.Subscribe(StateUpdates(*this), Action<>(this, &TransformFollowTransformState::UpdateStep));
    fixed_.SubscribeFixed(FixedUpdates(*this), Action<>(this, &TransformFollowTransformState::FixedStep));
    late_.SubscribeLate(LateUpdates(*this), Action<>(this, &TransformFollowTransformState::LateStep));
}

void TransformFollowTransformState::Follow(UpdateMode phase) {
    engine::Transform* follower = _follower.Value().get();
    engine::Transform* target = _target.Value().get();
    if (follower == nullptr || target == nullptr) return;
    if (_followPosition && _positionUpdateMode == phase) {
        if (!_lerpPosition) {
            follower->SetPosition(target->position());
        } else {
            const float t = engine::Mathf::Clamp01(StepDelta(_positionLerpFactorFixedUpdate) * _positionLerpSpeed);
            follower->SetPosition(follower->position() + (target->position() - follower->position()) * t);
        }
    }
    if (_followRotation && _rotationUpdateMode == phase) {
        if (!_lerpRotation) {
            follower->SetRotation(target->rotation());
        } else {
            const float t = engine::Mathf::Clamp01(StepDelta(_rotationLerpFactorFixedUpdate) * _rotationLerpSpeed);
            follower->SetRotation(engine::Quaternion::Lerp(follower->rotation(), target->rotation(), t));
        }
    }
}

void TransformFollowTransformState::Release() {
    update_.Release();
    fixed_.Release();
    late_.Release();
}

void TransformFollowTransformState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    Release();
}

void TransformFollowTransformState::OnDestroy(bool applicationQuitting) {
    Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void TransformFollowTransformState::Describe(engine::TypeBuilder<TransformFollowTransformState>& t) {
    using S = TransformFollowTransformState;
    t.Base<MonoStateComponent>()
        .Field<&S::_follower>("_follower")
        .Field<&S::_target>("_target")
        .Field<&S::_followPosition>("_followPosition")
        .Field<&S::_lerpPosition>("_lerpPosition")
        .Field<&S::_positionUpdateMode>("_positionUpdateMode")
        .Field<&S::_positionLerpSpeed>("_positionLerpSpeed")
        .Field<&S::_positionLerpFactorFixedUpdate>("_positionLerpFactorFixedUpdate")
        .Field<&S::_followRotation>("_followRotation")
        .Field<&S::_lerpRotation>("_lerpRotation")
        .Field<&S::_rotationUpdateMode>("_rotationUpdateMode")
        .Field<&S::_rotationLerpSpeed>("_rotationLerpSpeed")
        .Field<&S::_rotationLerpFactorFixedUpdate>("_rotationLerpFactorFixedUpdate");
}

// --- FollowRelationState

void FollowRelationState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IRelationObject* relation = _relationStack ? _relationStack->GetRelation() : nullptr;
    IActor* related = relation == nullptr ? nullptr : relation->OwnerActor();
    _relationTransform = related == nullptr ? nullptr : related->MovementTransform();
    hook_.Subscribe(StateUpdates(*this), Action<>(this, &FollowRelationState::Step));
}

void FollowRelationState::Step() {
    engine::Transform* own = MainTransform();
    engine::Transform* to = _relationTransform.get();
    if (own == nullptr || to == nullptr) return;
    own->SetPosition(to->position());
    own->SetRotation(to->rotation());
}

void FollowRelationState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    hook_.Release();
}

void FollowRelationState::OnDestroy(bool applicationQuitting) {
    hook_.Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void FollowRelationState::Describe(engine::TypeBuilder<FollowRelationState>& t) {
    t.Base<MonoStateComponent>().Field<&FollowRelationState::_relationStack>("_relationStack");
}

// --- MoveWeaponsOnHandState

void MoveWeaponsOnHandState::OnGetVariablesFromActor() {
    MonoStateComponent::OnGetVariablesFromActor();
    IVariableBlackboard* board = VariableBlackboard();
    _leftWeaponHandle.Get(board);
    _rightWeaponHandle.Get(board);
    _leftHandWeaponPoint.Get(board);
    _rightHandWeaponPoint.Get(board);
}

void MoveWeaponsOnHandState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    engine::Transform* leftHandle = _leftWeaponHandle.Value().get();
    engine::Transform* rightHandle = _rightWeaponHandle.Value().get();
    engine::Transform* leftHand = _leftHandWeaponPoint.Value().get();
    engine::Transform* rightHand = _rightHandWeaponPoint.Value().get();
    if (leftHandle != nullptr && leftHand != nullptr) KTransformExtension::TeleportWorld(*leftHandle, *leftHand);
    if (rightHandle != nullptr && rightHand != nullptr) KTransformExtension::TeleportWorld(*rightHandle, *rightHand);
    _leftOldParent = leftHandle == nullptr ? nullptr : leftHandle->parent();
    _rightOldParent = rightHandle == nullptr ? nullptr : rightHandle->parent();
    if (leftHandle != nullptr && leftHand != nullptr) leftHandle->SetParent(leftHand, true);
    if (rightHandle != nullptr && rightHand != nullptr) rightHandle->SetParent(rightHand, true);
}

void MoveWeaponsOnHandState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    if (engine::Transform* handle = _leftWeaponHandle.Value().get()) handle->SetParent(_leftOldParent.get(), true);
    if (engine::Transform* handle = _rightWeaponHandle.Value().get()) handle->SetParent(_rightOldParent.get(), true);
}

void MoveWeaponsOnHandState::Describe(engine::TypeBuilder<MoveWeaponsOnHandState>& t) {
    using S = MoveWeaponsOnHandState;
    t.Base<MonoStateComponent>()
        .Field<&S::_leftHandWeaponPoint>("_leftHandWeaponPoint")
        .Field<&S::_rightHandWeaponPoint>("_rightHandWeaponPoint")
        .Field<&S::_leftWeaponHandle>("_leftWeaponHandle")
        .Field<&S::_rightWeaponHandle>("_rightWeaponHandle");
}

// --- OnEnterParentTransformToTransformState

void OnEnterParentTransformToTransformState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    _follower.Get(VariableBlackboard());
    _target.Get(VariableBlackboard());
    engine::Transform* follower = _follower.Value().get();
    engine::Transform* target = _target.Value().get();
    if (follower != nullptr && target != nullptr) {
        _defaultPos = follower->localPosition();
        _defaultRot = follower->localRotation();
        if (!_keepSameLocalValues) KTransformExtension::TeleportWorld(*follower, *target);
        _defaultParent = follower->parent();
        follower->SetParent(target, true);
        if (_keepSameLocalValues) {
            follower->SetLocalPosition(_defaultPos);
            follower->SetLocalRotation(_defaultRot);
        }
    }
    FinishIfNot();
}

void OnEnterParentTransformToTransformState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    if (!_onExitSetParentDefault) return;
    engine::Transform* follower = _follower.Value().get();
    if (follower == nullptr) return;
    follower->SetParent(_defaultParent.get(), true);
    follower->SetLocalPosition(_defaultPos);
    follower->SetLocalRotation(_defaultRot);
}

void OnEnterParentTransformToTransformState::Describe(engine::TypeBuilder<OnEnterParentTransformToTransformState>& t) {
    using S = OnEnterParentTransformToTransformState;
    t.Base<MonoStateComponent>()
        .Field<&S::_follower>("_follower")
        .Field<&S::_target>("_target")
        .Field<&S::_keepSameLocalValues>("_keepSameLocalValues")
        .Field<&S::_onExitSetParentDefault>("_onExitSetParentDefault");
}

} // namespace kestrun
