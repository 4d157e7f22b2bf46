#pragma once
// Runs the sub-mains of a list one after another for the actor that enters
// it, driven by an index variable: when the running one stops by itself
// and continuing is allowed the index advances, and every change of the
// index (by this state or any other) starts the element it names. Past the
// end of the list the index goes back to 0, or the state finishes.
//
//   IterationMainBehaviourExecutionState  _executedTemplates "moves", _currentIndex "moveIndex",
//                                         _canContinueIteration "combo", _runningFlag "isAttacking"
//   move 0 stops by itself, combo true -> index 1 -> move 1 starts
//   move 2 stops                       -> onBeforeIndexReset, index 0 -> move 0 starts
//
// The base of the ability cycle: OnAfterCurrentChanged runs on every new
// current, after it is initialised and before it begins.

#include "engine/core/types/type_builder.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/effects/abilities/running_sub_main.h"
#include "framework/effects/abilities/sub_behaviour_links.h"
#include "framework/effects/state_library/value_watch.h"
#include "framework/fields/relations/relation_key.h"
#include "framework/fields/switch_fields/variable_field.h"
#include "framework/foundation/events/multicast_action.h"
#include "framework/variables/collections/collection_key_classes.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

class IterationMainBehaviourExecutionState : public MonoStateComponent {
public:
    using ListField = VariableField<IListSceneObjectCVK, ListOf<SceneObjectRef>, ListOf<SceneObjectRef>>;

    IMainBehaviour* Current() const { return running_.main(); }

    static void Describe(engine::TypeBuilder<IterationMainBehaviourExecutionState>& t);

    MulticastAction<IterationMainBehaviourExecutionState*> onBeginNewIndex;
    MulticastAction<IterationMainBehaviourExecutionState*> onBeforeIndexReset;

protected:
    void OnGetVariablesFromActor() override;
    void OnActorEnter() override;
    void OnActorExit() override;
    void OnRecursiveDataUpdate(IMainBehaviour* main) override;

    virtual void ExecuteCurrentIndex();
    virtual void OnCurrentIndexChanged(int index);
    virtual void OnAfterCurrentChanged() {}
    virtual void OnOtherStop(IMainBehaviour* main);

    VariableField<boolCVK, bool>& CanContinueIteration() { return canContinueIteration_; }

private:
    SubBehaviourLinks Links() const { return {relationThisToOther_.get(), relationOtherToThis_.get()}; }
    IMainBehaviour::MainAction OnStop() { return {this, &IterationMainBehaviourExecutionState::OnOtherStop}; }
    void StartCurrentIndex();

    ListField executedTemplates_;
    VariableField<intCVK, int> currentIndex_;
    VariableField<boolCVK, bool> canContinueIteration_;
    VariableField<boolCVK, bool> runningFlag_;
    bool finishWhenResetIndex_ = false;
    engine::Ref<RelationKey> relationOtherToThis_;
    engine::Ref<RelationKey> relationThisToOther_;
    RunningSubMain running_;
    ValueWatch<int> indexWatch_;
    // Elements that stop as they begin restart the iteration inside the
    // index notification; past this depth the chain is cut.
    int startDepth_ = 0;
};

} // namespace kestrun
