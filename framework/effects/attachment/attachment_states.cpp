/*
 * Actor states that tie one transform to another, either by copying its pose on every step or by
 * changing its parent. The two following states resolve their transforms at enter, do the work in
 * update hooks, and release those hooks at both exit and destroy. The two parenting states do
 * their work once at enter and remember the old parent, and one of them the old local pose, for
 * use at exit. Transforms that cannot be found are skipped, not treated as errors.
 */
#include "framework/effects/attachment/attachment_states.h"

#include "engine/core/loop/time.h"
#include "engine/math/mathf.h"
#include "framework/foundation/extensions/k_transform_extension.h"

namespace kestrun {

namespace {

// True gives the fixed step in whatever phase the caller runs, so a lerp in Update then covers the
// same fraction on every frame, however long the frame is.
float StepDelta(bool fixedFactor) { return fixedFactor ? engine::Time::fixedDeltaTime() : engine::Time::deltaTime(); }

} // namespace

// --- TransformFollowTransformState

void TransformFollowTransformState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    follower_.Get(VariableBlackboard());
    target_.Get(VariableBlackboard());
    // All three phases are subscribed whatever the two modes are. Follow does the filtering, which
    // lets position and rotation run in different phases.
    update_.Subscribe(UpdateBehaviour(), Action<>(this, &TransformFollowTransformState::UpdateStep));
    fixed_.SubscribeFixed(FixedUpdateBehaviour(), Action<>(this, &TransformFollowTransformState::FixedStep));
    late_.SubscribeLate(LateUpdateBehaviour(), Action<>(this, &TransformFollowTransformState::LateStep));
}

