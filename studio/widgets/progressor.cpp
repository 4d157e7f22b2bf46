/*
 * Holds a progress value and pushes it to a list of targets that show it as an animator float, an
 * image fill or a rounded number in text. Progressor::SetValue records the goal, then either
 * writes it at once or starts a tween whose setter is SetCurrentValue, so both paths reach the
 * targets the same way. OnEnable can replay the last stretch of the progress.
 */
#include "studio/widgets/progressor.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/math/mathf.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"

namespace velmor {

void AnimatorProgressorTarget::Describe(engine::TypeBuilder<AnimatorProgressorTarget>& t) {
    t.Base<ProgressorTarget>()
        .Field<&AnimatorProgressorTarget::animator>("animator")
        .Field<&AnimatorProgressorTarget::animatorParameter>("animatorParameter");
}

void AnimatorProgressorTarget::Awake() {
    if (!animator) animator = sceneObject()->GetComponent<engine::Animator>();
    // The name is hashed once here, so a change to animatorParameter after Awake has no effect on
    // SetValue.
    hash_ = engine::Animator::StringToHash(animatorParameter);
}

void AnimatorProgressorTarget::SetValue(float value) {
    // A value sent while the object is inactive is dropped, not kept for later.
    if (animator && sceneObject()->activeInHierarchy()) animator->SetFloat(hash_, value);
}

void ImageProgressorTarget::Describe(engine::TypeBuilder<ImageProgressorTarget>& t) {
    t.Base<ProgressorTarget>().Field<&ImageProgressorTarget::image>("image");
}

void ImageProgressorTarget::Awake() {
    if (!image) image = sceneObject()->GetComponent<engine::Image>();
}

void ImageProgressorTarget::SetValue(float value) {
    if (image) image->SetFillAmount(value);
}

void TextMeshProgressorTarget::Describe(engine::TypeBuilder<TextMeshProgressorTarget>& t) {
    t.Base<ProgressorTarget>()
        .Field<&TextMeshProgressorTarget::prefix>("prefix")
        .Field<&TextMeshProgressorTarget::suffix>("suffix")
        .Field<&TextMeshProgressorTarget::textMeshPro>("textMeshPro")
        .Field<&TextMeshProgressorTarget::multiplier>("multiplier");
}

void TextMeshProgressorTarget::SetValue(float value) {
    if (!textMeshPro) return;
    // With multiplier 100, suffix "%" and an empty prefix, 0.125 gives 12.5, which rounds to the
    // even 12 and shows as 12%.
    textMeshPro->text = prefix + std::to_string(engine::Mathf::RoundToInt(multiplier * value)) + suffix;
}

void Progressor::Describe(engine::TypeBuilder<Progressor>& t) {
    t.Base<engine::Component>()
        .Field<&Progressor::progressorTargets>("progressorTargets")
        .Field<&Progressor::Time>("Time")
        .Field<&Progressor::Animated>("Animated")
        .Field<&Progressor::Delay>("Delay")
        .Field<&Progressor::ReanimateOnEnable>("ReanimateOnEnable")
        .Field<&Progressor::ReanimateT>("ReanimateT");
}

void Progressor::SetCurrentValue(float value) {
    currentVal_ = value;
    for (const engine::Ref<ProgressorTarget>& target : progressorTargets) {
        if (target) target->SetValue(value);
    }
}

void Progressor::SetValue(float value, bool animated) {
    targetVal_ = value;
    // Both the component's setting and the caller must ask for animation. The instant path returns
    // without calling OnReachedTargetValue.
    if (!(Animated && animated)) {
        SetCurrentValue(value);
        return;
    }
    if (sequence_.IsActive()) sequence_.Kill();
    // The getter reads the value last shown, so a change that replaces a running one carries on
    // from where that stopped.
    engine::Tween change = engine::Tweens::Float([this] { return GetCurrentValue(); },
                                                 [this](float v) { SetCurrentValue(v); }, targetVal_, Time);
    // Targeted at this component, so the change dies with it.
    change.SetTarget(this);
    sequence_ = engine::Tweens::Sequence();
    sequence_.Append(change).SetTarget(this).SetDelay(Delay).SetUpdate(true).OnComplete([this] {
        if (OnReachedTargetValue) OnReachedTargetValue(currentVal_);
    });
}

void Progressor::OnEnable() {
    if (ReanimateOnEnable) {
        // The goal is saved first because the instant SetValue overwrites targetVal_. With a goal
        // of 0.6 and ReanimateT 0.25 the targets jump to 0.35 and then animate to 0.6; a goal of
        // 0.1 starts from 0.
        const float v = targetVal_;
        Animated = false;
        SetValue(std::max(v - ReanimateT, 0.0f), false);
        Animated = true;
        SetValue(v, true);
    }
    engine::Debug::Log("Progressor target Length : " + std::to_string(progressorTargets.size()) + " name " +
                       sceneObject()->name());
}

} // namespace velmor
