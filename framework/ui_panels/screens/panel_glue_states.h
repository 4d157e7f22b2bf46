#pragma once
// Small panel pieces of the game's screens:
//   ActivatePanel                   asks for its panel to open (waiting for the other to hide), then finishes
//   SimpleHideShowPanelState        alpha 0 on enter; a show event sets 1, a hide event fades to 0
//   BaseUIBlackboardVBO             installs the current-panel variable
//   InitializeActorsOnEnterState    initialises the actors of a group found in the blackboard
//   HideHomeButton                  a marker, no behaviour

#include <memory>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/actors/core/groups/actor_group.h"
#include "framework/actors/core/lookups/actor_keys.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/blackboards/overriders/variable_blackboard_overrider.h"
#include "framework/fields/create_fields/variable_create_field.h"
#include "framework/foundation/events/payload_signals.h"
#include "framework/variables/key_families/framework_keys.h"

namespace kestrun {

class ActivatePanel : public MonoStateComponent {
public:
    void Configure(UIPanelKey* key, PanelRequestSignalContainer* signal);
    // Runs the state at once without a main: the operation a button's
    // authored click calls ("Activate").
    void Activate() { CheckoutInstant(nullptr); }
    static void Describe(engine::TypeBuilder<ActivatePanel>& t);

protected:
    void OnAnyEnter() override;

private:
    engine::Ref<UIPanelKey> panelKey_;
    engine::Ref<PanelRequestSignalContainer> turnOnPanelSignal_;
};

class SimpleHideShowPanelState : public MonoStateComponent {
public:
    void ConfigureEvents(EventSignalContainer<>* showEvent, EventSignalContainer<>* hideEvent);
    void UseCanvasGroup(engine::CanvasGroup* group);
    void UseImage(engine::Image* image);
    static void Describe(engine::TypeBuilder<SimpleHideShowPanelState>& t);

protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;

private:
    void OnShow();
    void OnHide();
    void SetAlpha(float alpha);

    engine::Ref<EventSignalContainer<>> showEvent_;
    engine::Ref<EventSignalContainer<>> hideEvent_;
    bool useCanvasGroup_ = false;
    engine::Ref<engine::CanvasGroup> canvasGroup_;
    engine::Ref<engine::Image> image_;
};

class BaseUIBlackboardVBO : public VariableBlackboardOverrider {
public:
    using CurrentPanelField = VariableCreateField<UIPanelKeyCVK, engine::Ref<UIPanelKey>>;

    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    CurrentPanelField& currentPanel() { return currentPanel_; }
    static void Describe(engine::TypeBuilder<BaseUIBlackboardVBO>& t);

private:
    CurrentPanelField currentPanel_;
};

class InitializeActorsOnEnterState : public MonoStateComponent {
public:
    void SetKey(ActorGroupCVK* key) { actorGroupCVK_ = key; }
    static void Describe(engine::TypeBuilder<InitializeActorsOnEnterState>& t);

protected:
    void OnAnyEnter() override;

private:
    engine::Ref<ActorGroupCVK> actorGroupCVK_;
    std::shared_ptr<IVariable<engine::Ref<ActorGroup>>> actorGroup_;
};

class HideHomeButton : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<HideHomeButton>& t) { t.Base<engine::Component>(); }
};

} // namespace kestrun
