/*
 * Decides when an actor sets off an explosion. Three of the states share a base that looks up the
 * pool and scale definer at enter and builds an ExplosionLaunch from them when triggered; they
 * differ only in the trigger. The fourth stands apart: it fetches an instance from the pool
 * itself, positions it and may stop its own actor. The triggered states hold value watches that
 * call back into them, and release them at exit and on destruction.
 */
#include "framework/effects/explosions/explosion_launchers.h"

#include "engine/core/diagnostics/debug.h"

namespace kestrun {

// --- ExplosionLauncherState

void ExplosionLauncherState::BindLaunchVariables() {
    // Call this at enter before Launch can run: Launch reads the variables stored here and does no
    // lookup of its own.
    IVariableBlackboard* board = VariableBlackboard();
    // Dropped first, so a failed lookup leaves no definer from an earlier enter.
    scaleDefinerTransformOpt_ = nullptr;
    scaleDefinerTransformUseVar_ = scaleDefinerTransformOptCVK_ &&
                                   scaleDefinerTransformOptCVK_->TryGet(board, scaleDefinerTransformOpt_) &&
                                   scaleDefinerTransformOpt_;
    modelSceneObjectPool_ = modelSceneObjectPoolCVK_ ? modelSceneObjectPoolCVK_->Get(board) : nullptr;
}

void ExplosionLauncherState::Launch() {
    ExplosionLaunch launch;
    // Pool and scale definer are read from their variables at every launch, so a value changed
    // since enter is picked up. A missing pool is passed on as null, which LaunchExplosion logs
    // and turns into no explosion.
    launch.Pool = modelSceneObjectPool_ ? modelSceneObjectPool_->Value().get() : nullptr;
    launch.Template = explosionTemplate_.get();
    launch.ExplosionActorBlackboardKey = explosionActorBlackboardKey_.get();
    launch.LauncherBlackboard = VariableBlackboard();
    launch.ScaleDefiner = scaleDefinerTransformUseVar_ ? scaleDefinerTransformOpt_->Value().get() : nullptr;
    launch.ExplosionScaleKey = explosionScaleCVK_.get();
    LaunchExplosion(launch, *this, Actor());
}

void ExplosionLauncherState::Describe(engine::TypeBuilder<ExplosionLauncherState>& t) {
    using S = ExplosionLauncherState;
    t.Base<MonoStateComponent>()
        .Field<&S::modelSceneObjectPoolCVK_>("_modelSceneObjectPoolCVK")
        .Field<&S::explosionActorBlackboardKey_>("_explosionActorBlackboardKey")
        .Field<&S::explosionTemplate_>("_explosionTemplate")
        .Field<&S::scaleDefinerTransformOptCVK_>("_scaleDefinerTransformOptCVK")
        .Field<&S::explosionScaleCVK_>("_explosionScaleCVK");
}

// --- OnEnterExplosionState

void OnEnterExplosionState::OnActorEnter() {
    ExplosionLauncherState::OnActorEnter();
    // Binding has to precede the launch, which would otherwise find no pool.
    BindLaunchVariables();
    Launch();
}

// --- OnBoolExplosionState

void OnBoolExplosionState::OnActorEnter() {
    ExplosionLauncherState::OnActorEnter();
    // Bound before the watch is set, because the watch's callback launches.
    BindLaunchVariables();
    watch_.Watch(shouldDieCVK_ ? shouldDieCVK_->Get(VariableBlackboard()) : nullptr,
                 Action<bool>(this, &OnBoolExplosionState::OnShouldDieChanged));
}

void OnBoolExplosionState::OnShouldDieChanged(bool value) {
    // Nothing remembers an earlier launch, so every report of true makes another explosion and
    // false is ignored.
    if (value) Launch();
}

void OnBoolExplosionState::OnActorExit() {
    ExplosionLauncherState::OnActorExit();
    watch_.Release();
}

void OnBoolExplosionState::OnDestroy(bool applicationQuitting) {
    // The watch holds an action pointing at this object, so it is let go before the base class
    // tears down.
    watch_.Release();
    ExplosionLauncherState::OnDestroy(applicationQuitting);
}

void OnBoolExplosionState::Describe(engine::TypeBuilder<OnBoolExplosionState>& t) {
    t.Base<ExplosionLauncherState>().Field<&OnBoolExplosionState::shouldDieCVK_>("_shouldDieCVK");
}

// --- OnFloatExplosionState

void OnFloatExplosionState::OnActorEnter() {
    ExplosionLauncherState::OnActorEnter();
    IVariableBlackboard* board = VariableBlackboard();
    watch_.Watch(currentValueCVK_ ? currentValueCVK_->Get(board) : nullptr,
                 Action<float>(this, &OnFloatExplosionState::CheckValue));
    desiredValue_ = desiredValueCVK_ ? desiredValueCVK_->Get(board) : nullptr;
    BindLaunchVariables();
}

void OnFloatExplosionState::CheckValue(float current) {
    // Reaching the value counts, and so does any change above it: with a desired value of 10, 9.5
    // does nothing, 10 launches, and a later change to 11 launches again. The desired value is
    // read at each check, but it is not watched, so lowering it launches nothing until current
    // changes. Without a desired variable nothing is launched.
    if (desiredValue_ && current >= desiredValue_->Value()) Launch();
}

void OnFloatExplosionState::OnActorExit() {
    ExplosionLauncherState::OnActorExit();
    watch_.Release();
}

void OnFloatExplosionState::OnDestroy(bool applicationQuitting) {
    watch_.Release();
    ExplosionLauncherState::OnDestroy(applicationQuitting);
}

void OnFloatExplosionState::Describe(engine::TypeBuilder<OnFloatExplosionState>& t) {
    t.Base<ExplosionLauncherState>()
        .Field<&OnFloatExplosionState::desiredValueCVK_>("_desiredValueCVK")
        .Field<&OnFloatExplosionState::currentValueCVK_>("_currentValueCVK");
}

// --- ExplodeOnFloatAtMinimumState

void ExplodeOnFloatAtMinimumState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* board = VariableBlackboard();
    // The fields are resolved before the watches are set, since Check reads them and the watches
    // need their variables.
    current_.Get(board);
    max_.Get(board);
    min_.Get(board);
    pool_.Get(board);
    // One action serves all three variables, so a change to any of them runs the same check.
    const Action<float> check(this, &ExplodeOnFloatAtMinimumState::Check);
    currentWatch_.Watch(current_.Variable, check);
    maxWatch_.Watch(max_.Variable, check);
    minWatch_.Watch(min_.Variable, check);
}

