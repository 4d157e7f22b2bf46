#pragma once
// Runs the sub-main that a selected key maps to, for the actor that enters
// it: a new key while entered stops the current one (without finishing)
// and starts the one of the new key; the state finishes when the running
// sub-main stops by itself.
//
//   SelectionMainBehaviourExecutionState  _behaviourDictionary "weapons" {sword: .., bow: ..},
//                                         _currentSelection "weapon", _goPool "pool"
//   weapon := bow  -> the sword is stopped, the bow starts
//   the bow stops  -> running flag false, the state finishes

#include "engine/core/types/type_builder.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/effects/abilities/running_sub_main.h"
#include "framework/effects/abilities/sub_behaviour_links.h"
#include "framework/effects/state_library/value_watch.h"
#include "framework/fields/relations/relation_key.h"
#include "framework/fields/switch_fields/variable_field.h"
#include "framework/variables/collections/collection_key_classes.h"
#include "framework/variables/key_families/framework_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

class SelectionMainBehaviourExecutionState : public MonoStateComponent {
public:
    IMainBehaviour* Current() const { return running_.main(); }

    static void Describe(engine::TypeBuilder<SelectionMainBehaviourExecutionState>& t);

protected:
    void OnGetVariablesFromActor() override;
    void OnActorEnter() override;
    void OnActorExit() override;
    void OnRecursiveDataUpdate(IMainBehaviour* main) override;

    virtual void ExecuteCurrent();
    virtual void OnCurrentIndexChanged(GenericKeyRef value);
    virtual void OnAfterCurrentChanged() {}
    virtual void OnOtherStop(IMainBehaviour* main);

private:
    SubBehaviourLinks Links() const { return {relationThisToOther_.get(), relationOtherToThis_.get()}; }
    IMainBehaviour::MainAction OnStop() { return {this, &SelectionMainBehaviourExecutionState::OnOtherStop}; }
    engine::SceneObject* SelectedElement();

    VariableField<ISceneObjectPoolKeeperCVK> goPool_;
    VariableField<GenericKeySceneObjectDictionaryCVK> behaviourDictionary_;
    VariableField<GenericKeyCVK> currentSelection_;
    VariableField<boolCVK, bool> runningFlag_;
    engine::Ref<RelationKey> relationOtherToThis_;
    engine::Ref<RelationKey> relationThisToOther_;
    RunningSubMain running_;
    ValueWatch<GenericKeyRef> selectionWatch_;
};

} // namespace kestrun
