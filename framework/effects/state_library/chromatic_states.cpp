#include "framework/effects/state_library/chromatic_states.h"

#include "engine/math/mathf.h"

namespace kestrun {

namespace {

void SetIntensity(engine::PostProcessVolume* volume, float intensity) {
    if (volume == nullptr) return;
    volume->chromaticAberration.active = true;
    volume->chromaticAberration.intensity = engine::Mathf::Clamp01(intensity);
}

} // namespace

void AnimateChromaticState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    hook_.Subscribe(UpdateBehaviour(), Action<>(this, &AnimateChromaticState::Step));
}

void AnimateChromaticState::Step() {
    _timer.Tick(1.0f);
    const float fraction = _timer.Duration() > 0.0f ? engine::Mathf::Clamp01(_timer.Percentage()) : 1.0f;
    SetIntensity(_postProcess.get(), _curve.Evaluate(fraction));
    if (_timer.IsFinished()) _timer.Reset();
}

void AnimateChromaticState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    hook_.Release();
}

void AnimateChromaticState::OnDestroy(bool applicationQuitting) {
    hook_.Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void AnimateChromaticState::Describe(engine::TypeBuilder<AnimateChromaticState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&AnimateChromaticState::_postProcess>("_postProcess", FieldAccess::Private)
        .Field<&AnimateChromaticState::_timer>("_timer", FieldAccess::Private)
        .Field<&AnimateChromaticState::_curve>("_curve", FieldAccess::Private);
}

void OnEnterSetChromaticState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    SetIntensity(_postProcess.get(), _value);
    FinishIfNot();
}

void OnEnterSetChromaticState::Describe(engine::TypeBuilder<OnEnterSetChromaticState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&OnEnterSetChromaticState::_postProcess>("_postProcess", FieldAccess::Private)
        .Field<&OnEnterSetChromaticState::_value>("_value", FieldAccess::Private);
}

} // namespace kestrun
