/*
 * Moves values between variables and the scene: transform and rigidbody readings go out to
 * variables, while scale, position and rotation come in from them. The usual path is to resolve
 * fields from a blackboard, subscribe a step at enter, do the work in that step, and release the
 * subscription at exit or destroy. Scaling differs, as it recomputes when its watched value
 * changes and not by frame. States that resolve in OnGetVariablesFromAny use the inserted main's
 * blackboard; those that resolve in OnActorEnter use VariableBlackboard().
 */
#include "framework/effects/state_library/motion_states.h"

#include <algorithm>

#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"

namespace kestrun {

// --- TransformReadState

void TransformReadState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    transformValue_.Get(VariableBlackboard());
    sceneObjectValue_.Get(VariableBlackboard());
    storedValue_.Get(VariableBlackboard());
    // The transform variable wins; the scene object is asked only when that one gives null.
    engine::Transform* transform = transformValue_.Value().get();
    if (transform == nullptr)
        if (engine::SceneObject* object = sceneObjectValue_.Value().get()) transform = object->transform();
    // Kept for the later steps, which do not look at the two source variables again until the next
    // enter.
    read_ = transform;
    if (transform != nullptr) {
        // Fills the stored value at enter instead of waiting for the first update. Without _update
        // this is the only reading.
        Step();
        if (update_) hook_.Subscribe(UpdateBehaviour(), Action<>(this, &TransformReadState::Step));
    }
    // Also reached without a transform, so a one-time read that found nothing still finishes and
    // leaves the stored value alone.
    if (!update_) FinishIfNot();
}

void TransformReadState::Step() {
    if (const engine::Transform* transform = read_.get()) storedValue_.SetValue(Read(*transform));
}

void TransformReadState::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    hook_.Release();
}

void TransformReadState::OnDestroy(bool applicationQuitting) {
    // Covers a state destroyed while still entered, whose subscription would otherwise point at a
    // dead object. After a normal exit this is a second release with nothing left to take back.
    hook_.Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void TransformReadState::Describe(engine::TypeBuilder<TransformReadState>& t) {
    using engine::FieldAccess;
    using S = TransformReadState;
    // The strings are given apart from the members, so renaming a member does not rename its
    // registered field. Runtime members such as read_ and hook_ are left out.
    t.Base<MonoStateComponent>()
        .Field<&S::transformValue_>("_transformValue", FieldAccess::Private)
        .Field<&S::sceneObjectValue_>("_sceneObjectValue", FieldAccess::Private)
        .Field<&S::storedValue_>("_storedValue", FieldAccess::Private)
        .Field<&S::update_>("_update", FieldAccess::Private);
}

// --- RigidbodyReadState

void RigidbodyReadState::OnGetVariablesFromAny() {
    // The inserted main's own blackboard: the specific-blackboard choice does not apply.
    rigibodyData_.Get(InsertedBlackboard());
    // Subclass fields come from the same blackboard as the body. Step uses both, so they must be
    // resolved before OnAnyEnter runs.
    ResolveOwn(InsertedBlackboard());
}

void RigidbodyReadState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    Step();
    // Later readings come from the fixed provider, so the body is read per physics step and not
    // per rendered frame.
    if (update_) hook_.SubscribeFixed(FixedUpdateBehaviour(), Action<>(this, &RigidbodyReadState::Step));
}

void RigidbodyReadState::Step() {
    // The body is fetched from its variable afresh here, so a replacement made while entered is
    // picked up at the next step. Without a body nothing is written and the old reading stays.
    if (const engine::Rigidbody* body = rigibodyData_.Value().get()) Write(*body);
}

void RigidbodyReadState::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    hook_.Release();
}

