/*
 * Registers the widget, animator and audio types in one pass. RegisterWidgetAndAudioTypes first
 * runs the engine's own animation, audio, UI and tween registrations, then the two local groups of
 * studio types.
 */
#include "studio/widget_types.h"

#include "engine/animation/animation_types.h"
#include "engine/audio/audio_types.h"
#include "engine/core/type_registry.h"
#include "engine/tween/tween_types.h"
#include "engine/ui/ui_types.h"
#include "studio/animator_float_parameter_syncer.h"
#include "studio/animator_parameters.h"
#include "studio/audio_manager.h"
#include "studio/event_animator.h"
#include "studio/play_audio.h"
#include "studio/progressor.h"
#include "studio/simple_joystick.h"
#include "studio/ui_animatable.h"
#include "studio/ui_animation.h"
#include "studio/ui_button.h"
#include "studio/ui_coin_collect.h"
#include "studio/ui_page_view.h"
#include "studio/ui_upgradable.h"
#include "studio/unlock_vfx.h"

namespace velmor {

namespace {

void RegisterWidgetTypes() {
    using engine::RegisterType;
    engine::RegisterEnum<ScreenPosition>({{"Top", 0}, {"Bottom", 1}, {"Left", 2}, {"Right", 3}}, "ScreenPosition");
    RegisterType<UIAnimation>();
    RegisterType<UIMoveAnimation>();
    RegisterType<UIScaleAnimation>();
    RegisterType<UIFadeAnimation>();
    RegisterType<UIAnimator>();
    RegisterType<UIAnimatable>();
    RegisterType<UIAnimationState>();
    RegisterType<UIButton>();
    RegisterType<UIPageView>();
    RegisterType<UIUpgradable>();
    // ProgressorTarget is registered ahead of the three targets whose Describe names it as their
    // base; a new kind of target belongs in this run.
    RegisterType<ProgressorTarget>();
    RegisterType<AnimatorProgressorTarget>();
    RegisterType<ImageProgressorTarget>();
    RegisterType<TextMeshProgressorTarget>();
    RegisterType<Progressor>();
    RegisterType<SimpleJoystick>();
    RegisterType<UICoinCollect>();
    RegisterType<UIShaderAnimation>();
    RegisterType<UnlockVFX>();
}

void RegisterAnimatorAndAudioTypes() {
    using engine::RegisterType;
    engine::RegisterEnum<UpdateTime>({{"OnStateEnter", 0}, {"OnStateUpdate", 1}, {"OnStateExit", 2}}, "UpdateTime");
    // The registered name differs from the C++ name AnimatorParameterKind, and the values 1, 3, 4
    // and 9 are not consecutive, so a new entry cannot simply take the next position.
    engine::RegisterEnum<AnimatorParameterKind>({{"Float", 1}, {"Int", 3}, {"Bool", 4}, {"Trigger", 9}},
                                                "AnimatorControllerParameterType");
    RegisterType<SetParameter>();
    RegisterType<ParameterToSet>();
    RegisterType<SetParameterAnimator>();
    RegisterType<EventAnimator>();
    RegisterType<AnimatorFloatParameterSyncer>();
    // Clip is nested in PlayAudio, and the string gives it a name qualified by its class.
    RegisterType<PlayAudio::Clip>("PlayAudio.Clip");
    RegisterType<PlayAudio>();
    RegisterType<AudioC>();
    RegisterType<AudioManager>();
}

} // namespace

void RegisterWidgetAndAudioTypes() {
    // The engine groups run on each call, ahead of the studio types registered below.
    engine::RegisterAnimationTypes();
    engine::RegisterAudioTypes();
    engine::RegisterUiTypes();
    engine::RegisterTweenTypes();
    RegisterWidgetTypes();
    RegisterAnimatorAndAudioTypes();
}

} // namespace velmor
