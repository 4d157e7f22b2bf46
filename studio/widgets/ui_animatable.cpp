/*
 * Shows and hides a UI object through optional move, scale, fade and animator animations, raising
 * onShow and onHide along the way. An animated Hide counts the animations it starts, and each end
 * callback lowers the count until the last one may deactivate the object. UIAnimationState
 * supplies the end of the animator's animation by timing the state and calling OnHide. isActive_
 * makes a repeated Show or Hide do nothing.
 */
#include "studio/widgets/ui_animatable.h"

#include "engine/animation/animator.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"
#include "engine/ui/canvas_group.h"

namespace velmor {

namespace {

constexpr const char* kNoCanvasGroup = "There is no canvas group";

} // namespace

void UIAnimatable::Describe(engine::TypeBuilder<UIAnimatable>& t) {
    t.Base<engine::Component>()
        .Field<&UIAnimatable::EventDelay>("EventDelay")
        .Field<&UIAnimatable::onShow>("onShow")
        .Field<&UIAnimatable::onHide>("onHide")
        .Field<&UIAnimatable::Move>("Move")
        .Field<&UIAnimatable::Scale>("Scale")
        .Field<&UIAnimatable::Fade>("Fade")
        .Field<&UIAnimatable::HasAnimator>("HasAnimator")
        .Field<&UIAnimatable::moveAnimation>("moveAnimation")
        .Field<&UIAnimatable::scaleAnimation>("scaleAnimation")
        .Field<&UIAnimatable::fadeAnimation>("fadeAnimation")
        .Field<&UIAnimatable::animatorAnimation>("animatorAnimation")
        .Field<&UIAnimatable::deactivateOnHide>("deactivateOnHide")
        .Field<&UIAnimatable::hideAtStart>("hideAtStart");
}

void UIAnimatable::Awake() {
    rectTransform_ = dynamic_cast<engine::RectTransform*>(transform());
    if (!rectTransform_) engine::Debug::LogError("UIAnimatable needs a UI object with a rect transform", this);
    if (HasAnimator && !animatorAnimation.Animator) {
        animatorAnimation.Animator = sceneObject()->GetComponent<engine::Animator>();
    }
    if (hideAtStart) sceneObject()->SetActive(false);
    // Read after the hideAtStart step, so an object hidden just above is not recorded as shown,
    // which would make Show return early.
    if (sceneObject()->activeSelf()) isActive_ = true;
}

engine::Routine UIAnimatable::ShowEventAfterDelay() {
    co_await engine::WaitForSeconds{EventDelay};
    onShow.Invoke();
}

void UIAnimatable::Show() {
    if (isActive_) return;
    sceneObject()->SetActive(true);
    // Started ahead of the rect transform check, so onShow does not depend on any animation being
    // able to run. EventDelay counts from here, not from the end of the animations.
    StartRoutine(ShowEventAfterDelay());
    isActive_ = true;
    if (!rectTransform_) return;
    if (Move) moveAnimation.Show(*rectTransform_);
    if (Scale) scaleAnimation.Show(*rectTransform_);
    if (Fade) {
        if (sceneObject()->GetComponent<engine::CanvasGroup>()) {
            fadeAnimation.Show(*rectTransform_);
        } else {
            engine::Debug::LogWarning(kNoCanvasGroup, this);
        }
    }
    if (HasAnimator) animatorAnimation.Show(*rectTransform_);
}

void UIAnimatable::StartHide(UIAnimation& animation) {
    // The callback is set before Hide starts the animation, so its end is reported to this object.
    animation.OnEndEvent = [this] { OnAnimationHide(); };
    animation.Hide(*rectTransform_);
    ++animationCount_;
}

void UIAnimatable::Hide(bool instant) {
    if (!isActive_) return;
    onHide.Invoke();
    isActive_ = false;
    if (instant || !rectTransform_) {
        sceneObject()->SetActive(false);
        return;
    }
    if (Move) StartHide(moveAnimation);
    if (Scale) StartHide(scaleAnimation);
    if (Fade) {
        if (sceneObject()->GetComponent<engine::CanvasGroup>()) {
            StartHide(fadeAnimation);
        } else {
            engine::Debug::LogWarning(kNoCanvasGroup, this);
        }
    }
    // Counted even without an animator: such a hide never ends.
    if (HasAnimator) StartHide(animatorAnimation);
}

void UIAnimatable::OnAnimationHide() {
    const int running = animationCount_;
    --animationCount_;
    // With move and scale running the count is 2: the first end sees 2 and leaves 1, the second
    // sees 1 and deactivates.
    if (running == 1 && deactivateOnHide) sceneObject()->SetActive(false);
}

void UIAnimationState::Describe(engine::TypeBuilder<UIAnimationState>& t) {
    t.Base<engine::StateBehaviour>().RuntimeField<&UIAnimationState::Timer>("Timer");
}

void UIAnimationState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int) {
    UIAnimatable* animatable = animator.sceneObject()->GetComponent<UIAnimatable>();
    // For an animator whose object has no UIAnimatable, or one with HasAnimator off, OnStateUpdate
    // returns at once.
    hasUIComponent_ = animatable != nullptr && animatable->HasAnimator;
    animatable_ = hasUIComponent_ ? animatable : nullptr;
    if (hasUIComponent_) Timer = info.length;
}

void UIAnimationState::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    if (!hasUIComponent_) return;
    Timer -= engine::Time::unscaledDeltaTime();
    // With a length of 0.5 and frames of 0.2 the timer goes 0.3, 0.1, -0.1, so the third update
    // reports the end. Clearing hasUIComponent_ below keeps it to one report per state entry.
    if (Timer >= 0.0f) return;
    hasUIComponent_ = false;
    // Before any hide no end callback is set, and nothing is reported.
    if (animatable_) animatable_->animatorAnimation.OnHide();
}

} // namespace velmor
