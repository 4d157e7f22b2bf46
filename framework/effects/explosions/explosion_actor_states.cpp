/*
 * Runs the life of an explosion actor as states driven by enter and exit. The beginning state
 * pulls values from the launcher's blackboard, which LaunchExplosion stores before it begins the
 * actor, and finishes at once. The radius and stopping states subscribe a Step to the shared
 * StaticUpdater at enter and drop it at exit or destruction. Growth ends by stopping the actor,
 * while the stopping state finishes once its particle has stopped and gives the object back to the
 * pool at exit.
 */
#include "framework/effects/explosions/explosion_actor_states.h"

#include "engine/core/scene/transform.h"
#include "engine/math/mathf.h"
#include "framework/foundation/services/static_updater.h"

namespace kestrun {

// --- ExplosionBeginningState

void ExplosionBeginningState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* own = VariableBlackboard();
    // The launcher's board is reached in two hops: a variable on this actor's own board holds a
    // reference to it. If the key, variable or reference is missing, launcher is null and both
    // copies below are skipped.
    explodingActorBlackboard_ = explodingActorBlackboardCVK_ ? explodingActorBlackboardCVK_->Get(own) : nullptr;
    IVariableBlackboard* launcher = explodingActorBlackboard_ ? explodingActorBlackboard_->Value().get() : nullptr;
    if (launcher != nullptr && releasedEnergyPoolCVK_) {
        // One key is looked up on both boards, so a launcher value of 40 becomes 40 here. If
        // either side lacks the variable, this actor keeps the value it had.
        auto from = releasedEnergyPoolCVK_->Get(launcher);
        auto to = releasedEnergyPoolCVK_->Get(own);
        if (from && to) to->SetValue(from->Value());
    }
    if (launcher != nullptr && rendererCVK_) {
        auto from = rendererCVK_->Get(launcher);
        auto to = rendererCVK_->Get(own);
        if (from && to) to->SetValue(from->Value());
    }
    if (mainParticle_) mainParticle_->Play();
    // Finishes in the same enter, without waiting for the particle to play out.
    FinishIfNot();
}

void ExplosionBeginningState::Describe(engine::TypeBuilder<ExplosionBeginningState>& t) {
    using S = ExplosionBeginningState;
    t.Base<MonoStateComponent>()
        .Field<&S::rendererCVK_>("_rendererCVK")
        .Field<&S::releasedEnergyPoolCVK_>("_releasedEnergyPoolCVK")
        .Field<&S::explodingActorBlackboardCVK_>("_explodingActorBlackboardCVK")
        .Field<&S::mainParticle_>("_mainParticle")
        .Field<&S::allParticles_>("_allParticles");
}

// --- ExplosionRadiusMoveState

void ExplosionRadiusMoveState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* board = VariableBlackboard();
    // Cleared first so that a re-entered state cannot keep a variable from an earlier run when the
    // lookup fails.
    explosionScaleOpt_ = nullptr;
    explosionScaleUseVar_ =
        explosionScaleOptCVK_ && explosionScaleOptCVK_->TryGet(board, explosionScaleOpt_) && explosionScaleOpt_;
    // The scale is read once, at enter; later changes to the variable do not resize the blast.
    // Without the variable the scale is 1.
    const float s = explosionScaleUseVar_ ? explosionScaleOpt_->Value() : 1.0f;
    if (engine::Transform* moved = MainTransform()) moved->SetLocalScale({s, s, s});
    if (collider_) {
        // The radius is made small before the collider is enabled, so the collider does not come
        // on at the size the previous blast ended with.
        collider_->radius = 0.1f;
        collider_->SetEnabled(true);
    }
    radius_ = radiusCVK_ ? radiusCVK_->Get(board) : nullptr;
    // Reset before subscribing, so the first Step starts from a fresh timer.
    explosionTimer_.Reset();
    hook_.Subscribe(StaticUpdater::Instance(), Action<>(this, &ExplosionRadiusMoveState::Step));
}

void ExplosionRadiusMoveState::Step() {
    explosionTimer_.Tick(1.0f);
    // Clamping keeps a curve that overshoots inside the range. With a range of (1, 5), a curve
    // value of 0.5 gives radius 3, and 1.2 is cut to 1 and gives 5.
    const float factor = engine::Mathf::Clamp01(explosionCurve_.Evaluate(explosionTimer_.Percentage()));
    const float r = engine::Mathf::Lerp(explosionRange_.x, explosionRange_.y, factor);
    if (collider_) collider_->radius = r;
    if (radius_) radius_->SetValue(r);
    // Checked after the radius is written, so the final size is applied before the actor is asked
    // to stop.
    if (explosionTimer_.IsFinished())
        if (IActor* actor = Actor()) actor->Stop();
}

void ExplosionRadiusMoveState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    hook_.Release();
    if (collider_) collider_->SetEnabled(false);
}

void ExplosionRadiusMoveState::OnDestroy(bool applicationQuitting) {
    // Released here as well as at exit, because the hook's action points at this object and must
    // not outlive it.
    hook_.Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void ExplosionRadiusMoveState::Describe(engine::TypeBuilder<ExplosionRadiusMoveState>& t) {
    using S = ExplosionRadiusMoveState;
    t.Base<MonoStateComponent>()
        .Field<&S::collider_>("_collider")
        .Field<&S::explosionCurve_>("_explosionCurve")
        .Field<&S::explosionTimer_>("_explosionTimer")
        .Field<&S::explosionRange_>("_explosionRange")
        .Field<&S::explosionScaleOptCVK_>("_explosionScaleOptCVK")
        .Field<&S::radiusCVK_>("_radiusCVK");
}

// --- ExplosionStoppingState

void ExplosionStoppingState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    hook_.Subscribe(StaticUpdater::Instance(), Action<>(this, &ExplosionStoppingState::Step));
}

void ExplosionStoppingState::Step() {
    // Without a waited particle this never finishes the state; something else has to end it.
    if (!IsFinished() && waitedParticle_ && waitedParticle_->isStopped()) FinishIfNot();
}

void ExplosionStoppingState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    if (memberBehaviour_) memberBehaviour_->ReturnPool();
    hook_.Release();
}

void ExplosionStoppingState::OnDestroy(bool applicationQuitting) {
    hook_.Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void ExplosionStoppingState::Describe(engine::TypeBuilder<ExplosionStoppingState>& t) {
    t.Base<MonoStateComponent>()
        .Field<&ExplosionStoppingState::waitedParticle_>("_waitedParticle")
        .Field<&ExplosionStoppingState::memberBehaviour_>("_memberBehaviour");
}

// --- CharacterStoppingState

void CharacterStoppingState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    FinishIfNot();
}

} // namespace kestrun
