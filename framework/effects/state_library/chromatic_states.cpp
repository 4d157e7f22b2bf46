/*
 * Writes chromatic aberration to a post-process volume, once at enter or each frame from a looping
 * curve. Both states go through SetIntensity, which handles a missing volume and the range.
 */
#include "framework/effects/state_library/chromatic_states.h"

#include "engine/math/mathf.h"

namespace kestrun {

namespace {

void SetIntensity(engine::PostProcessVolume* volume, float intensity) {
    if (volume == nullptr) return;
    volume->chromaticAberration.active = true;
    // A curve or authored value outside 0 to 1 is cut off: 1.4 is written as 1.
    volume->chromaticAberration.intensity = engine::Mathf::Clamp01(intensity);
}

} // namespace

void AnimateChromaticState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    hook_.Subscribe(UpdateBehaviour(), Action<>(this, &AnimateChromaticState::Step));
}

void AnimateChromaticState::Step() {
    timer_.Tick(1.0f);
    // A timer without length has no usable fraction, so the curve is read at its end.
    const float fraction = timer_.Duration() > 0.0f ? engine::Mathf::Clamp01(timer_.Percentage()) : 1.0f;
    SetIntensity(postProcess_.get(), curve_.Evaluate(fraction));
    // Reset only after the write, so the frame in which the timer finishes still shows the end of
    // the curve.
    if (timer_.IsFinished()) timer_.Reset();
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
    // The strings are the field names used in the data, as in the header's example; a renamed
    // member must keep its string.
    t.Base<MonoStateComponent>()
        .Field<&AnimateChromaticState::postProcess_>("_postProcess", FieldAccess::Private)
        .Field<&AnimateChromaticState::timer_>("_timer", FieldAccess::Private)
        .Field<&AnimateChromaticState::curve_>("_curve", FieldAccess::Private);
}

void OnEnterSetChromaticState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    SetIntensity(postProcess_.get(), value_);
    // Finishes even if there is no volume to write to.
    FinishIfNot();
}

void OnEnterSetChromaticState::Describe(engine::TypeBuilder<OnEnterSetChromaticState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&OnEnterSetChromaticState::postProcess_>("_postProcess", FieldAccess::Private)
        .Field<&OnEnterSetChromaticState::value_>("_value", FieldAccess::Private);
}

} // namespace kestrun
