/*
 * Builds the variable tables of a canvas and of a single panel from pairs of key and value fields.
 * The fields must be filled in before CreateBlackboard runs, since the table is made from what
 * they hold at that moment.
 */
#include "framework/ui_panels/screens/ui_blackboards.h"

#include "framework/ui_panels/groups/blackboard_table.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/framework_keys.h"

namespace kestrun {

using ui_table::AddEmpty;
using ui_table::AddHolding;

VariableDictionary UICanvasBlackboard::CreateBlackboard() {
    VariableDictionary table;
    // Each key goes with the value field of the same name; crossing two pairs would file a value
    // under the wrong key.
    AddHolding(table, AllPanelsCVK.get(), AllPanels);
    AddHolding(table, PanelGroupControlsCVK.get(), PanelGroupControls);
    AddHolding(table, MainFlowCVK.get(), MainFlow);
    // The two pool keys have no value field here, so their entries start empty, to be filled from
    // elsewhere.
    AddEmpty(table, ScriptableObjectPoolCVK.get());
    AddEmpty(table, SceneObjectPoolCVK.get());
    return table;
}

void UICanvasBlackboard::Describe(engine::TypeBuilder<UICanvasBlackboard>& t) {
    using B = UICanvasBlackboard;
    // Keys and values are both described, while the pools have only their keys.
    t.Base<CustomVariableBlackboard>()
        .Field<&B::AllPanelsCVK>("AllPanelsCVK")
        .Field<&B::AllPanels>("AllPanels")
        .Field<&B::PanelGroupControlsCVK>("PanelGroupControlsCVK")
        .Field<&B::PanelGroupControls>("PanelGroupControls")
        .Field<&B::MainFlowCVK>("MainFlowCVK")
        .Field<&B::MainFlow>("MainFlow")
        .Field<&B::ScriptableObjectPoolCVK>("ScriptableObjectPoolCVK")
        .Field<&B::SceneObjectPoolCVK>("SceneObjectPoolCVK");
}

VariableDictionary UIPanelBlackboard::CreateBlackboard() {
    VariableDictionary table;
    // Both panel entries hold a value; this table has no empty slots.
    AddHolding(table, PanelCanvasGroupCVK.get(), PanelCanvasGroup);
    AddHolding(table, PanelMainParentCVK.get(), PanelMainParent);
    return table;
}

void UIPanelBlackboard::Describe(engine::TypeBuilder<UIPanelBlackboard>& t) {
    using B = UIPanelBlackboard;
    t.Base<CustomVariableBlackboard>()
        .Field<&B::PanelCanvasGroupCVK>("PanelCanvasGroupCVK")
        .Field<&B::PanelCanvasGroup>("PanelCanvasGroup")
        .Field<&B::PanelMainParentCVK>("PanelMainParentCVK")
        .Field<&B::PanelMainParent>("PanelMainParent");
}

} // namespace kestrun
