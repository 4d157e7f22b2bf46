/*
 * Builds a blackboard table from configured keys, links one group's mains into another and refills
 * groups on demand. The table and the linking meet in PanelGroupControlState: its slot keys can
 * name the variables created here, and its panel set follows the mains that are added to its
 * group. The linking state resolves both group fields first and reads them on enter, so the order
 * of those two calls matters.
 */
#include "framework/ui_panels/groups/panel_group_companions.h"

#include "framework/ui_panels/groups/blackboard_table.h"
#include "framework/ui_panels/groups/panel_key_group.h"

namespace kestrun {

namespace {

// Unlike the AddEmpty and AddHolding helpers, this one lets the field create the variable, so a
// start value configured in the field is the field's own matter. A field without a key adds
// nothing.
template <class TField>
void AddCreated(VariableDictionary& table, const TField& field) {
    if (field.Key) table.Insert(VariableKeyHandle(*field.Key), VariableSlot(field.CreateVariable()));
}

} // namespace

VariableDictionary UIPanelGroupControlBlackboard::CreateBlackboard() {
    VariableDictionary table;
    AddCreated(table, previousPanel_);
    // These slots start empty because they describe what is happening to panels at run time, and
    // nothing is happening yet.
    for (const engine::Ref<UIPanelKeyCVK>& key : {VisiblePanelCVK, HidingPanelCVK, WaitingNormalOpenPanelCVK,
                                                  WaitingImmediateOpenPanelCVK, AppearingPanelCVK})
        ui_table::AddEmpty(table, key.get());
    // The only slot given a value here: PanelGroupControlState reads it on enter to decide which
    // panel to open first.
    ui_table::AddHolding(table, InitialPanelCVK.get(), InitialPanel);
    AddCreated(table, panelGroup_);
    return table;
}

void UIPanelGroupControlBlackboard::Describe(engine::TypeBuilder<UIPanelGroupControlBlackboard>& t) {
    using B = UIPanelGroupControlBlackboard;
    t.Base<CustomVariableBlackboard>()
        .Field<&B::previousPanel_>("_previousPanel")
        .Field<&B::panelGroup_>("_panelGroup")
        .Field<&B::VisiblePanelCVK>("VisiblePanelCVK")
        .Field<&B::HidingPanelCVK>("HidingPanelCVK")
        .Field<&B::WaitingNormalOpenPanelCVK>("WaitingNormalOpenPanelCVK")
        .Field<&B::WaitingImmediateOpenPanelCVK>("WaitingImmediateOpenPanelCVK")
        .Field<&B::AppearingPanelCVK>("AppearingPanelCVK")
        .Field<&B::InitialPanelCVK>("InitialPanelCVK")
        .Field<&B::InitialPanel>("InitialPanel");
}

// Both fields have to be resolved here before OnActorEnter asks for their values.
void PanelGroupLinkingState::OnGetVariablesFromActor() {
    MonoStateComponent::OnGetVariablesFromActor();
    targetPanelGroup_.Get(VariableBlackboard());
    localPanelGroup_.Get(VariableBlackboard());
}

// Never finishes by itself; exit changes nothing.
void PanelGroupLinkingState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    MainBehaviourGroup* local = localPanelGroup_.Value().get();
    MainBehaviourGroup* target = targetPanelGroup_.Value().get();
    if (local == nullptr) return;
    // The loop runs over a copy, so a change to the local group's list while mains are initialised
    // or added cannot break the iteration.
    const std::vector<IMainBehaviour*> mains = local->Mains();
    for (IMainBehaviour* main : mains) {
        // Initialised before being added, so the target group receives a main that is ready. This
        // also happens when there is no target.
        main->InitializeIfNot();
        if (target != nullptr) target->AddMain(main);
    }
}

void PanelGroupLinkingState::Describe(engine::TypeBuilder<PanelGroupLinkingState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&PanelGroupLinkingState::targetPanelGroup_>("_targetPanelGroup", FieldAccess::Private)
        .Field<&PanelGroupLinkingState::localPanelGroup_>("_localPanelGroup", FieldAccess::Private);
}

// Empty references are skipped, so a gap in either list does no harm. The main groups are refilled
// before the key groups.
void PanelGroupRefresher::Refresh() {
    for (const engine::Ref<MainBehaviourGroup>& group : groups_)
        if (MainBehaviourGroup* g = group.get()) g->FillListByChildren();
    for (const engine::Ref<PanelKeyGroup>& keys : panelKeyGroups_)
        if (PanelKeyGroup* k = keys.get()) k->FillGroup();
}

void PanelGroupRefresher::Describe(engine::TypeBuilder<PanelGroupRefresher>& t) {
    using engine::FieldAccess;
    t.Base<engine::Component>()
        .Field<&PanelGroupRefresher::groups_>("_groups", FieldAccess::Private)
        .Field<&PanelGroupRefresher::panelKeyGroups_>("_panelKeyGroups", FieldAccess::Private);
}

} // namespace kestrun
