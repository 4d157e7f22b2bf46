#pragma once
// The show and hide animations a UIAnimatable runs on its rect: a slide
// from off screen, a scale, a canvas-group fade and animator triggers.
// Each hide reports its end through OnEndEvent.

#include <functional>
#include <string>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector2.h"
#include "engine/tween/ease.h"
#include "engine/animation/animator.h"
#include "engine/core/scene/transform.h"
#include "engine/tween/tween.h"

namespace velmor {

class UIAnimation {
public:
    virtual ~UIAnimation() = default;

    engine::Ease ease = engine::Ease::Unset;
    float Delay = 0.0f;
    float HideDelay = 0.0f;
    float Time = 0.0f;
    bool Unscaled = true;
    // Set by the hide of the UIAnimatable; run-time only.
    std::function<void()> OnEndEvent;

    virtual void Show(engine::RectTransform&) {}
    virtual void Hide(engine::RectTransform&) {}
    void OnHide() const;

    static void Describe(engine::TypeBuilder<UIAnimation>& t);

protected:
    // Ease and time mode of this animation.
    engine::Tween& Configure(engine::Tween& tween) const;
    // A hide tween: its delay, and its end reported.
    engine::Tween& ConfigureHide(engine::Tween& tween) const;
};

enum class ScreenPosition : int { Top = 0, Bottom = 1, Left = 2, Right = 3 };

class UIMoveAnimation : public UIAnimation {
public:
    ScreenPosition From = ScreenPosition::Top;

    void Show(engine::RectTransform& rect) override;
    void Hide(engine::RectTransform& rect) override;
    // Off-screen anchored position, in screen pixels. Left lies to the right
    // of the screen and Right to its left, as the screens were laid out.
    engine::Vector2 GetScreenPosition() const;

    static void Describe(engine::TypeBuilder<UIMoveAnimation>& t);
};

class UIScaleAnimation : public UIAnimation {
public:
    float From = 0.0f;

    void Show(engine::RectTransform& rect) override;
    void Hide(engine::RectTransform& rect) override;

    static void Describe(engine::TypeBuilder<UIScaleAnimation>& t);
};

class UIFadeAnimation : public UIAnimation {
public:
    float From = 0.0f;

    // Starts at once: a fade does not wait for Delay.
    void Show(engine::RectTransform& rect) override;
    void Hide(engine::RectTransform& rect) override;

    static void Describe(engine::TypeBuilder<UIFadeAnimation>& t);
};

class UIAnimator : public UIAnimation {
public:
    engine::Ref<engine::Animator> Animator;
    std::string ShowTriggerName = "Show";
    std::string HideTriggerName = "Hide";

    void Show(engine::RectTransform& rect) override;
    // The end comes from a UIAnimationState on the hide state.
    void Hide(engine::RectTransform& rect) override;

    static void Describe(engine::TypeBuilder<UIAnimator>& t);
};

} // namespace velmor