void RigidbodyReadState::OnDestroy(bool applicationQuitting) {
    hook_.Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void RigidbodyReadState::Describe(engine::TypeBuilder<RigidbodyReadState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&RigidbodyReadState::rigibodyData_>("_rigibodyData", FieldAccess::Private)
        .Field<&RigidbodyReadState::update_>("_update", FieldAccess::Private);
}

void GetRigidbodyVelocityState::Describe(engine::TypeBuilder<GetRigidbodyVelocityState>& t) {
    t.Base<RigidbodyReadState>().Field<&GetRigidbodyVelocityState::velocityData_>("_velocityData",
                                                                                  engine::FieldAccess::Private);
}

void GetRigidbodySpeedState::ResolveOwn(IVariableBlackboard* blackboard) {
    speedData_.Get(blackboard);
    speedThreshold_.Get(blackboard);
}

void GetRigidbodySpeedState::Write(const engine::Rigidbody& body) {
    // The comparison below is strict: with a threshold of 0.1 a speed of exactly 0.1 is kept, and
    // a threshold of 0 switches the dead zone off.
    float speed = body.velocity().Magnitude();
    // A dead zone: a crawl below the threshold reads as rest.
    if (speed > 0.0f && speed < speedThreshold_.Value()) speed = 0.0f;
    speedData_.SetValue(speed);
}

void GetRigidbodySpeedState::Describe(engine::TypeBuilder<GetRigidbodySpeedState>& t) {
    using engine::FieldAccess;
    t.Base<RigidbodyReadState>()
        .Field<&GetRigidbodySpeedState::speedData_>("_speedData", FieldAccess::Private)
        .Field<&GetRigidbodySpeedState::speedThreshold_>("_speedThreshold", FieldAccess::Private);
}

// --- ScaleByValueState

void ScaleByValueState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    scaledTransform_ = scaledTransformCVK_ ? scaledTransformCVK_->Get(VariableBlackboard()) : nullptr;
    value_ = valueCVK_ ? valueCVK_->Get(VariableBlackboard()) : nullptr;
    watch_.Watch(value_, Action<float>(this, &ScaleByValueState::Compute));
    // The scale has to be saved before Compute overwrites it, or exit would restore a computed
    // scale.
    if (engine::Transform* scaled = scaledTransform_ ? scaledTransform_->Value().get() : nullptr)
        originalScale_ = scaled->localScale();
    // Applies the current value at once, without waiting for a change. The argument is a dummy, as
    // Compute reads the variable itself.
    Compute(0.0f);
}

void ScaleByValueState::Compute(float ignored) {
    (void)ignored;
    engine::Transform* scaled = scaledTransform_ ? scaledTransform_->Value().get() : nullptr;
    if (scaled == nullptr || !value_) return;
    // Value 2 with factor 0.5, 1 added and 0.25 subtracted gives 2 * 0.5 + 1 - 0.25 = 1.75 on all
    // three axes. A negative result is held at 0, so the object shrinks to nothing but is not
    // mirrored.
    const float s = std::max(value_->Value() * valueFactor_ + addedBaseValue_ - subtractBaseValue_, 0.0f);
    scaled->SetLocalScale({s, s, s});
}

void ScaleByValueState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    // Without the flag the last computed scale stays on the object after exit.
    if (returnOriginalOnExit_)
        if (engine::Transform* scaled = scaledTransform_ ? scaledTransform_->Value().get() : nullptr)
            scaled->SetLocalScale(originalScale_);
    watch_.Release();
}

void ScaleByValueState::OnDestroy(bool applicationQuitting) {
    watch_.Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void ScaleByValueState::Describe(engine::TypeBuilder<ScaleByValueState>& t) {
    using engine::FieldAccess;
    using S = ScaleByValueState;
    t.Base<MonoStateComponent>()
        .Field<&S::valueFactor_>("_valueFactor", FieldAccess::Private)
        .Field<&S::addedBaseValue_>("_addedBaseValue", FieldAccess::Private)
        .Field<&S::subtractBaseValue_>("_subtractBaseValue", FieldAccess::Private)
        .Field<&S::valueCVK_>("_valueCVK", FieldAccess::Private)
        .Field<&S::scaledTransformCVK_>("_scaledTransformCVK", FieldAccess::Private)
        .Field<&S::returnOriginalOnExit_>("_returnOriginalOnExit", FieldAccess::Private);
}

// --- SyncTransformState

void SyncTransformState::OnGetVariablesFromAny() {
    IVariableBlackboard* own = InsertedBlackboard();
    followedSceneObjectCVK_.Get(own);
    followingSceneObjectCVK_.Get(own);
    updatePosition_.Get(own);
    updateRotation_.Get(own);
    smooth_.Get(own);
    smoothUpdateSpeed_.Get(own);
}

void SyncTransformState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    engine::SceneObject* followed = followedSceneObjectCVK_.Value().get();
    engine::SceneObject* following = followingSceneObjectCVK_.Value().get();
    // The offset is measured once, in the followed object's local space, so it later turns and
    // scales with that object.
    if (followed != nullptr && following != nullptr)
        startOffset_ = followed->transform()->InverseTransformPoint(following->transform()->position());
    const Action<> step(this, &SyncTransformState::Step);
    switch (updateType_) {
        case UpdateType::FixedUpdate: hook_.SubscribeFixed(FixedUpdateBehaviour(), step); break;
        case UpdateType::Update: hook_.Subscribe(UpdateBehaviour(), step); break;
        default: hook_.SubscribeLate(LateUpdateBehaviour(), step); break;
    }
}

