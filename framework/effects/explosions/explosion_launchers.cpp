#include "framework/effects/explosions/explosion_launchers.h"

#include "engine/core/debug.h"

namespace kestrun {

// --- ExplosionLauncherState

void ExplosionLauncherState::BindLaunchVariables() {
    IVariableBlackboard* board = VariableBlackboard();
    _scaleDefinerTransformOpt = nullptr;
    _scaleDefinerTransformUseVar = _scaleDefinerTransformOptCVK &&
                                   _scaleDefinerTransformOptCVK->TryGet(board, _scaleDefinerTransformOpt) &&
                                   _scaleDefinerTransformOpt;
    _modelSceneObjectPool = _modelSceneObjectPoolCVK ? _modelSceneObjectPoolCVK->Get(board) : nullptr;
}

void ExplosionLauncherState::Launch() {
    ExplosionLaunch launch;
    launch.Pool = _modelSceneObjectPool ? _modelSceneObjectPool->Value().get() : nullptr;
    launch.Template = _explosionTemplate.get();
    launch.ExplosionActorBlackboardKey = _explosionActorBlackboardKey.get();
    launch.LauncherBlackboard = VariableBlackboard();
    launch.ScaleDefiner = _scaleDefinerTransformUseVar ? _scaleDefinerTransformOpt->Value().get() : nullptr;
    launch.ExplosionScaleKey = _explosionScaleCVK.get();
    LaunchExplosion(launch, *this, Actor());
}

void ExplosionLauncherState::Describe(engine::TypeBuilder<ExplosionLauncherState>& t) {
    using S = ExplosionLauncherState;
    t.Base<MonoStateComponent>()
        .Field<&S::_modelSceneObjectPoolCVK>("_modelSceneObjectPoolCVK")
        .Field<&S::_explosionActorBlackboardKey>("_explosionActorBlackboardKey")
        .Field<&S::_explosionTemplate>("_explosionTemplate")
        .Field<&S::_scaleDefinerTransformOptCVK>("_scaleDefinerTransformOptCVK")
        .Field<&S::_explosionScaleCVK>("_explosionScaleCVK");
}

// --- OnEnterExplosionState

void OnEnterExplosionState::OnActorEnter() {
    ExplosionLauncherState::OnActorEnter();
    BindLaunchVariables();
    Launch();
}

// --- OnBoolExplosionState

void OnBoolExplosionState::OnActorEnter() {
    ExplosionLauncherState::OnActorEnter();
    BindLaunchVariables();
    watch_.Watch(_shouldDieCVK ? _shouldDieCVK->Get(VariableBlackboard()) : nullptr,
                 Action<bool>(this, &OnBoolExplosionState::OnShouldDieChanged));
}

void OnBoolExplosionState::OnShouldDieChanged(bool value) {
    if (value) Launch();
}

void OnBoolExplosionState::OnActorExit() {
    ExplosionLauncherState::OnActorExit();
    watch_.Release();
}

void OnBoolExplosionState::OnDestroy(bool applicationQuitting) {
    watch_.Release();
    ExplosionLauncherState::OnDestroy(applicationQuitting);
}

void OnBoolExplosionState::Describe(engine::TypeBuilder<OnBoolExplosionState>& t) {
    t.Base<ExplosionLauncherState>().Field<&OnBoolExplosionState::_shouldDieCVK>("_shouldDieCVK");
}

// --- OnFloatExplosionState

void OnFloatExplosionState::OnActorEnter() {
    ExplosionLauncherState::OnActorEnter();
    IVariableBlackboard* board = VariableBlackboard();
    watch_.Watch(_currentValueCVK ? _currentValueCVK->Get(board) : nullptr,
                 Action<float>(this, &OnFloatExplosionState::CheckValue));
    _desiredValue = _desiredValueCVK ? _desiredValueCVK->Get(board) : nullptr;
    BindLaunchVariables();
}

void OnFloatExplosionState::CheckValue(float current) {
    if (_desiredValue && current >= _desiredValue->Value()) Launch();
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
        .Field<&OnFloatExplosionState::_desiredValueCVK>("_desiredValueCVK")
        .Field<&OnFloatExplosionState::_currentValueCVK>("_currentValueCVK");
}

// --- ExplodeOnFloatAtMinimumState

void ExplodeOnFloatAtMinimumState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* board = VariableBlackboard();
    _current.Get(board);
    _max.Get(board);
    _min.Get(board);
    _pool.Get(board);
    const Action<float> check(this, &ExplodeOnFloatAtMinimumState::Check);
    currentWatch_.Watch(_current.Variable, check);
    maxWatch_.Watch(_max.Variable, check);
    minWatch_.Watch(_min.Variable, check);
}

void ExplodeOnFloatAtMinimumState::Check(float ignored) {
    (void)ignored;
    if (_current.Value() > _min.Value()) return;
    ISceneObjectPoolKeeper* pool = _pool.Value().get();
    if (pool == nullptr || !_explosionTemplate) {
        engine::Debug::LogError("ExplodeOnFloatAtMinimumState on " + sceneObject()->name() +
                                    ": no pool keeper or explosion template; no explosion is made",
                                this);
    } else if (engine::SceneObject* instance = pool->Retrieve(_explosionTemplate.get())) {
        if (engine::Transform* at = MainTransform()) instance->transform()->SetPosition(at->position());
    }
    if (_alsoStopActor)
        if (IActor* actor = Actor()) actor->StopIfNot();
}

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
        .Field<&S::_current>("_current")
        .Field<&S::_max>("_max")
        .Field<&S::_min>("_min")
        .Field<&S::_pool>("_pool")
        .Field<&S::_explosionTemplate>("_explosionTemplate")
        .Field<&S::_alsoStopActor>("_alsoStopActor");
}

} // namespace kestrun
