#pragma once
// Layer runners: every element of an observable list of scene objects runs
// at once on behalf of the actor that entered the runner, and the runner
// follows the list while entered (an added object starts, a removed one
// stops, a replaced one stops and its replacement starts). Templates run as
// pooled instances from the owner's pool.
//
//   LayerMainBehaviourExecutionState    every object as a sub-main (linked by relation keys)
//   LayerPluggableStateExecutionState   every object as a state entered with the owner's main
//   LayerMainOrStateExecutionState      each by the PluggableOptions on the listed object
//
//   weapons.Add(bowTemplate)   -> an instance of the bow begins
//   weapons.Remove(bowTemplate)-> stopped when its options say stop-if-removed
//
// A sub-behaviour that stops or finishes by itself with remove-from-list set
// takes its listed object out of the list, so the ordinary remove step stops
// it. The runners stop listening to a sub-behaviour before they stop it.

#include <memory>
#include <vector>

#include "engine/core/objects/interface_ref.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_builder.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/effects/abilities/sub_behaviour_links.h"
#include "framework/fields/relations/relation_key.h"
#include "framework/fields/switch_fields/variable_field.h"
#include "framework/variables/collections/collection_key_classes.h"

namespace kestrun {

class PluggableOptions;

class LayerExecutionState : public MonoStateComponent {
public:
    using List = SignalingList<SceneObjectRef, SceneObjectRef>;

    // The running object of a listed object, or null.
    engine::SceneObject* RunningObjectOf(engine::SceneObject* listed) const;
    size_t ExecutedCount() const { return executed_.size(); }

    static void Describe(engine::TypeBuilder<LayerExecutionState>& t);

protected:
    enum class Kind { Main, State, ByOptions };

    void SetKind(Kind kind) { kind_ = kind; }
    virtual MonoStateComponent* BeforeBeginOperation() const { return nullptr; }
    virtual SubBehaviourLinks Links() const { return {}; }
    void InitializeBeforeBegin(IScriptableObjectPool* pool);

    void OnGetVariablesFromActor() override;
    void OnActorEnter() override;
    void OnActorExit() override;
    void OnRecursiveDataUpdate(IMainBehaviour* main) override;

private:
    void BeginListed(engine::SceneObject* listed);
    void StopListed(engine::SceneObject* listed);
    void BeginSubMain(engine::SceneObject* listed);
    void BeginState(engine::SceneObject* listed);
    void StopSubMain(engine::SceneObject* listed, engine::SceneObject* running, PluggableOptions* options);
    void StopState(engine::SceneObject* listed, engine::SceneObject* running, PluggableOptions* options);
    PluggableOptions* OptionsOf(engine::SceneObject* object);
    void Forget(engine::SceneObject* listed);
    // The listed object a running object stands for (a template for its
    // pooled instance), else the object itself.
    engine::SceneObject* ListedFor(engine::SceneObject* running) const;
    void RemoveFromListBySelf(engine::SceneObject* running);
    void OnSubMainStop(IMainBehaviour* main);
    void OnStateFinished(IActorState* state);
    void OnListAdd(List* list, SceneObjectRef item);
    void OnListRemove(List* list, SceneObjectRef item);
    void OnListSetIndex(List* list, int index, SceneObjectRef old, SceneObjectRef item);
    void OnListChange(List* list);
    void Follow(const std::shared_ptr<List>& list);
    void Unfollow();

    Kind kind_ = Kind::Main;
    VariableField<SignalingListSceneObjectCVK> layerList_;
    engine::OrderedMap<engine::SceneObject*, SceneObjectRef> executed_;
    engine::OrderedMap<engine::SceneObject*, engine::InterfaceRef<IActorState>> executedStates_;
    engine::OrderedMap<engine::SceneObject*, engine::InterfaceRef<IMainBehaviour>> executedMains_;
    // The list whose events are followed, so the same one is left.
    std::weak_ptr<List> followed_;
};

class LayerMainBehaviourExecutionState : public LayerExecutionState, public IInitializedSubState {
public:
    LayerMainBehaviourExecutionState() { SetKind(Kind::Main); }

    bool IsInitialized() const override { return isInitialized_; }
    void Initialize(IScriptableObjectPool* pool) override;
    void Configure(MonoStateComponent* beforeBegin, RelationKey* thisToOther, RelationKey* otherToThis) {
        beforeBeginOperation_ = beforeBegin;
        relationThisToOther_ = thisToOther;
        relationOtherToThis_ = otherToThis;
    }

    static void Describe(engine::TypeBuilder<LayerMainBehaviourExecutionState>& t);

protected:
    MonoStateComponent* BeforeBeginOperation() const override { return beforeBeginOperation_.get(); }
    SubBehaviourLinks Links() const override { return {relationThisToOther_.get(), relationOtherToThis_.get()}; }

private:
    engine::Ref<MonoStateComponent> beforeBeginOperation_;
    engine::Ref<RelationKey> relationOtherToThis_;
    engine::Ref<RelationKey> relationThisToOther_;
    bool isInitialized_ = false;
};

class LayerPluggableStateExecutionState : public LayerExecutionState {
public:
    LayerPluggableStateExecutionState() { SetKind(Kind::State); }

    static void Describe(engine::TypeBuilder<LayerPluggableStateExecutionState>& t) { t.Base<LayerExecutionState>(); }
};

class LayerMainOrStateExecutionState : public LayerExecutionState, public IInitializedSubState {
public:
    LayerMainOrStateExecutionState() { SetKind(Kind::ByOptions); }

    bool IsInitialized() const override { return isInitialized_; }
    void Initialize(IScriptableObjectPool* pool) override;
    void Configure(MonoStateComponent* beforeBegin, RelationKey* thisToOther, RelationKey* otherToThis) {
        beforeBeginOperation_ = beforeBegin;
        relationThisToOther_ = thisToOther;
        relationOtherToThis_ = otherToThis;
    }

    static void Describe(engine::TypeBuilder<LayerMainOrStateExecutionState>& t);

protected:
    MonoStateComponent* BeforeBeginOperation() const override { return beforeBeginOperation_.get(); }
    SubBehaviourLinks Links() const override { return {relationThisToOther_.get(), relationOtherToThis_.get()}; }

private:
    engine::Ref<MonoStateComponent> beforeBeginOperation_;
    engine::Ref<RelationKey> relationOtherToThis_;
    engine::Ref<RelationKey> relationThisToOther_;
    bool isInitialized_ = false;
};

} // namespace kestrun
