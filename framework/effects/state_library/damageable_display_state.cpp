/*
 * Draws a value's place between a minimum and a maximum as two layered bars. A watched change runs
 * Refresh, which sends one bar to the new percentage and lets the other follow after a delay: the
 * background leads on a rise, the foreground on a fall. Step then eases both bars each frame and
 * writes fills and alphas. Refresh and the follow callbacks steer Step only through the start
 * values, targets and timers, so a new target needs a new start and a timer reset with it.
 */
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

// The flag alone picks the widget: a missing image does not fall back to the slider, and nothing
// is drawn for that layer.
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
    current_.Get(VariableBlackboard());
    max_.Get(VariableBlackboard());
    min_.Get(VariableBlackboard());
}

void S::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    const Action<float> refresh(this, &S::Refresh);
    currentWatch_.Watch(current_.Variable, refresh);
    maxWatch_.Watch(max_.Variable, refresh);
    SetAlpha(fgAlphaGroup_, targetSliderValue_ <= 0.0f ? 0.0f : 1.0f);
    SetAlpha(bgAlphaGroup_, targetBGSliderValue_ <= 0.0f ? 0.0f : 1.0f);
    // Both bars begin level, at the foreground value kept from the last run.
    backgroundValue_ = foregroundValue_;
    WriteFills();
    // Applies the present percentage now instead of waiting for the first change; the argument is
    // ignored.
    Refresh(0.0f);
    // A minimum left empty on purpose has no variable to watch, though Refresh still reads its
    // value.
    if (!min_.IntentionalNull) minWatch_.Watch(min_.Variable, refresh);
    step_.Subscribe(UpdateBehaviour(), Action<>(this, &S::Step));
}

void S::WriteFills() {
    Show(backgroundIsImageFill_, backgroundFillImage_, backgroundSlider_, backgroundValue_);
    Show(foregroundIsImageFill_, foregroundFillImage_, foregroundSlider_, foregroundValue_);
}

// Drops a delay that is still running. After a fall and a quick rise, the old FollowBackground
// would otherwise pull the background back down to the foreground's lower target.
void S::CancelPendingFollows() {
    if (!foregroundTimer_.IsFinished()) {
        foregroundTimer_.Reset();
        foregroundFollow_.Release();
    }
    if (!backgroundTimer_.IsFinished()) {
        backgroundTimer_.Reset();
        backgroundFollow_.Release();
    }
}

void S::Refresh(float ignored) {
    (void)ignored;
    const float percentage = KMath::GetPercentage(min_.Value(), max_.Value(), current_.Value());
    // Any refresh restarts the wait for the no-change fade, even if the percentage comes out the
    // same.
    fadeOutAfterNoChangeTimer_.Reset();
    CancelPendingFollows();
    // An equal percentage takes the Decrease path, which aims the foreground at the value it
    // already had and lets the background settle there.
    if (percentage > currentPercentage_) {
        Increase(percentage);
    } else {
        Decrease(percentage);
    }
}

// The background rises at once; the foreground follows after the delay.
void S::Increase(float percentage) {
    bgAnimateTimer_.Reset();
    // Starts from the value now shown, not from the old target, so a change in mid-animation does
    // not make the bar jump. On a rise from 0.4 to 0.7 the background eases towards 0.7 while the
    // foreground's target stays 0.4 until the follow.
    startBGSliderValue_ = backgroundValue_;
    currentPercentage_ = targetBGSliderValue_ = percentage;
    foregroundFollow_.Subscribe(UpdateBehaviour(), Action<>(this, &S::FollowForeground));
}

// The foreground drops at once; the background follows after the delay.
void S::Decrease(float percentage) {
    animateTimer_.Reset();
    // The mirror case: on a fall from 0.7 to 0.2 the foreground eases down to 0.2, and the
    // background keeps its target of 0.7 until backgroundTimer_ has run out.
    startSliderValue_ = foregroundValue_;
    currentPercentage_ = targetSliderValue_ = percentage;
    backgroundFollow_.Subscribe(UpdateBehaviour(), Action<>(this, &S::FollowBackground));
}

void S::FollowForeground() {
    foregroundTimer_.Tick(1.0f);
    if (!foregroundTimer_.IsFinished()) return;
    // Made ready for the next rise, since the delay timer is not reset in Increase.
    foregroundTimer_.Reset();
    animateTimer_.Reset();
    targetSliderValue_ = targetBGSliderValue_;
    startSliderValue_ = foregroundValue_;
    // The follow happens once per rise; left subscribed, it would restart the animation each time
    // the delay ran out again.
    foregroundFollow_.Release();
}

void S::FollowBackground() {
    backgroundTimer_.Tick(1.0f);
    if (!backgroundTimer_.IsFinished()) return;
    backgroundTimer_.Reset();
    bgAnimateTimer_.Reset();
    // The background takes over the foreground's target, so both bars end at the same percentage.
    targetBGSliderValue_ = targetSliderValue_;
    startBGSliderValue_ = backgroundValue_;
    backgroundFollow_.Release();
}