void TransformFollowTransformState::Follow(UpdateMode phase) {
    engine::Transform* follower = follower_.Value().get();
    engine::Transform* target = target_.Value().get();
    if (follower == nullptr || target == nullptr) return;
    if (followPosition_ && positionUpdateMode_ == phase) {
        if (!lerpPosition_) {
            follower->SetPosition(target->position());
        } else {
            // The clamp stops a long step from overshooting the target. With speed 10 and a step
            // of 0.02, t is 0.2, so a follower at 0 with its target at 5 moves to 1 and then to
            // 1.8.
            const float t = engine::Mathf::Clamp01(StepDelta(positionLerpFactorFixedUpdate_) * positionLerpSpeed_);
            follower->SetPosition(follower->position() + (target->position() - follower->position()) * t);
        }
    }
    if (followRotation_ && rotationUpdateMode_ == phase) {
        if (!lerpRotation_) {
            follower->SetRotation(target->rotation());
        } else {
            const float t = engine::Mathf::Clamp01(StepDelta(rotationLerpFactorFixedUpdate_) * rotationLerpSpeed_);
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

// An object can be destroyed without an exit first, so the hooks that call back into it are
// released here too, before the base class runs its own teardown.
void TransformFollowTransformState::OnDestroy(bool applicationQuitting) {
    Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void TransformFollowTransformState::Describe(engine::TypeBuilder<TransformFollowTransformState>& t) {
    using S = TransformFollowTransformState;
    t.Base<MonoStateComponent>()
        .Field<&S::follower_>("_follower")
        .Field<&S::target_>("_target")
        .Field<&S::followPosition_>("_followPosition")
        .Field<&S::lerpPosition_>("_lerpPosition")
        .Field<&S::positionUpdateMode_>("_positionUpdateMode")
        .Field<&S::positionLerpSpeed_>("_positionLerpSpeed")
        .Field<&S::positionLerpFactorFixedUpdate_>("_positionLerpFactorFixedUpdate")
        .Field<&S::followRotation_>("_followRotation")
        .Field<&S::lerpRotation_>("_lerpRotation")
        .Field<&S::rotationUpdateMode_>("_rotationUpdateMode")
        .Field<&S::rotationLerpSpeed_>("_rotationLerpSpeed")
        .Field<&S::rotationLerpFactorFixedUpdate_>("_rotationLerpFactorFixedUpdate");
}

// --- FollowRelationState

void FollowRelationState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    // The relation is resolved once per enter, so a change in the stack while the state runs is
    // not picked up. Any missing link leaves relationTransform_ null, and Step then does nothing.
    IRelationObject* relation = relationStack_ ? relationStack_->GetRelation() : nullptr;
    IActor* related = relation == nullptr ? nullptr : relation->OwnerActor();
    relationTransform_ = related == nullptr ? nullptr : related->MovementTransform();
    hook_.Subscribe(UpdateBehaviour(), Action<>(this, &FollowRelationState::Step));
}

void FollowRelationState::Step() {
    engine::Transform* own = MainTransform();
    engine::Transform* to = relationTransform_.get();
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
    t.Base<MonoStateComponent>().Field<&FollowRelationState::relationStack_>("_relationStack");
}

// --- MoveWeaponsOnHandState

void MoveWeaponsOnHandState::OnGetVariablesFromActor() {
    // Resolves the four fields that enter and exit read through Value() alone, so it has to run
    // before OnActorEnter.
    MonoStateComponent::OnGetVariablesFromActor();
    IVariableBlackboard* board = VariableBlackboard();
    leftWeaponHandle_.Get(board);
    rightWeaponHandle_.Get(board);
    leftHandWeaponPoint_.Get(board);
    rightHandWeaponPoint_.Get(board);
}

void MoveWeaponsOnHandState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    engine::Transform* leftHandle = leftWeaponHandle_.Value().get();
    engine::Transform* rightHandle = rightWeaponHandle_.Value().get();
    engine::Transform* leftHand = leftHandWeaponPoint_.Value().get();
    engine::Transform* rightHand = rightHandWeaponPoint_.Value().get();
    // Each side is handled separately, so a missing left hand or handle does not hold back the
    // right one. The handle is moved to the hand before it becomes its child.
    if (leftHandle != nullptr && leftHand != nullptr) KTransformExtension::TeleportWorld(*leftHandle, *leftHand);
    if (rightHandle != nullptr && rightHand != nullptr) KTransformExtension::TeleportWorld(*rightHandle, *rightHand);
    // The old parents have to be read before SetParent replaces them; after that, parent() would
    // return the hand.
    leftOldParent_ = leftHandle == nullptr ? nullptr : leftHandle->parent();
    rightOldParent_ = rightHandle == nullptr ? nullptr : rightHandle->parent();
    if (leftHandle != nullptr && leftHand != nullptr) leftHandle->SetParent(leftHand, true);
    if (rightHandle != nullptr && rightHand != nullptr) rightHandle->SetParent(rightHand, true);
}

void MoveWeaponsOnHandState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    // Only the parent is restored, as no earlier pose was saved. A handle that had no parent is
    // given null again.
    if (engine::Transform* handle = leftWeaponHandle_.Value().get()) handle->SetParent(leftOldParent_.get(), true);
    if (engine::Transform* handle = rightWeaponHandle_.Value().get()) handle->SetParent(rightOldParent_.get(), true);
}

void MoveWeaponsOnHandState::Describe(engine::TypeBuilder<MoveWeaponsOnHandState>& t) {
    using S = MoveWeaponsOnHandState;
    t.Base<MonoStateComponent>()
        .Field<&S::leftHandWeaponPoint_>("_leftHandWeaponPoint")
        .Field<&S::rightHandWeaponPoint_>("_rightHandWeaponPoint")
        .Field<&S::leftWeaponHandle_>("_leftWeaponHandle")
        .Field<&S::rightWeaponHandle_>("_rightWeaponHandle");
}

// --- OnEnterParentTransformToTransformState

void OnEnterParentTransformToTransformState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    follower_.Get(VariableBlackboard());
    target_.Get(VariableBlackboard());
    engine::Transform* follower = follower_.Value().get();
    engine::Transform* target = target_.Value().get();
    if (follower != nullptr && target != nullptr) {
        // Saved before the teleport and the new parent, since both can change the local values and
        // exit needs the original ones.
        defaultPos_ = follower->localPosition();
        defaultRot_ = follower->localRotation();
        if (!keepSameLocalValues_) KTransformExtension::TeleportWorld(*follower, *target);
        defaultParent_ = follower->parent();
        follower->SetParent(target, true);
        // Local values are relative to the parent, so they are written after SetParent. A follower
        // at local (0, 1, 0) under its old parent ends at (0, 1, 0) under the target. Without the
        // flag it is teleported to the target instead, before being parented.
        if (keepSameLocalValues_) {
            follower->SetLocalPosition(defaultPos_);
            follower->SetLocalRotation(defaultRot_);
        }
    }
    // Reached even when a transform is missing, so the state finishes during its own enter either
    // way.
    FinishIfNot();
}

void OnEnterParentTransformToTransformState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    if (!onExitSetParentDefault_) return;
    engine::Transform* follower = follower_.Value().get();
    if (follower == nullptr) return;
    // The parent comes first because the saved position and rotation are relative to
    // defaultParent_.
    follower->SetParent(defaultParent_.get(), true);
    follower->SetLocalPosition(defaultPos_);
    follower->SetLocalRotation(defaultRot_);
}

void OnEnterParentTransformToTransformState::Describe(engine::TypeBuilder<OnEnterParentTransformToTransformState>& t) {
    using S = OnEnterParentTransformToTransformState;
    t.Base<MonoStateComponent>()
        .Field<&S::follower_>("_follower")
        .Field<&S::target_>("_target")
        .Field<&S::keepSameLocalValues_>("_keepSameLocalValues")
        .Field<&S::onExitSetParentDefault_>("_onExitSetParentDefault");
}

} // namespace kestrun
