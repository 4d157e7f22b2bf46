#pragma once
// UI panels that show and hide through clips on an animation player: the
// overrider that installs the player and the opening and closing clips
// into the panel's blackboard, and three states that put a panel straight
// into a clip's end pose and finish in the same call:
//
//   InitializeAnimatedPanelMockState  the panel's main parent active, the closing
//                                     clip at 0.99, the canvas group letting rays through
//   ImmediateBeginPanelMockState      its clip (the opening one) at 0.99; exit
//   ImmediateStopPanelMockState       lowers the immediate trigger (the closing one)
//
// 0.99 leaves the clip just before its end: its pose shows, its end has
// not been told.

#include <memory>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_player.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/actors/core/lookups/actor_keys.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/animation/animation_keys.h"
#include "framework/blackboards/overriders/variable_blackboard_overrider.h"
#include "framework/fields/create_fields/variable_create_field.h"
#include "framework/fields/switch_fields/variable_field.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

using AnimationClipCreateField = VariableCreateField<AnimationClipCVK, engine::Ref<engine::AnimationClip>>;

class ActivationAnimatedUIPanelVBO : public VariableBlackboardOverrider {
public:
    using VariableBlackboardOverrider::ApplyOverrides;
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    void Set(KinoraComponentCVK* key, engine::AnimationPlayer* player) {
        KinoraCVK = key;
        Kinora = player;
    }
    AnimationClipCreateField& OpeningClip() { return openingAnimationClip_; }
    AnimationClipCreateField& ClosingClip() { return closingAnimationClip_; }

    engine::Ref<KinoraComponentCVK> KinoraCVK;
    KinoraComponentRef Kinora;

    static void Describe(engine::TypeBuilder<ActivationAnimatedUIPanelVBO>& t);

private:
    AnimationClipCreateField openingAnimationClip_;
    AnimationClipCreateField closingAnimationClip_;
};

class InitializeAnimatedPanelMockState : public MonoStateComponent {
public:
    void SetKeys(SceneObjectCVK* mainParent, KinoraComponentCVK* kinora, CanvasGroupCVK* canvasGroup) {
        panelMainParentCVK_ = mainParent;
        kinoraCVK_ = kinora;
        panelCanvasGroupCVK_ = canvasGroup;
    }
    VariableField<AnimationClipCVK>& ClosingClip() { return closingClip_; }

    static void Describe(engine::TypeBuilder<InitializeAnimatedPanelMockState>& t);

protected:
    void OnActorEnter() override;

private:
    engine::Ref<SceneObjectCVK> panelMainParentCVK_;
    std::shared_ptr<IVariable<engine::Ref<engine::SceneObject>>> panelMainParent_;
    engine::Ref<KinoraComponentCVK> kinoraCVK_;
    std::shared_ptr<IVariable<KinoraComponentRef>> kinora_;
    VariableField<AnimationClipCVK> closingClip_;
    engine::Ref<CanvasGroupCVK> panelCanvasGroupCVK_;
    std::shared_ptr<IVariable<engine::Ref<engine::CanvasGroup>>> panelCanvasGroup_;
};

// The immediate show and hide states: one clip at 0.99, the trigger
// lowered at exit.
class ImmediatePanelMockState : public MonoStateComponent {
public:
    void SetKeys(KinoraComponentCVK* kinora, boolCVK* immediateTrigger) {
        kinoraCVK_ = kinora;
        immediateTriggerCVK_ = immediateTrigger;
    }
    VariableField<AnimationClipCVK>& Clip() { return clip_; }

    static void Describe(engine::TypeBuilder<ImmediatePanelMockState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    engine::Ref<KinoraComponentCVK> kinoraCVK_;
    std::shared_ptr<IVariable<KinoraComponentRef>> kinora_;
    VariableField<AnimationClipCVK> clip_;
    engine::Ref<boolCVK> immediateTriggerCVK_;
    std::shared_ptr<IVariable<bool>> immediateTrigger_;
};

class ImmediateBeginPanelMockState : public ImmediatePanelMockState {
public:
    static void Describe(engine::TypeBuilder<ImmediateBeginPanelMockState>& t) { t.Base<ImmediatePanelMockState>(); }
};

class ImmediateStopPanelMockState : public ImmediatePanelMockState {
public:
    static void Describe(engine::TypeBuilder<ImmediateStopPanelMockState>& t) { t.Base<ImmediatePanelMockState>(); }
};

class AppearableGroupControlState : public MonoStateComponent {
public:
    void SetKey(ActorGroupCVK* key) { groupCVK_ = key; }
    ActorGroup* Group() const { return group_ ? group_->Value().get() : nullptr; }

    static void Describe(engine::TypeBuilder<AppearableGroupControlState>& t);

protected:
    void OnActorEnter() override;

private:
    engine::Ref<ActorGroupCVK> groupCVK_;
    std::shared_ptr<IVariable<engine::Ref<ActorGroup>>> group_;
};

} // namespace kestrun
