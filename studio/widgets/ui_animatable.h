#pragma once
// Shows and hides a UI object with up to four animations (slide, scale,
// fade, animator) and deactivates it once every counted hide animation has
// reported its end. UIAnimationState, on the hide states of the object's
// animator, reports the animator's end.

#include "engine/animation/state_behaviour.h"
#include "engine/core/objects/component.h"
#include "engine/core/types/inspector_event.h"
#include "engine/core/objects/object.h"
#include "engine/core/loop/routine.h"
#include "engine/core/types/type_builder.h"
#include "studio/widgets/ui_animation.h"

namespace engine {
class RectTransform;
}

namespace velmor {

class UIAnimatable : public engine::Component {
public:
    float EventDelay = 0.0f;
    engine::InspectorEvent<> onShow;
    engine::InspectorEvent<> onHide;
    bool Move = false;
    bool Scale = false;
    bool Fade = false;
    bool HasAnimator = false;
    UIMoveAnimation moveAnimation;
    UIScaleAnimation scaleAnimation;
    UIFadeAnimation fadeAnimation;
    UIAnimator animatorAnimation;
    bool deactivateOnHide = true;
    bool hideAtStart = true;

    void Show();
    void Hide(bool instant = false);
    // One counted hide animation ended.
    void OnAnimationHide();

    bool isActive() const { return isActive_; }
    int animationCount() const { return animationCount_; }

    static void Describe(engine::TypeBuilder<UIAnimatable>& t);

protected:
    void Awake() override;

private:
    engine::Routine ShowEventAfterDelay();
    void StartHide(UIAnimation& animation);

    engine::RectTransform* rectTransform_ = nullptr;
    int animationCount_ = 0;
    bool isActive_ = false;
};

// Counts down the state's length in unscaled time, then reports the end of
// the object's animator hide.
class UIAnimationState : public engine::StateBehaviour {
public:
    float Timer = 0.0f;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;

    bool hasUIComponent() const { return hasUIComponent_; }

    static void Describe(engine::TypeBuilder<UIAnimationState>& t);

private:
    bool hasUIComponent_ = false;
    engine::Ref<UIAnimatable> animatable_;
};

} // namespace velmor
