/*
 * Ties panel groups together through data that is set up in content. The blackboard class holds
 * the keys from which CreateBlackboard makes its table, the linking state holds two group fields
 * that it reads on enter, and the refresher holds plain lists that it works through when Refresh
 * is called. The three do not call each other.
 */
#pragma once
// The small companions of panel groups:
//   UIPanelGroupControlBlackboard  the code-configured blackboard of a group control: its slot variables
//   PanelGroupLinkingState         adds the mains of a local group to a target group on enter
//   PanelGroupRefresher            refills groups and key groups from their children

#include <vector>

#include "framework/actors/core/groups/actor_group.h"
#include "framework/actors/core/lookups/actor_keys.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/blackboards/code_built/custom_variable_blackboard.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/fields/create_fields/variable_create_field.h"
#include "framework/variables/key_families/framework_keys.h"

namespace kestrun {

// A forward declaration is enough here because the class is only named inside references; the
// source file includes the full type to call FillGroup.
class PanelKeyGroup;

class UIPanelGroupControlBlackboard : public CustomVariableBlackboard {
public:
    using PanelKeyField = VariableCreateField<UIPanelKeyCVK, engine::Ref<UIPanelKey>>;
    using GroupField = VariableCreateField<MainBehaviourGroupCVK, engine::Ref<MainBehaviourGroup>>;

    // These two are create fields, holding the key together with the means to make its variable;
    // the plain key references below get an empty variable.
    PanelKeyField previousPanel_;
    GroupField panelGroup_;
    engine::Ref<UIPanelKeyCVK> VisiblePanelCVK;
    engine::Ref<UIPanelKeyCVK> HidingPanelCVK;
    engine::Ref<UIPanelKeyCVK> WaitingNormalOpenPanelCVK;
    engine::Ref<UIPanelKeyCVK> WaitingImmediateOpenPanelCVK;
    engine::Ref<UIPanelKeyCVK> AppearingPanelCVK;
    engine::Ref<UIPanelKeyCVK> InitialPanelCVK;
    // The value placed under InitialPanelCVK; without that key it is not used.
    engine::Ref<UIPanelKey> InitialPanel;

    static void Describe(engine::TypeBuilder<UIPanelGroupControlBlackboard>& t);

protected:
    // Returns a new table at each call, with entries only for the keys that are set.
    VariableDictionary CreateBlackboard() override;
};

// Copies membership in one direction only: the mains stay in the local group and are not taken out
// of the target on exit.
class PanelGroupLinkingState : public MonoStateComponent {
public:
    using GroupField = VarField<MainBehaviourGroupCVK, engine::Ref<MainBehaviourGroup>>;

    GroupField& targetPanelGroup() { return targetPanelGroup_; }
    GroupField& localPanelGroup() { return localPanelGroup_; }

    static void Describe(engine::TypeBuilder<PanelGroupLinkingState>& t);

protected:
    void OnGetVariablesFromActor() override;
    void OnActorEnter() override;

private:
    GroupField targetPanelGroup_;
    GroupField localPanelGroup_;
};

class PanelGroupRefresher : public engine::Component {
public:
    void Refresh();

    // Returned by reference, so callers edit the lists directly and the next Refresh uses them.
    std::vector<engine::Ref<MainBehaviourGroup>>& groups() { return groups_; }
    std::vector<engine::Ref<PanelKeyGroup>>& panelKeyGroups() { return panelKeyGroups_; }

    static void Describe(engine::TypeBuilder<PanelGroupRefresher>& t);

private:
    std::vector<engine::Ref<MainBehaviourGroup>> groups_;
    std::vector<engine::Ref<PanelKeyGroup>> panelKeyGroups_;
};

} // namespace kestrun
