/*
 * Links a towed character's animation to the motion of its body. The BasicMotionsTowing handlers
 * run the TowController part first and then pick a motion; OnSimulationStarted also stores the
 * started state, which TowFunction hands to Pace. That state is held weakly, so pacing simply
 * ceases once the state is gone. TowingRagdollHuman checks its speed after the paced step, and its
 * fall is one-way: convertedToRagdoll_ then blocks further checks and the win reaction.
 */
#include "game/rope/mechanisms/basic_motions_towing.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation_player.h"
#include "engine/core/scene/scene_object.h"
#include "engine/physics/collider.h"

namespace game {

namespace {
constexpr float kFade = 0.25f;
}

void BasicMotionsTowing::Start() {
    TowController::Start();
    BasicMotions.Play(BasicAnimType::LevelFailed, kFade);
}

void BasicMotionsTowing::OnSimulationStarted(engine::Boxed payload) {
    TowController::OnSimulationStarted(payload);
    // Both are cleared first, so a start that plays nothing, such as UseMixer without a player or
    // transition, leaves Pace no state from an earlier run.
    kinoraState_.reset();
    mixerState_ = nullptr;
    engine::AnimationState* state = nullptr;
    engine::AnimationPlayer* player = BasicMotions.KinoraComponent();
    const kestrun::KinoraPlayDataSetup* setup = MixerTransition.get();
    if (UseMixer && player != nullptr && setup != nullptr && setup->AssetTransition() != nullptr) {
        state = player->Play(*setup->AssetTransition());
        // Null when the transition yields another kind of state; the motion still plays, but Pace
        // then changes nothing.
        mixerState_ = dynamic_cast<engine::LinearMixerState*>(state);
    } else if (!UseMixer) {
        state = BasicMotions.Play(BasicAnimType::SimulationStarted, kFade);
    }
    if (state != nullptr) kinoraState_ = state->weak_from_this();
}

void BasicMotionsTowing::TowFunction() {
    TowController::TowFunction();
    Pace(KinoraState());
}

void BasicMotionsTowing::Pace(engine::AnimationState* state) {
    const engine::Rigidbody* body = rigidbody.get();
    // A live state also vouches for mixerState_, a raw pointer to the same object, so this check
    // must come before its use.
    if (state == nullptr || body == nullptr) return;
    if (UseMixer) {
        if (mixerState_ != nullptr) mixerState_->SetParameter(LocalVelocity().z);
        return;
    }
    // A tow without a top speed has no pace to compare with: the slowest pace.
    const float ratio = maxSpeed > 0.0f ? body->velocity().Magnitude() / maxSpeed : 0.0f;
    // With maxSpeed 4 and a minimum of 0.25, speed 2 gives 0.5, speed 0.4 gives 0.1 raised to
    // 0.25, and speed 6 is cut to 1. MinAnimationSpeed must not exceed 1, or std::clamp is
    // undefined.
    state->speed = std::clamp(ratio, MinAnimationSpeed, 1.0f);
}

void BasicMotionsTowing::OnLevelSucceed(engine::Boxed payload) {
    TowController::OnLevelSucceed(payload);
    BasicMotions.Play(BasicAnimType::LevelSucceed, kFade);
}

void BasicMotionsTowing::OnLevelFailed(engine::Boxed payload) {
    TowController::OnLevelFailed(payload);
    BasicMotions.Play(BasicAnimType::LevelFailed, kFade);
}

void BasicMotionsTowing::Describe(engine::TypeBuilder<BasicMotionsTowing>& t) {
    t.Base<TowController>()
        .Field<&BasicMotionsTowing::BasicMotions>("BasicMotions")
        .Field<&BasicMotionsTowing::MinAnimationSpeed>("MinAnimationSpeed")
        .Field<&BasicMotionsTowing::UseMixer>("UseMixer")
        .Field<&BasicMotionsTowing::MixerTransition>("MixerTransition");
}

// --- TowingRagdollHuman

void TowingRagdollHuman::TowFunction() {
    BasicMotionsTowing::TowFunction();
    if (convertedToRagdoll_ || rigidbody.get() == nullptr) return;
    const engine::Vector3 vl = LocalVelocity();
    // With limits 1 (vertical) and 2 (horizontal), z = -1.2 or x = 2.5 to either side makes it
    // fall, while z = 5 does not.
    if (vl.z < -_verticalSpeedToConvertRagdoll || std::abs(vl.x) > _horizontalSpeedToConvertRagdoll) HangAsRagdoll();
}

void TowingRagdollHuman::HangAsRagdoll() {
    velmor::RagdollController* ragdoll = _ragdollController.get();
    if (engine::Joint* joint = _joint.get()) {
        if (auto* box = joint->sceneObject()->GetComponent<engine::BoxCollider>()) {
            box->size = {0.1f, 0.1f, 0.1f};
            box->center = engine::Vector3::Zero();
        }
        if (ragdoll != nullptr && !ragdoll->Rigidbodies().empty() && ragdoll->Rigidbodies().front()) {
            engine::Rigidbody* first = ragdoll->Rigidbodies().front().get();
            // The joint moves onto the ragdoll's first body before connecting to it, so the link
            // starts with no gap to pull shut.
            joint->transform()->SetPosition(first->position());
            joint->SetConnectedBody(first);
        }
    }
    if (ragdoll != nullptr) ragdoll->ConvertToRagdoll();
    active_ = false;
    StopTowingAndSetRigidbodyValues();
    if (engine::Rigidbody* body = rigidbody.get()) body->isKinematic = true;
    if (auto* collider = sceneObject()->GetComponent<engine::Collider>()) collider->SetEnabled(false);
    convertedToRagdoll_ = true;
}

void TowingRagdollHuman::OnLevelSucceed(engine::Boxed payload) {
    // After a fall the TowController handling of the win is skipped as well, not just the motion.
    if (!convertedToRagdoll_) BasicMotionsTowing::OnLevelSucceed(payload);
}

void TowingRagdollHuman::Describe(engine::TypeBuilder<TowingRagdollHuman>& t) {
    t.Base<BasicMotionsTowing>()
        .Field<&TowingRagdollHuman::_ragdollController>("_ragdollController")
        .Field<&TowingRagdollHuman::_joint>("_joint")
        .Field<&TowingRagdollHuman::_verticalSpeedToConvertRagdoll>("_verticalSpeedToConvertRagdoll")
        .Field<&TowingRagdollHuman::_horizontalSpeedToConvertRagdoll>("_horizontalSpeedToConvertRagdoll")
        .RuntimeField<&TowingRagdollHuman::convertedToRagdoll_>("convertedToRagdoll");
}

} // namespace game
