#include "framework/effects/state_library/damageable_display_state.h"

#include "engine/math/mathf.h"
#include "framework/foundation/extensions/k_math.h"

namespace kestrun {

namespace {

using S = FloatPercentageSliderDamageableDisplayState;

// A timer of no length counts as run through.
float Progress(const Timer& timer) {
    return timer.Duration() > 0.0f ? engine::Mathf::Clamp01(timer.ElapsedTime() / timer.Duration()) : 1.0f;
}

void SetAlpha(const engine::Ref<engine::CanvasGroup>& group, float alpha) {
    if (engine::CanvasGroup* live = group.get()) live->SetAlpha(alpha);
}

void Show(bool asImageFill, const engine::Ref<engine::Image>& image, const engine::Ref<engine::Slider>& slider,
          float value) {
    if (asImageFill) {
        if (engine::Image* live = image.get()) live->SetFillAmount(value);
    } else if (engine::Slider* live = slider.get()) {
        live->SetValue(value);
    }
}

} // namespace

void S::OnGetVariablesFromActor() {
    MonoStateComponent::OnGetVariablesFromActor();
    _current.Get(VariableBlackboard());
    _max.Get(VariableBlackboard());
    _min.Get(VariableBlackboard());
}

void S::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    const Action<float> refresh(this, &S::Refresh);
    currentWatch_.Watch(_current.Variable, refresh);
    maxWatch_.Watch(_max.Variable, refresh);
    SetAlpha(_fgAlphaGroup, _targetSliderValue <= 0.0f ? 0.0f : 1.0f);
    SetAlpha(_bgAlphaGroup, _targetBGSliderValue <= 0.0f ? 0.0f : 1.0f);
    _backgroundValue = _foregroundValue;
    WriteFills();
    Refresh(0.0f);
    if (!_min.IntentionalNull) minWatch_.Watch(_min.Variable, refresh);
    step_.Subscribe(UpdateBehaviour(), Action<>(this, &S::Step));
}

void S::WriteFills() {
    Show(_backgroundIsImageFill, _backgroundFillImage, _backgroundSlider, _backgroundValue);
    Show(_foregroundIsImageFill, _foregroundFillImage, _foregroundSlider, _foregroundValue);
}

void S::CancelPendingFollows() {
    if (!_foregroundTimer.IsFinished()) {
        _foregroundTimer.Reset();
        foregroundFollow_.Release();
    }
    if (!_backgroundTimer.IsFinished()) {
        _backgroundTimer.Reset();
        backgroundFollow_.Release();
    }
}

void S::Refresh(float ignored) {
    (void)ignored;
    const float percentage = KMath::GetPercentage(_min.Value(), _max.Value(), _current.Value());
    _fadeOutAfterNoChangeTimer.Reset();
    CancelPendingFollows();
    if (percentage > _currentPercentage) {
        Increase(percentage);
    } else {
        Decrease(percentage);
    }
}

// The background rises at once; the foreground follows after the delay.
void S::Increase(float percentage) {
    _bgAnimateTimer.Reset();
    _startBGSliderValue = _backgroundValue;
    _currentPercentage = _targetBGSliderValue = percentage;
    foregroundFollow_.Subscribe(UpdateBehaviour(), Action<>(this, &S::FollowForeground));
}

// The foreground drops at once; the background follows after the delay.
void S::Decrease(float percentage) {
    _animateTimer.Reset();
    _startSliderValue = _foregroundValue;
    _currentPercentage = _targetSliderValue = percentage;
    backgroundFollow_.Subscribe(UpdateBehaviour(), Action<>(this, &S::FollowBackground));
}

void S::FollowForeground() {
    _foregroundTimer.Tick(1.0f);
    if (!_foregroundTimer.IsFinished()) return;
    _foregroundTimer.Reset();
    _animateTimer.Reset();
    _targetSliderValue = _targetBGSliderValue;
    _startSliderValue = _foregroundValue;
    foregroundFollow_.Release();
}

void S::FollowBackground() {
    _backgroundTimer.Tick(1.0f);
    if (!_backgroundTimer.IsFinished()) return;
    _backgroundTimer.Reset();
    _bgAnimateTimer.Reset();
    _targetBGSliderValue = _targetSliderValue;
    _startBGSliderValue = _backgroundValue;
    backgroundFollow_.Release();
}

