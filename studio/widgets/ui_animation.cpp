/*
 * Turns the show and hide requests of a UI object into tweens on its rect or canvas group, or into
 * animator triggers. The tweened shows first put the object into a start state and then animate it
 * to rest: position zero, scale one, alpha one. The tweened hides go through ConfigureHide, whose
 * completion callback calls OnHide and so OnEndEvent. The animator variant starts no tween and
 * only sets a trigger.
 */
#include "studio/widgets/ui_animation.h"

#include "engine/animation/animator.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/input/screen.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"

namespace velmor {

namespace {

engine::CanvasGroup* GroupOf(engine::RectTransform& rect) {
    return rect.sceneObject()->GetComponent<engine::CanvasGroup>();
}

} // namespace

void UIAnimation::Describe(engine::TypeBuilder<UIAnimation>& t) {
    t.Field<&UIAnimation::ease>("Ease")
        .Field<&UIAnimation::Delay>("Delay")
        .NotNegative()
        .Field<&UIAnimation::HideDelay>("HideDelay")
        .NotNegative()
        .Field<&UIAnimation::Time>("Time")
        .NotNegative()
        .Field<&UIAnimation::Unscaled>("Unscaled");
}

// Calling an empty std::function throws, so the test lets a hide without a listener end quietly.
void UIAnimation::OnHide() const {
    if (OnEndEvent) OnEndEvent();
}

engine::Tween& UIAnimation::Configure(engine::Tween& tween) const {
    return tween.SetEase(ease).SetUpdate(Unscaled);
}

// HideDelay comes before the tween's own Time: with 0.2 and 0.3 the end is reported after about
// 0.5 seconds. The callback holds a bare this, so the animation must outlive the tween.
engine::Tween& UIAnimation::ConfigureHide(engine::Tween& tween) const {
    return Configure(tween).SetDelay(HideDelay).OnComplete([this] { OnHide(); });
}

void UIMoveAnimation::Describe(engine::TypeBuilder<UIMoveAnimation>& t) {
    t.Base<UIAnimation>().Field<&UIMoveAnimation::From>("From");
}

// On a 1920 by 1080 screen Top gives (0, 1620) and Right gives (-1920, 0). Left has no case of its
// own and takes the default.
engine::Vector2 UIMoveAnimation::GetScreenPosition() const {
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    switch (From) {
    case ScreenPosition::Top: return {0.0f, 1.5f * height};
    case ScreenPosition::Bottom: return {0.0f, -1.5f * height};
    case ScreenPosition::Right: return {-width, 0.0f};
    default: return {width, 0.0f};
    }
}

void UIMoveAnimation::Show(engine::RectTransform& rect) {
    // The offsets are cleared before the position is written, so the slide starts from the
    // off-screen position.
    rect.SetOffsetMin(engine::Vector2{0.0f, 0.0f});
    rect.SetOffsetMax(engine::Vector2{0.0f, 0.0f});
    rect.anchoredPosition = GetScreenPosition();
    engine::Tween tween = engine::UiTweens::AnchorPos(&rect, engine::Vector2{0.0f, 0.0f}, Time);
    Configure(tween).SetDelay(Delay);
}

void UIMoveAnimation::Hide(engine::RectTransform& rect) {
    engine::Tween tween = engine::UiTweens::AnchorPos(&rect, GetScreenPosition(), Time);
    ConfigureHide(tween);
}

void UIScaleAnimation::Describe(engine::TypeBuilder<UIScaleAnimation>& t) {
    t.Base<UIAnimation>().Field<&UIScaleAnimation::From>("From");
}

void UIScaleAnimation::Show(engine::RectTransform& rect) {
    rect.SetLocalScale(engine::Vector3::One() * From);
    engine::Tween tween = engine::Tweens::Scale(&rect, engine::Vector3::One(), Time);
    Configure(tween).SetDelay(Delay);
}

// The hide shrinks to zero whatever From is; From sets only the start of the show.
void UIScaleAnimation::Hide(engine::RectTransform& rect) {
    engine::Tween tween = engine::Tweens::Scale(&rect, engine::Vector3::Zero(), Time);
    ConfigureHide(tween);
}

void UIFadeAnimation::Describe(engine::TypeBuilder<UIFadeAnimation>& t) {
    t.Base<UIAnimation>().Field<&UIFadeAnimation::From>("From");
}

void UIFadeAnimation::Show(engine::RectTransform& rect) {
    engine::CanvasGroup* group = GroupOf(rect);
    if (!group) return;
    group->SetAlpha(From);
    engine::Tween tween = engine::UiTweens::Fade(group, 1.0f, Time);
    Configure(tween);
}

// Unlike the scale, the fade returns to From, so a From above zero leaves the object partly
// visible.
void UIFadeAnimation::Hide(engine::RectTransform& rect) {
    engine::CanvasGroup* group = GroupOf(rect);
    if (!group) return;
    engine::Tween tween = engine::UiTweens::Fade(group, From, Time);
    ConfigureHide(tween);
}

void UIAnimator::Describe(engine::TypeBuilder<UIAnimator>& t) {
    t.Base<UIAnimation>()
        .Field<&UIAnimator::Animator>("Animator")
        .Field<&UIAnimator::ShowTriggerName>("ShowTriggerName")
        .Field<&UIAnimator::HideTriggerName>("HideTriggerName");
}

void UIAnimator::Show(engine::RectTransform&) {
    if (Animator) Animator->SetTrigger(ShowTriggerName);
}

void UIAnimator::Hide(engine::RectTransform&) {
    if (Animator) Animator->SetTrigger(HideTriggerName);
}

} // namespace velmor
