#pragma once
// The states that start and wire a screen of panels:
//   BeginUIState / BeginUILinkState  initialise every panel, then initialise and begin every group control
//   SubPanelHandlerState             relays the keeper's requests into its commands, for one panel's key
//   ActivationCanvasGroupState       a canvas group catches the pointer only while the state runs

#include <memory>

#include "engine/ui/canvas_group.h"
#include "framework/actors/core/groups/actor_group.h"
#include "framework/actors/core/lookups/actor_keys.h"
#include "framework/actors/core/mains/main_behaviour.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/foundation/events/payload_signals.h"
#include "framework/variables/key_families/engine_keys.h"

namespace kestrun {

class IPanelKeyOwner;

class BeginUIState : public MonoStateComponent {
public:
    void SetKeys(ActorGroupCVK* panelControls, MainBehaviourGroupCVK* allPanels);
    static void Describe(engine::TypeBuilder<BeginUIState>& t);

protected:
    void OnAnyEnter() override;

private:
    engine::Ref<ActorGroupCVK> panelControlsCVK_;
    std::shared_ptr<IVariable<engine::Ref<ActorGroup>>> panelControls_;
    engine::Ref<MainBehaviourGroupCVK> allPanelsGroupCVK_;
    std::shared_ptr<IVariable<engine::Ref<MainBehaviourGroup>>> allPanelsGroup_;
};

// BeginUIState with the panels held by an actor group.
class BeginUILinkState : public MonoStateComponent {
public:
    void SetKeys(ActorGroupCVK* panelControls, ActorGroupCVK* allPanels);
    static void Describe(engine::TypeBuilder<BeginUILinkState>& t);

protected:
    void OnAnyEnter() override;

private:
    engine::Ref<ActorGroupCVK> panelControlsCVK_;
    std::shared_ptr<IVariable<engine::Ref<ActorGroup>>> panelControls_;
    engine::Ref<ActorGroupCVK> allPanelsGroupCVK_;
    std::shared_ptr<IVariable<engine::Ref<ActorGroup>>> allPanelsGroup_;
};

// Initialises the control actors, then begins them: each control enters its
// group state, which closes what an earlier run left and opens its initial panel.
void InitializeAndBeginControls(ActorGroup* controls);

class SubPanelHandlerState : public MonoStateComponent {
public:
    using SceneObjectField = VarField<SceneObjectCVK, engine::Ref<engine::SceneObject>>;

    virtual void OnAppearRequest(PanelRequestArg arg);
    virtual void OnAppearImmediateRequest(PanelRequestArg arg);
    virtual void OnHideRequest(PanelRequestArg arg);
    virtual void OnHideImmediateRequest(PanelRequestArg arg);

    IPanelKeyOwner* panelKeyOwner() const;
    SceneObjectField& panelMainBehaviourSceneObject() { return panelMainBehaviourSceneObject_; }

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<SubPanelHandlerState>& t);

protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;

private:
    void Relay(const PanelRequestArg& arg, PanelCommandSignalContainer* command) const;
    void Unsubscribe();

    SceneObjectField panelMainBehaviourSceneObject_;
    engine::Ref<MainBehaviour> panelMain_;
    // The request assets subscribed on enter, removed as they were.
    engine::Ref<PanelRequestSignalContainer> subscribed_[4];
};

class ActivationCanvasGroupState : public MonoStateComponent {
public:
    void SetKey(CanvasGroupCVK* key) { canvasGroupCVK_ = key; }
    static void Describe(engine::TypeBuilder<ActivationCanvasGroupState>& t);

protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;

private:
    engine::CanvasGroup* Group() const;

    engine::Ref<CanvasGroupCVK> canvasGroupCVK_;
    std::shared_ptr<IVariable<engine::Ref<engine::CanvasGroup>>> canvasGroup_;
};

} // namespace kestrun
