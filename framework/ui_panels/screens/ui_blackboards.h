#pragma once
// The code-configured blackboards of a UI canvas (its panels, its group
// controls, its main flow and two pool slots) and of one panel (its canvas
// group and main parent).

#include "engine/graph/graph_owner.h"
#include "engine/ui/canvas_group.h"
#include "framework/actors/core/groups/actor_group.h"
#include "framework/actors/core/lookups/actor_keys.h"
#include "framework/blackboards/code_built/custom_variable_blackboard.h"
#include "framework/variables/key_families/engine_keys_fwd.h"
#include "framework/variables/key_families/framework_keys_fwd.h"
#include "framework/ui_panels/groups/ui_panel_keys.h"

namespace kestrun {

class UICanvasBlackboard : public CustomVariableBlackboard {
public:
    engine::Ref<MainBehaviourGroupCVK> AllPanelsCVK;
    engine::Ref<MainBehaviourGroup> AllPanels;
    engine::Ref<ActorGroupCVK> PanelGroupControlsCVK;
    engine::Ref<ActorGroup> PanelGroupControls;
    engine::Ref<FlowScriptControllerCVK> MainFlowCVK;
    engine::Ref<engine::GraphOwner> MainFlow;
    engine::Ref<IScriptableObjectPoolCVK> ScriptableObjectPoolCVK;
    engine::Ref<ISceneObjectPoolKeeperCVK> SceneObjectPoolCVK;

    static void Describe(engine::TypeBuilder<UICanvasBlackboard>& t);

protected:
    VariableDictionary CreateBlackboard() override;
};

class UIPanelBlackboard : public CustomVariableBlackboard {
public:
    engine::Ref<CanvasGroupCVK> PanelCanvasGroupCVK;
    engine::Ref<engine::CanvasGroup> PanelCanvasGroup;
    engine::Ref<SceneObjectCVK> PanelMainParentCVK;
    engine::Ref<engine::SceneObject> PanelMainParent;

    static void Describe(engine::TypeBuilder<UIPanelBlackboard>& t);

protected:
    VariableDictionary CreateBlackboard() override;
};

} // namespace kestrun