void S::Step() {
    _animateTimer.Tick(1.0f);
    _bgAnimateTimer.Tick(1.0f);
    _fadeOutAfterNoChangeTimer.Tick(1.0f);
    _foregroundValue = engine::Mathf::Lerp(_startSliderValue, _targetSliderValue, Progress(_animateTimer));
    _backgroundValue = engine::Mathf::Lerp(_startBGSliderValue, _targetBGSliderValue, Progress(_bgAnimateTimer));
    WriteFills();
    WriteLayerAlphas();
    WriteMainAlpha();
}

void S::WriteLayerAlphas() {
    SetAlpha(_fgAlphaGroup, _foregroundValue <= 0.0f ? 0.0f : 1.0f);
    SetAlpha(_bgAlphaGroup, _backgroundValue <= 0.0f ? 0.0f : 1.0f);
}

void S::WriteMainAlpha() {
    const bool noChange = _fadeOutAfterNoChange && _fadeOutAfterNoChangeTimer.IsFinished();
    bool visible = !(_alphaZeroAtMin && _backgroundValue == 0.0f);
    if (_alphaZeroAtMax) {
        if (_foregroundValue >= 1.0f) {
            visible = false;
        } else if (_foregroundValue > 0.0f) {
            visible = true;
        }
    }
    if (!visible || noChange) {
        _fadeTimer.Rewind(1.0f);
    } else {
        _fadeTimer.Tick(1.0f);
    }
    SetAlpha(_mainAlphaGroup, Progress(_fadeTimer));
}

void S::ReleaseWatches() {
    currentWatch_.Release();
    maxWatch_.Release();
    minWatch_.Release();
}

void S::OnActorExit() {
    MonoStateComponent::OnActorExit();
    ReleaseWatches();
    CancelPendingFollows();
    _backgroundValue = _foregroundValue;
    // The background's animation ends where it is now shown, or the next
    // enter would snap it back to the target it had before the exit.
    _startBGSliderValue = _targetBGSliderValue = _backgroundValue;
    WriteFills();
    step_.Release();
}

void S::OnDestroy(bool applicationQuitting) {
    ReleaseWatches();
    step_.Release();
    foregroundFollow_.Release();
    backgroundFollow_.Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void S::Describe(engine::TypeBuilder<S>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&S::_current>("_current", FieldAccess::Private)
        .Field<&S::_max>("_max", FieldAccess::Private)
        .Field<&S::_min>("_min", FieldAccess::Private)
        .Field<&S::_mainAlphaGroup>("_mainAlphaGroup", FieldAccess::Private)
        .Field<&S::_fgAlphaGroup>("_fgAlphaGroup", FieldAccess::Private)
        .Field<&S::_bgAlphaGroup>("_bgAlphaGroup", FieldAccess::Private)
        .Field<&S::_backgroundIsImageFill>("_backgroundIsImageFill", FieldAccess::Private)
        .Field<&S::_backgroundSlider>("_backgroundSlider", FieldAccess::Private)
        .Field<&S::_backgroundFillImage>("_backgroundFillImage", FieldAccess::Private)
        .Field<&S::_foregroundIsImageFill>("_foregroundIsImageFill", FieldAccess::Private)
        .Field<&S::_foregroundSlider>("_foregroundSlider", FieldAccess::Private)
        .Field<&S::_foregroundFillImage>("_foregroundFillImage", FieldAccess::Private)
        .Field<&S::_fadeOutAfterNoChange>("_fadeOutAfterNoChange", FieldAccess::Private)
        .Field<&S::_fadeOutAfterNoChangeTimer>("_fadeOutAfterNoChangeTimer", FieldAccess::Private)
        .Field<&S::_animateTimer>("_animateTimer", FieldAccess::Private)
        .Field<&S::_bgAnimateTimer>("_bgAnimateTimer", FieldAccess::Private)
        .Field<&S::_fadeTimer>("_fadeTimer", FieldAccess::Private)
        .Field<&S::_alphaZeroAtMin>("_alphaZeroAtMin", FieldAccess::Private)
        .Field<&S::_alphaZeroAtMax>("_alphaZeroAtMax", FieldAccess::Private)
        .Field<&S::_foregroundTimer>("_foregroundTimer", FieldAccess::Private)
        .Field<&S::_backgroundTimer>("_backgroundTimer", FieldAccess::Private);
}

} // namespace kestrun