// The argument may be the new current, max or min, so it cannot tell which one changed. The check
// reads the fields instead.
void ExplodeOnFloatAtMinimumState::Check(float ignored) {
    (void)ignored;
    // Equal counts as fallen: with a minimum of 0, a current of 5 returns here, while 0 or -1 goes
    // on. Raising the minimum to the current value triggers it too.
    if (current_.Value() > min_.Value()) return;
    ISceneObjectPoolKeeper* pool = pool_.Value().get();
    if (pool == nullptr || !explosionTemplate_) {
        engine::Debug::LogError("ExplodeOnFloatAtMinimumState on " + sceneObject()->name() +
                                    ": no pool keeper or explosion template; no explosion is made",
                                this);
    } else if (engine::SceneObject* instance = pool->Retrieve(explosionTemplate_.get())) {
        // Only the position is set; the rotation stays as the pool delivered it. Without a main
        // transform the instance is not moved at all.
        if (engine::Transform* at = MainTransform()) instance->transform()->SetPosition(at->position());
    }
    // Stands outside the branches above, so the actor is stopped even when the pool or template
    // was missing and no explosion was made.
    if (alsoStopActor_)
        if (IActor* actor = Actor()) actor->StopIfNot();
}

// Shared by exit and destruction, so a watch added to this state needs its release in this one
// place.
void ExplodeOnFloatAtMinimumState::Release() {
    currentWatch_.Release();
    maxWatch_.Release();
    minWatch_.Release();
}

void ExplodeOnFloatAtMinimumState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    Release();
}

void ExplodeOnFloatAtMinimumState::OnDestroy(bool applicationQuitting) {
    Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void ExplodeOnFloatAtMinimumState::Describe(engine::TypeBuilder<ExplodeOnFloatAtMinimumState>& t) {
    using S = ExplodeOnFloatAtMinimumState;
    t.Base<MonoStateComponent>()
        .Field<&S::current_>("_current")
        .Field<&S::max_>("_max")
        .Field<&S::min_>("_min")
        .Field<&S::pool_>("_pool")
        .Field<&S::explosionTemplate_>("_explosionTemplate")
        .Field<&S::alsoStopActor_>("_alsoStopActor");
}

} // namespace kestrun
