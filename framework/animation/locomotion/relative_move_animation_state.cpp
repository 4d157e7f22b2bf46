/*
 * Drives a two-dimensional locomotion blend from a velocity seen relative to where the character
 * faces. Enter fetches the variables, starts the locomotion play data, runs one update at once and
 * then registers that same update under a key. Each update refreshes the relative velocity first,
 * since both the idle check and the blend parameter read it. While the character is almost still,
 * an optional idle animation takes over and is steered by how far a target turns between updates.
 */
#include "framework/animation/locomotion/relative_move_animation_state.h"

#include <cmath>

#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"

namespace kestrun {

namespace {

constexpr const char* kUpdateName = "RelativeMoveAnimation";

// Drops the vertical part, so that tilting the idle target up or down doesn't count as turning.
engine::Vector3 Flattened(engine::Vector3 v) { return {v.x, 0.0f, v.z}; }

// Turns the direction and moves the length, as a spherical interpolation does.
engine::Vector3 Slerp(engine::Vector3 from, engine::Vector3 to, float t) {
    // A long frame can push t above 1; it then lands on the target instead of passing it.
    t = engine::Mathf::Clamp01(t);
    const float fromLength = from.Magnitude(), toLength = to.Magnitude();
    // A vector of almost no length has no direction to turn and would make the division below blow
    // up, so the blend is a straight line here.
    if (fromLength < 1e-6f || toLength < 1e-6f) return engine::Vector3::LerpUnclamped(from, to, t);
    const engine::Quaternion turn = engine::Quaternion::FromToRotation(from, to);
    // Halfway from (0, 0, 2) to (4, 0, 0), the direction has turned 45 degrees and the length is
    // 3, which gives about (2.12, 0, 2.12). A straight blend would give (2, 0, 1), which is
    // shorter.
    const engine::Vector3 direction = engine::Quaternion::Slerp(engine::Quaternion::Identity(), turn, t) * (from / fromLength);
    return direction * engine::Mathf::Lerp(fromLength, toLength, t);
}

} // namespace

void RelativeMoveAnimation2DState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* blackboard = VariableBlackboard();
    currentVelocity_.Get(blackboard);
    facingDefiner_.Get(blackboard);
    characterHeight_.Get(blackboard);
    // The idle variables are fetched only when the feature is on, here and below, so a setup
    // without it doesn't need them.
    if (useIdleRotate_) idleRotateTarget_.Get(blackboard);
    mainRigidbody_.Get(blackboard);
    kinoraPlayerState_.Get(blackboard);
    locomotionPlayData_.Get(blackboard);
    if (useIdleRotate_) idleRotatePlayData_.Get(blackboard);
    // Locomotion is started below, so the idle flag from an earlier stay has to go, or the first
    // update would take the idle animation to be playing already.
    isIdle_ = false;
    const std::shared_ptr<KinoraPlayData> locomotion = locomotionPlayData_.Value();
    if (locomotion) locomotion->Speed = 1.0f;
    if (KinoraLayerPlayerState* player = kinoraPlayerState_.Value().get(); player != nullptr && locomotion)
        player->Play(locomotion, useCustomLayers_, &layers_, false, false);
    // Writes a first blend parameter right away instead of waiting for the scheduled update. It
    // can also switch straight to idle when the character stands still.
    OnConfiguredUpdate();
    // Drops a registration left from an earlier enter, so the update doesn't run twice. Without an
    // update key nothing is registered, and the call above stays the only update.
    Release();
    if (const GenericKey* key = updateKey_.get()) {
        // Kept so that Release unregisters under the ID used here, even if updateKey_ changes
        // meanwhile.
        registeredTag_ = key->ID();
        RegisterConfiguredUpdate(registeredTag_, UpdateArgs{kUpdateName},
                                 Action<>(this, &RelativeMoveAnimation2DState::OnConfiguredUpdate));
    }
}

void RelativeMoveAnimation2DState::OnConfiguredUpdate() {
    UpdateRelativeVelocity();
    // Idle handling needs useIdleRotate_ on and calculateExact_ off. The blend parameter is
    // written in either case, also while idle.
    if (!calculateExact_ && useIdleRotate_) UpdateIdle();
    WriteParameter();
}

// The velocity seen from a frame at the body, turned only by the definer's yaw.
void RelativeMoveAnimation2DState::UpdateRelativeVelocity() {
    const engine::Transform* facing = facingDefiner_.Value().get();
    const float yaw = facing != nullptr ? facing->eulerAngles().y : 0.0f;
    // Undoes the yaw only, so pitch and roll of the definer don't leak into the result. If a yaw
    // of 90 degrees turns +z to +x, a velocity of (3, 0, 0) becomes (0, 0, 3), which is straight
    // ahead. Without a definer the yaw is 0 and the velocity stays in world axes.
    const engine::Vector3 relative =
        engine::Quaternion::Inverse(engine::Quaternion::Euler({0.0f, yaw, 0.0f})) * currentVelocity_.Value();
    // The smoothing starts from the last relative velocity. With lerpSpeed_ at 10 and a frame of
    // 0.02 s, each update covers a fifth of the way.
    relativeVelocity_ = useLerp_ ? Slerp(relativeVelocity_, relative, engine::Time::deltaTime() * lerpSpeed_) : relative;
}

