#pragma once
// States that put the entering actor or main into shared lists and sets:
// an actor list (in place, duplicates allowed, no change event), a
// signaling list of mains, and a set of colliders. Nothing is taken out at
// exit.
//
//   OnEnterAddActorToListState   _actorList "enemiesInRange"

#include <memory>
#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/physics/collider.h"
#include "framework/actors/core/lookups/actor_keys.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/fields/switch_fields/variable_field.h"
#include "framework/variables/collections/collection_key_classes.h"

namespace kestrun {

class ActorListState : public MonoStateComponent {
public:
    static void Describe(engine::TypeBuilder<ActorListState>& t);

protected:
    // The list held in the variable, null without one.
    std::vector<ActorValue>* ResolveList();
    engine::Component* ActorComponent() const;

    VariableField<ListActorCVK> actorList_;
};

class OnEnterAddActorToListState : public ActorListState {
public:
    static void Describe(engine::TypeBuilder<OnEnterAddActorToListState>& t) { t.Base<ActorListState>(); }

protected:
    void OnActorEnter() override;
};

class OnEnterRemoveActorFromListState : public ActorListState {
public:
    static void Describe(engine::TypeBuilder<OnEnterRemoveActorFromListState>& t) { t.Base<ActorListState>(); }

protected:
    void OnActorEnter() override;
};

class OnEnterAddRemoveFromSignalingList : public MonoStateComponent {
public:
    static void Describe(engine::TypeBuilder<OnEnterAddRemoveFromSignalingList>& t);

protected:
    void OnActorEnter() override;

private:
    VarField<SignalingListIMainBehaviourCVK> list_;
    bool isRemove_ = false;
};

class OnEnterAddColliderState : public MonoStateComponent {
public:
    static void Describe(engine::TypeBuilder<OnEnterAddColliderState>& t);

protected:
    void OnActorEnter() override;

private:
    engine::Ref<HashSetColliderCVK> colliderSetCVK_;
    std::shared_ptr<IVariable<ColliderSet>> colliderSet_;
    std::vector<engine::Ref<engine::Collider>> colliders_;
};

} // namespace kestrun
