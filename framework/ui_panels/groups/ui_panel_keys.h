#pragma once
// Key classes of the UI panel layer, one line each; registered in
// ui_panel_types.cpp.

#include "engine/graph/graph_owner.h"
#include "framework/ui_panels/groups/panel_group_control_actor.h"
#include "framework/variables/keys/key_class_macros.h"

namespace kestrun {

#define KESTRUN_UI_PANEL_KEYS(X)                                                           \
    X(PanelGroupControlActorCVK, PLAIN, engine::Ref<PanelGroupControlActor>)               \
    X(FlowScriptControllerCVK, PLAIN, engine::Ref<engine::GraphOwner>)

KESTRUN_UI_PANEL_KEYS(KESTRUN_DECLARE_KEY)

} // namespace kestrun
