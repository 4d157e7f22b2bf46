#pragma once
// A self-contained screen panel: one canvas group shown and hidden by a
// default alpha fade, or by optional state components the scene supplies.
// It obeys the four global panel commands of the command keeper, only for
// its own key (identity; two absent keys are equal).
//
//   panel->InitializeIfNot();   // subscribes the commands, raycasts off
//   panel->Show();              // Hidden -> Showing -> (fade) -> Visible
//   panel->onPanelVisible.Subscribe({hud, &Hud::OnPanel});
//
// Show starts only from Hidden and Hide only from Visible; any other call
// is ignored, so one fade runs at a time and a panel authored as Showing
// or Hiding never reacts.

#include "engine/core/loop/routine.h"
#include "engine/ui/canvas_group.h"
#include "framework/actors/core/mains/custom_main_behaviour.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/foundation/events/multicast_action.h"
#include "framework/foundation/events/payload_signals.h"
#include "framework/ui_panels/panels/panel_interfaces.h"

namespace kestrun {

class ZidazizUIPanel : public CustomMainBehaviour, public IAppearableActor, public IPanelKeyOwner {
public:
    using PanelEvent = MulticastAction<ZidazizUIPanel*>;

    // The nine optional states, in declaration order.
    enum class Slot : int { Initialize, Beginning, Stopping, ImmediateShow, NormalShow, Visible, ImmediateHide,
                            NormalHide, Hidden, Count };

    engine::Transform* MovementTransform() const override { return visiblePart_.get(); }
    void SetMovementTransform(engine::Transform* transform) override { visiblePart_ = transform; }
    void Show() override;
    void ImmediateShow() override;
    void Hide() override;
    void ImmediateHide() override;
    UIPanelKey* PanelKey() const override { return panelKey_.get(); }
    PanelStates CurrentState() const { return currentState_; }

    // Command handlers: act only on the panel's own key.
    void OnGlobalShow(PanelCommandArg arg);
    void OnGlobalShowImmediate(PanelCommandArg arg);
    void OnGlobalHide(PanelCommandArg arg);
    void OnGlobalHideImmediate(PanelCommandArg arg);

    // --- set-up in code (tests); content sets the fields
    void SetPanelKey(UIPanelKey* key) { panelKey_ = key; }
    void SetCanvasGroup(engine::CanvasGroup* group) { panelCanvasGroup_ = group; }
    void SetDuration(float seconds) { defaultAppearDisappearDuration_ = seconds; }
    void SetState(Slot slot, MonoStateComponent* state);
    void SetCurrentState(PanelStates state) { currentState_ = state; }
    engine::CanvasGroup* canvasGroup() const { return panelCanvasGroup_.get(); }

    static void Describe(engine::TypeBuilder<ZidazizUIPanel>& t);

    // Raised by every panel after its own event of the same kind.
    static inline PanelEvent onPanelBeginAppearGlobal;
    static inline PanelEvent onPanelBeginHideGlobal;
    static inline PanelEvent onPanelHiddenGlobal;
    static inline PanelEvent onPanelVisibleGlobal;
    static void ResetGlobalEvents();

    PanelEvent onPanelBeginAppear;
    PanelEvent onPanelBeginHide;
    PanelEvent onPanelHidden;
    PanelEvent onPanelVisible;

protected:
    void OnInitialize() override;
    void OnBegin() override;
    void OnStop() override;
    void OnBeingDestroyed() override;

private:
    MonoStateComponent* StateAt(Slot slot) const;
    bool BeginShowing();
    bool BeginHiding();
    void OnNormalShowFinished(IActorState* state);
    void OnNormalHideFinished(IActorState* state);
    void CheckoutVisible();
    void CheckoutHidden();
    void SetAlpha(float alpha);
    void SetBlocksRaycasts(bool on);
    engine::Routine DefaultAlphaFade(float target);
    void SubscribeCommands();
    void UnsubscribeCommands();

    engine::Ref<UIPanelKey> panelKey_;
    engine::Ref<engine::Transform> visiblePart_;
    engine::Ref<engine::CanvasGroup> panelCanvasGroup_;
    float defaultAppearDisappearDuration_ = 0.4f;
    engine::Ref<MonoStateComponent> initialize_;
    engine::Ref<MonoStateComponent> beginning_;
    engine::Ref<MonoStateComponent> stopping_;
    engine::Ref<MonoStateComponent> immediateShow_;
    engine::Ref<MonoStateComponent> normalShow_;
    engine::Ref<MonoStateComponent> visible_;
    engine::Ref<MonoStateComponent> immediateHide_;
    engine::Ref<MonoStateComponent> normalHide_;
    engine::Ref<MonoStateComponent> hidden_;
    PanelStates currentState_ = PanelStates::Hidden;
    // The command assets subscribed at initialisation: destruction removes
    // exactly these, without asking (or creating) the keeper again.
    engine::Ref<PanelCommandSignalContainer> subscribed_[4];
};

} // namespace kestrun
