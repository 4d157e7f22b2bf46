/*
 * Supplies a panel's animation variables to a blackboard and puts panels straight near the end of
 * a clip instead of playing it through. The overrider installs the animation player and the
 * opening and closing clips. The two mock states look up their own player and clip at enter, share
 * PoseAtEnd for the jump, and finish within that same call. The group control state only resolves
 * its variable.
 */
#include "framework/animation/panels/animated_panel_states.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "framework/animation/variable_lookup.h"
#include "framework/blackboards/core/base_variable_blackboard.h"
#include "framework/fields/create_fields/typed_create_overriders.h"

namespace kestrun {

namespace {

// A fraction of the clip's length: a 2 second clip is set to 1.98 seconds.
constexpr float kEndPose = 0.99f;

// The clip with no fade, from its start, held just before its end.
void PoseAtEnd(const MonoStateComponent& state, const std::shared_ptr<IVariable<KinoraComponentRef>>& kinora,
               engine::AnimationClip* clip) {
    // A missing variable and an empty reference both end up as a null player.
    engine::AnimationPlayer* player = kinora ? kinora->Value().get() : nullptr;
    if (player == nullptr || clip == nullptr) {
        // One error is logged per call; when both are missing, it names the player. The caller
        // carries on and still finishes its state.
        engine::Debug::LogError(state.name() + (player == nullptr ? ": no animation player" : ": no clip to pose"),
                                &state);
        return;
    }
    // A zero fade lets the clip take over at once, with no blend from the earlier pose. The time
    // is set after Play because FromStart rewinds the clip.
    if (engine::ClipState* played = player->Play(clip, 0.0f, engine::FadeMode::FromStart))
        played->SetNormalizedTime(kEndPose);
}

} // namespace

void ActivationAnimatedUIPanelVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    // Without a key, or when the key creates no variable, the blackboard entry is left as it was.
    if (const KinoraComponentCVK* key = KinoraCVK.get())
        if (auto variable = key->CreateVariable(Kinora)) blackboard.SetValueOrCreateNewAndSet(*key, variable);
    detail::InstallField(openingAnimationClip_, blackboard);
    detail::InstallField(closingAnimationClip_, blackboard);
}

void ActivationAnimatedUIPanelVBO::Describe(engine::TypeBuilder<ActivationAnimatedUIPanelVBO>& t) {
    using engine::FieldAccess;
    using V = ActivationAnimatedUIPanelVBO;
    t.Base<VariableBlackboardOverrider>()
        .Field<&V::KinoraCVK>("KinoraCVK")
        .Field<&V::Kinora>("Kinora")
        .Field<&V::openingAnimationClip_>("_openingAnimationClip", FieldAccess::Private)
        .Field<&V::closingAnimationClip_>("_closingAnimationClip", FieldAccess::Private);
}

void InitializeAnimatedPanelMockState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* blackboard = VariableBlackboard();
    panelMainParent_ = LookupVariable(panelMainParentCVK_, blackboard);
    kinora_ = LookupVariable(kinoraCVK_, blackboard);
    closingClip_.Get(blackboard);
    panelCanvasGroup_ = LookupVariable(panelCanvasGroupCVK_, blackboard);
    // The parent is activated before the pose is applied and stays active: the closed look comes
    // from the closing clip's end, not from switching the object off.
    if (engine::SceneObject* parent = panelMainParent_ ? panelMainParent_->Value().get() : nullptr) parent->SetActive(true);
    PoseAtEnd(*this, kinora_, closingClip_.Value().get());
    // A panel in its closed pose is still active, so its group would otherwise go on catching
    // pointer input meant for what lies behind it.
    if (engine::CanvasGroup* group = panelCanvasGroup_ ? panelCanvasGroup_->Value().get() : nullptr)
        group->blocksRaycasts = false;
    // Comes last, so the pose and raycast setting are in place before the state finishes. Missing
    // pieces do not hold it back.
    FinishIfNot();
}

void InitializeAnimatedPanelMockState::Describe(engine::TypeBuilder<InitializeAnimatedPanelMockState>& t) {
    using engine::FieldAccess;
    using S = InitializeAnimatedPanelMockState;
    t.Base<MonoStateComponent>()
        .Field<&S::panelMainParentCVK_>("_panelMainParentCVK", FieldAccess::Private)
        .Field<&S::kinoraCVK_>("_kinoraCVK", FieldAccess::Private)
        .Field<&S::closingClip_>("_closingClip", FieldAccess::Private)
        .Field<&S::panelCanvasGroupCVK_>("_panelCanvasGroupCVK", FieldAccess::Private);
}

void ImmediatePanelMockState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* blackboard = VariableBlackboard();
    // Resolved before FinishIfNot, because the exit that follows writes to this variable.
    immediateTrigger_ = LookupVariable(immediateTriggerCVK_, blackboard);
    kinora_ = LookupVariable(kinoraCVK_, blackboard);
    clip_.Get(blackboard);
    PoseAtEnd(*this, kinora_, clip_.Value().get());
    FinishIfNot();
}

void ImmediatePanelMockState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    // Resets the request on the way out; left true, it would still read as a request after this
    // state has served it.
    if (immediateTrigger_) immediateTrigger_->SetValue(false);
}

void ImmediatePanelMockState::Describe(engine::TypeBuilder<ImmediatePanelMockState>& t) {
    using engine::FieldAccess;
    using S = ImmediatePanelMockState;
    t.Base<MonoStateComponent>()
        .Field<&S::kinoraCVK_>("_kinoraCVK", FieldAccess::Private)
        .Field<&S::clip_>("_clip", FieldAccess::Private)
        .Field<&S::immediateTriggerCVK_>("_immediateTriggerCVK", FieldAccess::Private);
}

void AppearableGroupControlState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    // Unlike the mock states above, this one does not finish itself at enter.
    group_ = LookupVariable(groupCVK_, VariableBlackboard());
}

void AppearableGroupControlState::Describe(engine::TypeBuilder<AppearableGroupControlState>& t) {
    t.Base<MonoStateComponent>().Field<&AppearableGroupControlState::groupCVK_>("_groupCVK",
                                                                               engine::FieldAccess::Private);
}

} // namespace kestrun