void S::Step() {
    animateTimer_.Tick(1.0f);
    bgAnimateTimer_.Tick(1.0f);
    fadeOutAfterNoChangeTimer_.Tick(1.0f);
    // The fraction stays at 1 after the timer has run out, so the bar rests at its target. Halfway
    // from 0.8 to 0.2 it shows 0.5.
    foregroundValue_ = engine::Mathf::Lerp(startSliderValue_, targetSliderValue_, Progress(animateTimer_));
    backgroundValue_ = engine::Mathf::Lerp(startBGSliderValue_, targetBGSliderValue_, Progress(bgAnimateTimer_));
    WriteFills();
    WriteLayerAlphas();
    WriteMainAlpha();
}

void S::WriteLayerAlphas() {
    // Tests the shown value, not the target, so a draining bar stays visible until it is empty.
    SetAlpha(fgAlphaGroup_, foregroundValue_ <= 0.0f ? 0.0f : 1.0f);
    SetAlpha(bgAlphaGroup_, backgroundValue_ <= 0.0f ? 0.0f : 1.0f);
}

void S::WriteMainAlpha() {
    const bool noChange = fadeOutAfterNoChange_ && fadeOutAfterNoChangeTimer_.IsFinished();
    bool visible = !(alphaZeroAtMin_ && backgroundValue_ == 0.0f);
    // This rule comes second and can overrule the one for the minimum: a foreground of 0.3 over a
    // background of 0 is shown. At a foreground of exactly 0 the earlier answer stands.
    if (alphaZeroAtMax_) {
        if (foregroundValue_ >= 1.0f) {
            visible = false;
        } else if (foregroundValue_ > 0.0f) {
            visible = true;
        }
    }
    if (!visible || noChange) {
        // One timer serves both directions and its fraction is the alpha, so a fade that turns
        // round goes on from the alpha it had reached.
        fadeTimer_.Rewind(1.0f);
    } else {
        fadeTimer_.Tick(1.0f);
    }
    SetAlpha(mainAlphaGroup_, Progress(fadeTimer_));
}

void S::ReleaseWatches() {
    currentWatch_.Release();
    maxWatch_.Release();
    minWatch_.Release();
}

void S::OnActorExit() {
    MonoStateComponent::OnActorExit();
    ReleaseWatches();
    // The follows have their own update subscriptions and would go on ticking after the exit.
    CancelPendingFollows();
    backgroundValue_ = foregroundValue_;
    // The background's animation ends where it is now shown, or the next
    // enter would snap it back to the target it had before the exit.
    startBGSliderValue_ = targetBGSliderValue_ = backgroundValue_;
    // Written here because no further Step will draw the levelled bars.
    WriteFills();
    step_.Release();
}

void S::OnDestroy(bool applicationQuitting) {
    ReleaseWatches();
    step_.Release();
    // Released directly, without the timer tests of CancelPendingFollows, so the hooks go whatever
    // state the timers are in. Their callbacks are bound to this object.
    foregroundFollow_.Release();
    backgroundFollow_.Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void S::Describe(engine::TypeBuilder<S>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&S::current_>("_current", FieldAccess::Private)
        .Field<&S::max_>("_max", FieldAccess::Private)
        .Field<&S::min_>("_min", FieldAccess::Private)
        .Field<&S::mainAlphaGroup_>("_mainAlphaGroup", FieldAccess::Private)
        .Field<&S::fgAlphaGroup_>("_fgAlphaGroup", FieldAccess::Private)
        .Field<&S::bgAlphaGroup_>("_bgAlphaGroup", FieldAccess::Private)
        .Field<&S::backgroundIsImageFill_>("_backgroundIsImageFill", FieldAccess::Private)
        .Field<&S::backgroundSlider_>("_backgroundSlider", FieldAccess::Private)
        .Field<&S::backgroundFillImage_>("_backgroundFillImage", FieldAccess::Private)
        .Field<&S::foregroundIsImageFill_>("_foregroundIsImageFill", FieldAccess::Private)
        .Field<&S::foregroundSlider_>("_foregroundSlider", FieldAccess::Private)
        .Field<&S::foregroundFillImage_>("_foregroundFillImage", FieldAccess::Private)
        .Field<&S::fadeOutAfterNoChange_>("_fadeOutAfterNoChange", FieldAccess::Private)
        .Field<&S::fadeOutAfterNoChangeTimer_>("_fadeOutAfterNoChangeTimer", FieldAccess::Private)
        .Field<&S::animateTimer_>("_animateTimer", FieldAccess::Private)
        .Field<&S::bgAnimateTimer_>("_bgAnimateTimer", FieldAccess::Private)
        .Field<&S::fadeTimer_>("_fadeTimer", FieldAccess::Private)
        .Field<&S::alphaZeroAtMin_>("_alphaZeroAtMin", FieldAccess::Private)
        .Field<&S::alphaZeroAtMax_>("_alphaZeroAtMax", FieldAccess::Private)
        .Field<&S::foregroundTimer_>("_foregroundTimer", FieldAccess::Private)
        .Field<&S::backgroundTimer_>("_backgroundTimer", FieldAccess::Private);
}

} // namespace kestrun