void RelativeMoveAnimation2DState::UpdateIdle() {
    KinoraLayerPlayerState* player = kinoraPlayerState_.Value().get();
    const engine::Transform* target = idleRotateTarget_.Value().get();
    // The full length counts, vertical part included, so a character moving straight up or down
    // isn't idle.
    if (relativeVelocity_.Magnitude() < kIdleSpeed) {
        // Runs only on the change into idle, so the idle animation isn't started again at each
        // update.
        if (!isIdle_) {
            if (const std::shared_ptr<KinoraPlayData> idle = idleRotatePlayData_.Value(); idle && player != nullptr) {
                player->Play(idle, useCustomLayers_, &layers_, false, false);
                engine::AnimationState* prime = player->CurrentPrimeState();
                idleRotateState_ = prime != nullptr ? prime->weak_from_this() : std::weak_ptr<engine::AnimationState>();
            }
            // Both directions start out equal, so the first turn measured is 0 and not a jump from
            // an older stay in idle.
            prevIdleDirection_ = currIdleDirection_ = target != nullptr ? Flattened(target->forward()) : engine::Vector3{};
            isIdle_ = true;
        }
        // If the target is lost the last direction stays, and the turn reads 0.
        currIdleDirection_ = target != nullptr ? Flattened(target->forward()) : currIdleDirection_;
        // The turn since the previous update, in signed degrees about the up axis; it is not
        // divided by time. A turn of 6 degrees sets the mixer parameter to 2.
        rotateDelta_ = engine::Vector3::SignedAngle(prevIdleDirection_, currIdleDirection_, engine::Vector3::Up());
        if (engine::LinearMixerState* mixer = IdleRotateState()) mixer->SetParameter(rotateDelta_ / 3.0f);
        prevIdleDirection_ = currIdleDirection_;
        return;
    }
    // Locomotion is played again only on the change out of idle. When it was already running, a
    // new Play at each update would keep interrupting it.
    if (!isIdle_) return;
    if (const std::shared_ptr<KinoraPlayData> locomotion = locomotionPlayData_.Value(); locomotion && player != nullptr)
        player->Play(locomotion, useCustomLayers_, &layers_, false, false);
    isIdle_ = false;
}

void RelativeMoveAnimation2DState::WriteParameter() {
    // The first component is sideways movement. The second is forward movement, or vertical
    // movement when useXY_ is set.
    if (const std::shared_ptr<KinoraPlayData> locomotion = locomotionPlayData_.Value())
        locomotion->SetVector2Parameter({relativeVelocity_.x, useXY_ ? relativeVelocity_.y : relativeVelocity_.z});
}

void RelativeMoveAnimation2DState::UpdatePlaySpeed() {
    const float length = relativeVelocity_.Magnitude();
    if (length < animSpeedUpThreshold_ || !(animSpeedUpThreshold_ > 0.0f)) return;
    if (const std::shared_ptr<KinoraPlayData> locomotion = locomotionPlayData_.Value())
        locomotion->Speed = length / animSpeedUpThreshold_;
}

void RelativeMoveAnimation2DState::Release() {
    // The empty tag marks that nothing is registered, so exit followed by destroy unregisters
    // once.
    if (registeredTag_.empty()) return;
    UnregisterConfiguredUpdate(registeredTag_, Action<>(this, &RelativeMoveAnimation2DState::OnConfiguredUpdate));
    registeredTag_.clear();
}

void RelativeMoveAnimation2DState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    // Comes before the early return below, so the updates end whether or not the animation is
    // stopped.
    Release();
    if (!stopAnimationOnExit_) return;
    if (const std::shared_ptr<KinoraPlayData> locomotion = locomotionPlayData_.Value()) locomotion->Stop();
}

void RelativeMoveAnimation2DState::OnDestroy(bool applicationQuitting) {
    // Covers an object destroyed without an exit, whose callback would otherwise stay registered
    // with a dead target.
    Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void RelativeMoveAnimation2DState::Describe(engine::TypeBuilder<RelativeMoveAnimation2DState>& t) {
    using engine::FieldAccess;
    using S = RelativeMoveAnimation2DState;
    // isIdle_ and rotateDelta_ are runtime fields: the updates work them out, and they aren't
    // settings.
    t.Base<MonoStateComponent>()
        .Field<&S::updateKey_>("_updateKey", FieldAccess::Private)
        .Field<&S::mainRigidbody_>("_mainRigidbody", FieldAccess::Private)
        .Field<&S::kinoraPlayerState_>("_kinoraPlayerState", FieldAccess::Private)
        .Field<&S::useCustomLayers_>("_useCustomLayers", FieldAccess::Private)
        .Field<&S::layers_>("_layers", FieldAccess::Private)
        .Field<&S::useIdleRotate_>("_useIdleRotate", FieldAccess::Private)
        .Field<&S::idleRotatePlayData_>("_idleRotatePlayData", FieldAccess::Private)
        .Field<&S::idleRotateTarget_>("_idleRotateTarget", FieldAccess::Private)
        .Field<&S::locomotionPlayData_>("_locomotionPlayData", FieldAccess::Private)
        .Field<&S::characterHeight_>("_characterHeight", FieldAccess::Private)
        .Field<&S::currentVelocity_>("_currentVelocity", FieldAccess::Private)
        .Field<&S::facingDefiner_>("_facingDefiner", FieldAccess::Private)
        .RuntimeField<&S::isIdle_>("_isIdle")
        .RuntimeField<&S::rotateDelta_>("_rotateDelta")
        .Field<&S::calculateExact_>("_calculateExact", FieldAccess::Private)
        .Field<&S::useXY_>("_useXY", FieldAccess::Private)
        .Field<&S::animSpeedUpThreshold_>("_animSpeedUpThreshold", FieldAccess::Private)
        .Field<&S::maxChangeMagnitude_>("_maxChangeMagnitude", FieldAccess::Private)
        .Field<&S::stopAnimationOnExit_>("_stopAnimationOnExit", FieldAccess::Private)
        .Field<&S::useLerp_>("_useLerp", FieldAccess::Private)
        .Field<&S::lerpSpeed_>("_lerpSpeed", FieldAccess::Private);
}

} // namespace kestrun
