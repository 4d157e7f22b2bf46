#include "framework/effects/explosions/explosion_actor_states.h"

#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "framework/foundation/services/static_updater.h"

namespace kestrun {

// --- ExplosionBeginningState

void ExplosionBeginningState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* own = VariableBlackboard();
    _explodingActorBlackboard = _explodingActorBlackboardCVK ? _explodingActorBlackboardCVK->Get(own) : nullptr;
    IVariableBlackboard* launcher = _explodingActorBlackboard ? _explodingActorBlackboard->Value().get() : nullptr;
    if (launcher != nullptr && _releasedEnergyPoolCVK) {
        auto from = _releasedEnergyPoolCVK->Get(launcher);
        auto to = _releasedEnergyPoolCVK->Get(own);
        if (from && to) to->SetValue(from->Value());
    }
    if (launcher != nullptr && _rendererCVK) {
        auto from = _rendererCVK->Get(launcher);
        auto to = _rendererCVK->Get(own);
        if (from && to) to->SetValue(from->Value());
    }
    if (_mainParticle) _mainParticle->Play();
    FinishIfNot();
}

void ExplosionBeginningState::Describe(engine::TypeBuilder<ExplosionBeginningState>& t) {
    using S = ExplosionBeginningState;
    t.Base<MonoStateComponent>()
        .Field<&S::_rendererCVK>("_rendererCVK")
        .Field<&S::_releasedEnergyPoolCVK>("_releasedEnergyPoolCVK")
        .Field<&S::_explodingActorBlackboardCVK>("_explodingActorBlackboardCVK")
        .Field<&S::_mainParticle>("_mainParticle")
        .Field<&S::_allParticles>("_allParticles");
}

// --- ExplosionRadiusMoveState

void ExplosionRadiusMoveState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* board = VariableBlackboard();
    _explosionScaleOpt = nullptr;
    _explosionScaleUseVar =
        _explosionScaleOptCVK && _explosionScaleOptCVK->TryGet(board, _explosionScaleOpt) && _explosionScaleOpt;
    const float s = _explosionScaleUseVar ? _explosionScaleOpt->Value() : 1.0f;
    if (engine::Transform* moved = MainTransform()) moved->SetLocalScale({s, s, s});
    if (_collider) {
        _collider->radius = 0.1f;
        _collider->SetEnabled(true);
    }
    _radius = _radiusCVK ? _radiusCVK->Get(board) : nullptr;
    _explosionTimer.Reset();
    hook_.Subscribe(StaticUpdater::Instance(), Action<>(this, &ExplosionRadiusMoveState::Step));
}

void ExplosionRadiusMoveState::Step() {
    _explosionTimer.Tick(1.0f);
    const float factor = engine::Mathf::Clamp01(_explosionCurve.Evaluate(_explosionTimer.Percentage()));
    const float r = engine::Mathf::Lerp(_explosionRange.x, _explosionRange.y, factor);
    if (_collider) _collider->radius = r;
    if (_radius) _radius->SetValue(r);
    if (_explosionTimer.IsFinished())
        if (IActor* actor = Actor()) actor->Stop();
}

void ExplosionRadiusMoveState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    hook_.Release();
    if (_collider) _collider->SetEnabled(false);
}

void ExplosionRadiusMoveState::OnDestroy(bool applicationQuitting) {
    hook_.Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void ExplosionRadiusMoveState::Describe(engine::TypeBuilder<ExplosionRadiusMoveState>& t) {
    using S = ExplosionRadiusMoveState;
    t.Base<MonoStateComponent>()
        .Field<&S::_collider>("_collider")
        .Field<&S::_explosionCurve>("_explosionCurve")
        .Field<&S::_explosionTimer>("_explosionTimer")
        .Field<&S::_explosionRange>("_explosionRange")
        .Field<&S::_explosionScaleOptCVK>("_explosionScaleOptCVK")
        .Field<&S::_radiusCVK>("_radiusCVK");
}

// --- ExplosionStoppingState

void ExplosionStoppingState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    hook_.Subscribe(StaticUpdater::Instance(), Action<>(this, &ExplosionStoppingState::Step));
}

void ExplosionStoppingState::Step() {
    if (!IsFinished() && _waitedParticle && _waitedParticle->isStopped()) FinishIfNot();
}

void ExplosionStoppingState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    if (_memberBehaviour) _memberBehaviour->ReturnPool();
    hook_.Release();
}

void ExplosionStoppingState::OnDestroy(bool applicationQuitting) {
    hook_.Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void ExplosionStoppingState::Describe(engine::TypeBuilder<ExplosionStoppingState>& t) {
    t.Base<MonoStateComponent>()
        .Field<&ExplosionStoppingState::_waitedParticle>("_waitedParticle")
        .Field<&ExplosionStoppingState::_memberBehaviour>("_memberBehaviour");
}

// --- CharacterStoppingState

void CharacterStoppingState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    FinishIfNot();
}

} // namespace kestrun
