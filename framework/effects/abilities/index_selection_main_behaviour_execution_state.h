#pragma once
// Runs the sub-main at the current index of a list for the actor that
// enters it, and finishes when that sub-main stops. With automatic
// transitions the sub-main's own allow-transition flag (or the owner's
// force trigger) ends it early while the owner may continue: the index
// advances (with wrap) when asked, the sub-main is stopped and the state
// finishes; the next entry runs the new index.
//
//   IndexSelectionMainBehaviourExecutionState  _executedTemplates "stances", _currentIndex "stance",
//       _canContinueIfTransition "mayChange", _allowTransitionToAbilityCVK "canLeave",
//       _incrementCurrentIndexOnTransition true
//   the stance sets canLeave while mayChange is true -> onTransition, stance + 1, stopped, finished
//
// The transition watches belong to the running sub-main and end with it.

#include <memory>

#include "engine/core/types/type_builder.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/effects/abilities/running_sub_main.h"
#include "framework/effects/abilities/sub_behaviour_links.h"
#include "framework/effects/state_library/value_watch.h"
#include "framework/fields/relations/relation_key.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/fields/switch_fields/variable_field.h"
#include "framework/foundation/events/multicast_action.h"
#include "framework/variables/collections/collection_key_classes.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

class IndexSelectionMainBehaviourExecutionState : public MonoStateComponent {
public:
    using ListField = VariableField<IListSceneObjectCVK, ListOf<SceneObjectRef>, ListOf<SceneObjectRef>>;

    IMainBehaviour* Current() const { return running_.main(); }

    static void Describe(engine::TypeBuilder<IndexSelectionMainBehaviourExecutionState>& t);

    MulticastAction<> onTransition;

protected:
    void OnGetVariablesFromActor() override;
    void OnActorEnter() override;
    void OnActorExit() override;
    void OnRecursiveDataUpdate(IMainBehaviour* main) override;

    virtual void ExecuteCurrentIndex();
    virtual void OnCurrentStateStop(IMainBehaviour* main);

private:
    SubBehaviourLinks Links() const { return {relationThisToOther_.get(), relationOtherToThis_.get()}; }
    IMainBehaviour::MainAction OnStop() { return {this, &IndexSelectionMainBehaviourExecutionState::OnCurrentStateStop}; }
    void TryTransition(bool);
    void OnContinueChanged(bool);
    bool TransitionAsked() const;
    void Transition();
    void ReleaseTransitionWatches();

    ListField executedTemplates_;
    VariableField<intCVK, int> currentIndex_;
    VariableField<boolCVK, bool> canContinueIfTransition_;
    VarField<boolCVK, bool> forceAllowedTrigger_;
    engine::Ref<RelationKey> relationOtherToThis_;
    engine::Ref<RelationKey> relationThisToOther_;
    RunningSubMain running_;
    engine::Ref<boolCVK> allowTransitionToAbilityCVK_;
    std::shared_ptr<IVariable<bool>> allowTransitionToAbility_;
    bool registeredToTransition_ = false;
    bool registeredForContinue_ = false;
    bool enableAutoTransitions_ = true;
    bool incrementCurrentIndexOnTransition_ = false;
    std::shared_ptr<IVariable<bool>> forceTrigger_;
    ValueWatch<bool> forceWatch_;
    ValueWatch<bool> allowWatch_;
    ValueWatch<bool> continueWatch_;
};

} // namespace kestrun
