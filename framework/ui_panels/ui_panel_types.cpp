/*
 * Registers the UI panel layer in one call: first the layers it builds on, then its enums, types,
 * graph node and blackboard keys, and last the methods that authored events may call and a reset
 * hook. The work is a plain sequence that keeps no state in this code. A type missing from the
 * list still compiles, so new panel types have to be added by hand.
 */
#include "framework/ui_panels/ui_panel_types.h"

#include "engine/core/types/invokable.h"
#include "engine/core/types/type_registry.h"
#include "engine/tween/tween_types.h"
#include "engine/ui/ui_types.h"
#include "framework/actors/registration/actor_types.h"
#include "framework/blackboards/core/variable_class_table.h"
#include "framework/foundation/base/reset_hook.h"
#include "engine/graph/node_class_registry.h"
#include "framework/ui_panels/screens/begin_ui_states.h"
#include "framework/ui_panels/commands/bool_variable_dependent_button.h"
#include "framework/ui_panels/commands/button_click_task.h"
#include "framework/ui_panels/commands/button_components.h"
#include "framework/ui_panels/panels/canvas_group_fade_state.h"
#include "framework/ui_panels/displays/graph_text_displayers.h"
#include "framework/ui_panels/panels/panel_actor.h"
#include "framework/ui_panels/panels/panel_actor_states.h"
#include "framework/ui_panels/screens/panel_glue_states.h"
#include "framework/ui_panels/groups/panel_group_companions.h"
#include "framework/ui_panels/groups/panel_group_control_actor.h"
#include "framework/ui_panels/groups/panel_group_control_state.h"
#include "framework/ui_panels/groups/panel_key_group.h"
#include "framework/ui_panels/screens/screen_space_states.h"
#include "framework/ui_panels/commands/toggle_visual.h"
#include "framework/ui_panels/screens/ui_blackboards.h"
#include "framework/ui_panels/commands/ui_panel_command_keeper.h"
#include "framework/ui_panels/groups/ui_panel_keys.h"
#include "framework/ui_panels/displays/value_displays.h"
#include "framework/ui_panels/panels/zidaziz_ui_panel.h"

namespace kestrun {

namespace {

// The operations content may call from authored events (a button's click).
void RegisterSceneWiring() {
    using engine::RegisterInvokable;
    // The string is the name an authored event uses, and it is independent of the C++ method.
    // Renaming the method leaves content working as long as the string stays; changing the string
    // breaks the events that use it.
    RegisterInvokable<ActivatePanel>("Activate", &ActivatePanel::Activate);
    RegisterInvokable<PanelGroupControlState>("OpenPanel", &PanelGroupControlState::OpenPanel);
    RegisterInvokable<PanelGroupControlState>("OpenPanelImmediate", &PanelGroupControlState::OpenPanelImmediate);
    RegisterInvokable<PanelGroupControlState>("ClosePanel", &PanelGroupControlState::ClosePanel);
    RegisterInvokable<PanelGroupControlState>("ClosePanelImmediate", &PanelGroupControlState::ClosePanelImmediate);
    // FillGroup is registered for two classes under one name; the template argument tells the two
    // apart.
    RegisterInvokable<PanelActorGroup>("FillGroup", &PanelActorGroup::FillGroup);
    RegisterInvokable<PanelKeyGroup>("FillGroup", &PanelKeyGroup::FillGroup);
    RegisterInvokable<PanelGroupRefresher>("Refresh", &PanelGroupRefresher::Refresh);
}

} // namespace

// The one entry point of this layer. A caller does not have to register actors, UI or tweens
// separately, because those calls are made here.
void RegisterUIPanelTypes() {
    using engine::RegisterType;
    // Lower layers go first, so that the types they supply are registered before the panel types
    // that build on them.
    RegisterActorTypes();
    engine::RegisterUiTypes();
    engine::RegisterTweenTypes();
    // The numbers are written out by hand, so a change to the values of PanelStates has to be
    // repeated here. They do not follow the order of a panel's life: Hidden is 2, while Visible is
    // 3.
    engine::RegisterEnum<PanelStates>({{"Showing", 0}, {"Hiding", 1}, {"Hidden", 2}, {"Visible", 3}},
                                      "PanelStates");
    RegisterType<ZidazizUIPanelCommandKeeper>();
    RegisterType<ZidazizUIPanel>();
    RegisterType<PanelActor>();
    RegisterType<PanelCommandHandlerState>();
    RegisterType<PanelEventSenderState>();
    RegisterType<OnEnterSendPanelRequestState>();
    RegisterType<OnEnterPanelCanvasToggleState>();
    RegisterType<PanelActorGroup>();
    RegisterType<PanelGroupControlState>();
    RegisterType<PanelKeyGroup>();
    RegisterType<PanelGroupControlActor>();
    RegisterType<UIPanelGroupControlBlackboard>();
    RegisterType<PanelGroupLinkingState>();
    RegisterType<PanelGroupRefresher>();
    RegisterType<BeginUIState>();
    RegisterType<BeginUILinkState>();
    RegisterType<SubPanelHandlerState>();
    RegisterType<ActivationCanvasGroupState>();
    RegisterType<GraphVariableTextDisplayer>();
    RegisterType<GlobalBlackboardVariableTextDisplayer>();
    RegisterType<IndexVariableTextDisplayer>();
    RegisterType<ToggleVisual>();
    RegisterType<UICanvasBlackboard>();
    RegisterType<UIPanelBlackboard>();
    RegisterType<ActivatePanel>();
    RegisterType<SimpleHideShowPanelState>();
    RegisterType<BaseUIBlackboardVBO>();
    RegisterType<InitializeActorsOnEnterState>();
    RegisterType<HideHomeButton>();
    RegisterType<ButtonOnClickSender>();
    RegisterType<LinkButton>();
    RegisterType<PageChangerState>();
    // ButtonClick is a graph node, so it goes into the node registry under a string name instead
    // of through RegisterType like its neighbours.
    engine::NodeClassRegistry::Register<ButtonClick>("ButtonClick");
    RegisterType<OnChangeStringSetText>();
    RegisterType<BoolVariableDependentButton>();
    // This enum is nested in the slider display, yet it is registered under the bare name Mode.
    // The numbers select the branch in the display's Show: 1 is ImageFill, for example, which sets
    // the image's fill amount.
    engine::RegisterEnum<GameModeActorValueSliderDisplay::Mode>({{"Slider", 0}, {"ImageFill", 1}, {"CanvasGroup", 2}},
                                                                "Mode");
    RegisterType<GameModeActorValueSliderDisplay>();
    RegisterType<GameModeBlackboardValueText>();
    RegisterType<GameModeBlackboardIntText>();
    RegisterType<SetIntTextFromBlackboard>();
    RegisterType<ShowMarkerOnUIState>();
    RegisterType<UIRotationState>();
    // Applies the registration macro to each key in the panel key list, so a key added to that
    // list is registered without a change here. There is no semicolon because the expansion
    // supplies its own.
    KESTRUN_UI_PANEL_KEYS(KESTRUN_REGISTER_KEY)
    VariableClassTable::Register<engine::Ref<PanelGroupControlActor>>();
    VariableClassTable::Register<engine::Ref<engine::GraphOwner>>();
    RegisterType<CanvasGroupFadeState>();
    RegisterSceneWiring();
    // The function is given as a template argument and no panel object is passed, so the reset can
    // run when no panel exists.
    AddResetHookOnce<&ZidazizUIPanel::ResetGlobalEvents>();
}

} // namespace kestrun