void SyncTransformState::Step() {
    engine::SceneObject* followed = followedSceneObjectCVK_.Value().get();
    engine::SceneObject* following = followingSceneObjectCVK_.Value().get();
    if (followed == nullptr || following == nullptr) return;
    engine::Transform& from = *followed->transform();
    engine::Transform& to = *following->transform();
    // The time step has to match the provider chosen at enter, or the smoothing speed would be
    // wrong for the rate at which Step is called.
    const float stepLength = updateType_ == UpdateType::FixedUpdate ? engine::Time::fixedDeltaTime()
                                                                    : engine::Time::deltaTime();
    // Speed 5 with a step of 0.02 gives 0.1, so a gap of 10 closes by 1 in this step. Clamping
    // prevents overshoot: 60 * 0.02 = 1.2 becomes 1, which lands on the target.
    const float factor = engine::Mathf::Clamp01(smoothUpdateSpeed_.Value() * stepLength);
    if (updatePosition_.Value()) {
        // TransformPoint reverses the InverseTransformPoint done at enter, using the followed
        // object's present pose.
        const engine::Vector3 target = keepPositionOffset_ ? from.TransformPoint(startOffset_) : from.position();
        const engine::Vector3 current = to.position();
        to.SetPosition(smooth_.Value() ? current + (target - current) * factor : target);
    }
    // Rotation has no offset counterpart: the following object ends up with the followed one's own
    // rotation.
    if (updateRotation_.Value())
        to.SetRotation(smooth_.Value() ? engine::Quaternion::Lerp(to.rotation(), from.rotation(), factor)
                                       : from.rotation());
}

void SyncTransformState::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    hook_.Release();
}

void SyncTransformState::OnDestroy(bool applicationQuitting) {
    hook_.Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void SyncTransformState::Describe(engine::TypeBuilder<SyncTransformState>& t) {
    using engine::FieldAccess;
    using S = SyncTransformState;
    t.Base<MonoStateComponent>()
        .Field<&S::followedSceneObjectCVK_>("followedSceneObjectCVK", FieldAccess::Private)
        .Field<&S::followingSceneObjectCVK_>("followingSceneObjectCVK", FieldAccess::Private)
        .Field<&S::updatePosition_>("_updatePosition", FieldAccess::Private)
        .Field<&S::updateRotation_>("_updateRotation", FieldAccess::Private)
        .Field<&S::smooth_>("_smooth", FieldAccess::Private)
        .Field<&S::smoothUpdateSpeed_>("_smoothUpdateSpeed", FieldAccess::Private)
        .Field<&S::keepPositionOffset_>("_keepPositionOffset", FieldAccess::Private)
        .Field<&S::updateType_>("_updateType", FieldAccess::Private);
}

// --- SetRotationByDirectionState

void SetRotationByDirectionState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    targetDirection_.Get(VariableBlackboard());
    rigidbody_.Get(VariableBlackboard());
    // The step goes to the fixed provider because it turns a physics body through MoveRotation.
    hook_.SubscribeFixed(FixedUpdateBehaviour(), Action<>(this, &SetRotationByDirectionState::Step));
}

void SetRotationByDirectionState::Step() {
    engine::Rigidbody* body = rigidbody_.Value().get();
    if (body == nullptr) return;
    engine::Vector3 direction = targetDirection_.Value();
    // Dropping the vertical part keeps the body upright; it turns only towards the horizontal
    // heading.
    direction.y = 0.0f;
    // A zero or purely vertical direction, such as (0, 5, 0), has no heading left to look along,
    // so the body keeps its rotation.
    if (direction == engine::Vector3::Zero()) return;
    const engine::Quaternion target = engine::Quaternion::LookRotation(direction);
    // With the default speed of 15 and a fixed step of 0.02 the factor is 0.3. Since each step
    // starts from the rotation reached so far, the turn slows as it nears the target.
    const float factor = engine::Mathf::Clamp01(engine::Time::fixedDeltaTime() * lerpSpeed_);
    body->MoveRotation(engine::Quaternion::Lerp(body->rotation(), target, factor));
}

void SetRotationByDirectionState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    hook_.Release();
}

void SetRotationByDirectionState::OnDestroy(bool applicationQuitting) {
    hook_.Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void SetRotationByDirectionState::Describe(engine::TypeBuilder<SetRotationByDirectionState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&SetRotationByDirectionState::targetDirection_>("_targetDirection", FieldAccess::Private)
        .Field<&SetRotationByDirectionState::rigidbody_>("_rigidbody", FieldAccess::Private)
        .Field<&SetRotationByDirectionState::lerpSpeed_>("_lerpSpeed", FieldAccess::Private);
}

} // namespace kestrun
