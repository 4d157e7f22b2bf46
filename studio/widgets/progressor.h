#pragma once
// A 0..1 value shown by its targets (an animator float, an image fill, a
// text), changed at once or through an unscaled tween.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/tween/tween.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"

namespace velmor {

class ProgressorTarget : public engine::Component {
public:
    virtual void SetValue(float) {}

    static void Describe(engine::TypeBuilder<ProgressorTarget>& t) { t.Base<engine::Component>(); }
};

class AnimatorProgressorTarget : public ProgressorTarget {
public:
    engine::Ref<engine::Animator> animator;
    std::string animatorParameter = "Progress";

    // Only while the object is active in the hierarchy.
    void SetValue(float value) override;

    static void Describe(engine::TypeBuilder<AnimatorProgressorTarget>& t);

protected:
    void Awake() override;

private:
    int hash_ = 0;
};

class ImageProgressorTarget : public ProgressorTarget {
public:
    engine::Ref<engine::Image> image;

    void SetValue(float value) override;

    static void Describe(engine::TypeBuilder<ImageProgressorTarget>& t);

protected:
    void Awake() override;
};

class TextMeshProgressorTarget : public ProgressorTarget {
public:
    std::string prefix;
    std::string suffix;
    engine::Ref<engine::TextLabel> textMeshPro;
    float multiplier = 1.0f;

    // prefix + multiplier x value rounded (halves to even) + suffix.
    void SetValue(float value) override;

    static void Describe(engine::TypeBuilder<TextMeshProgressorTarget>& t);
};

class Progressor : public engine::Component {
public:
    std::vector<engine::Ref<ProgressorTarget>> progressorTargets;
    float Time = 0.0f;
    bool Animated = true;
    float Delay = 0.0f;
    bool ReanimateOnEnable = false;
    float ReanimateT = 0.25f;
    std::function<void(float)> OnReachedTargetValue;

    // The latest call wins: a running animated change is killed.
    void SetValue(float value, bool animated);
    void SetCurrentValue(float value);
    float GetCurrentValue() const { return currentVal_; }
    float TargetValue() const { return targetVal_; }

    static void Describe(engine::TypeBuilder<Progressor>& t);

protected:
    void OnEnable() override;

private:
    engine::Tween sequence_;
    float targetVal_ = 0.0f;
    float currentVal_ = 0.0f;
};

} // namespace velmor
