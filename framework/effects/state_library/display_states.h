#pragma once
// States that present values and state changes: percentage displays that
// follow a float between a minimum and a maximum (a slider, a "6/10" text,
// a dial), canvas groups and images switched at enter, particles played
// while entered, a one-shot sound and animator triggers.
//
//   FloatPercentageTextDisplayState  current 6.5, max 10  ->  "6/10"

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/color.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_label.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/effects/state_library/value_watch.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/fields/var_field/var_field_list.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/fields/switch_fields/variable_field.h"
#include "framework/foundation/events/changeable_argument.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

// Refreshes from current, max and min at an actor's enter and at every
// change of them while entered.
class PercentageDisplayState : public MonoStateComponent {
public:
    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<PercentageDisplayState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;
    virtual void Refresh() = 0;
    // Whether a change of the minimum refreshes even when it is marked as
    // intentionally absent.
    virtual bool AlwaysWatchesMin() const { return false; }
    // (current - min) / (max - min), unclamped; 1 when both bounds are 0.
    float Fraction() const;

    VariableField<floatCVK> current_;
    VariableField<floatCVK> max_;
    VariableField<floatCVK> min_;

private:
    void OnChange(float ignored);
    void Release();

    ValueWatch<float> currentWatch_;
    ValueWatch<float> maxWatch_;
    ValueWatch<float> minWatch_;
};

class FloatPercentageSliderDisplayState : public PercentageDisplayState {
public:
    static void Describe(engine::TypeBuilder<FloatPercentageSliderDisplayState>& t);

protected:
    void Refresh() override;

private:
    engine::Ref<engine::Slider> slider_;
};

class FloatPercentageTextDisplayState : public PercentageDisplayState {
public:
    static void Describe(engine::TypeBuilder<FloatPercentageTextDisplayState>& t);

protected:
    void Refresh() override;
    bool AlwaysWatchesMin() const override { return true; }

private:
    engine::Ref<engine::TextLabel> text_;
};

class AngleBased3DPercentageDisplayState : public PercentageDisplayState {
public:
    static void Describe(engine::TypeBuilder<AngleBased3DPercentageDisplayState>& t);

protected:
    void Refresh() override;

private:
    float maxLocalAngle_ = 0.0f;
    float minLocalAngle_ = 0.0f;
    engine::Ref<engine::Transform> rotatedTransform_;
    engine::Vector3 axis_{1.0f, 0.0f, 0.0f};
};

class OnEnterSetValuesCanvasGroupList : public MonoStateComponent {
public:
    static void Describe(engine::TypeBuilder<OnEnterSetValuesCanvasGroupList>& t);

protected:
    void OnAnyEnter() override;

private:
    std::vector<engine::Ref<engine::CanvasGroup>> canvasGroups_;
    ChangeableArgument<bool> isInteractable_;
    ChangeableArgument<float> alpha_;
    ChangeableArgument<bool> blocksRaycast_;
};

// Sets the canvas groups (its own and those held in variables) each time
// its event is raised while it is entered.
class OnEventSetValuesCanvasGroupList : public MonoStateComponent {
public:
    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<OnEventSetValuesCanvasGroupList>& t);

protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;

private:
    void Apply(engine::CanvasGroup& group) const;
    void OnRaised();
    void Release();

    engine::Ref<EventSignalContainer<>> event_;
    std::vector<engine::Ref<engine::CanvasGroup>> canvasGroups_;
    VarFieldList<CanvasGroupCVK> canvasGroupList_;
    ChangeableArgument<bool> isInteractable_;
    ChangeableArgument<float> alpha_;
    ChangeableArgument<bool> blocksRaycast_;
    ChangeableArgument<bool> ignoreParentGroups_;
    engine::Ref<EventSignalContainer<>> registeredOn_;
};

class OnEnterSetValuesImageList : public MonoStateComponent {
public:
    static void Describe(engine::TypeBuilder<OnEnterSetValuesImageList>& t);

protected:
    void OnAnyEnter() override;

private:
    std::vector<engine::Ref<engine::Image>> images_;
    ChangeableArgument<engine::Color> color_;
    ChangeableArgument<engine::Ref<engine::Sprite>> sprite_;
    ChangeableArgument<float> alpha_;
};

// Plays its particle system at an actor's enter and stops it (emission
// ends, live particles run out) at an actor's exit.
class ActivationParticleState : public MonoStateComponent {
public:
    static void Describe(engine::TypeBuilder<ActivationParticleState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    engine::Ref<engine::ParticleSystem> particle_;
};

class ActivationPlayParticleState : public ActivationParticleState {
public:
    static void Describe(engine::TypeBuilder<ActivationPlayParticleState>& t) { t.Base<ActivationParticleState>(); }
};

class OnEnterPlayAudioState : public MonoStateComponent {
public:
    static void Describe(engine::TypeBuilder<OnEnterPlayAudioState>& t);

protected:
    void OnAnyEnter() override;

private:
    engine::Ref<engine::AudioSource> audioSource_;
    engine::Ref<engine::AudioClip> clip_;
};

class AnimatorSetTriggerOnEnter : public MonoStateComponent {
public:
    static void Describe(engine::TypeBuilder<AnimatorSetTriggerOnEnter>& t);

protected:
    void OnActorEnter() override;

private:
    engine::Ref<AnimatorCVK> animatorCVK_;
    std::shared_ptr<IVariable<engine::Ref<engine::Animator>>> animator_;
    std::string trigger_;
};

class OnEnterSetTriggerAnimatorState : public MonoStateComponent {
public:
    static void Describe(engine::TypeBuilder<OnEnterSetTriggerAnimatorState>& t);

protected:
    void OnAnyEnter() override;

private:
    VarField<AnimatorCVK> animator_;
    std::string trigger_;
};

} // namespace kestrun
