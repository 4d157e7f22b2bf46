/*
 * Edits a shared list or set once, at the moment an actor enters. The two actor list states go
 * through ResolveList and change the vector behind the variable in place, while the other states
 * read a variable of their own. A missing list or set turns the edit into a no-op.
 */
#include "framework/effects/state_library/list_states.h"

#include <algorithm>

namespace kestrun {

std::vector<ActorValue>* ActorListState::ResolveList() {
    actorList_.Get(VariableBlackboard());
    const ListOf<ActorValue> list = actorList_.Value();
    return list ? list.get() : nullptr;
}

// The cast gives null when the actor is null or is not an engine component.
engine::Component* ActorListState::ActorComponent() const { return dynamic_cast<engine::Component*>(Actor()); }

void ActorListState::Describe(engine::TypeBuilder<ActorListState>& t) {
    t.Base<MonoStateComponent>().Field<&ActorListState::actorList_>("_actorList", engine::FieldAccess::Private);
}

void OnEnterAddActorToListState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    if (std::vector<ActorValue>* list = ResolveList()) list->emplace_back(ActorComponent());
    FinishIfNot();
}

void OnEnterRemoveActorFromListState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    if (std::vector<ActorValue>* list = ResolveList()) {
        engine::Component* actor = ActorComponent();
        // Compares by pointer and erases the first match only: removing A from A, B, A leaves B,
        // A.
        auto found = std::find_if(list->begin(), list->end(), [actor](const ActorValue& v) { return v.get() == actor; });
        if (found != list->end()) list->erase(found);
    }
    // Also reached without a list or a match, so an edit that changed nothing still finishes the
    // state.
    FinishIfNot();
}

void OnEnterAddRemoveFromSignalingList::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    list_.Get(VariableBlackboard());
    const auto list = list_.Value();
    if (!list) return;
    if (isRemove_) {
        list->Remove(MainRef(Main()));
    } else {
        list->Add(MainRef(Main()));
    }
}

void OnEnterAddRemoveFromSignalingList::Describe(engine::TypeBuilder<OnEnterAddRemoveFromSignalingList>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&OnEnterAddRemoveFromSignalingList::list_>("_list", FieldAccess::Private)
        .Field<&OnEnterAddRemoveFromSignalingList::isRemove_>("_isRemove", FieldAccess::Private);
}

void OnEnterAddColliderState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    colliderSet_ = colliderSetCVK_ ? colliderSetCVK_->Get(VariableBlackboard()) : nullptr;
    const ColliderSet set = colliderSet_ ? colliderSet_->Value() : nullptr;
    if (!set) return;
    // Empty collider slots are skipped so that no null reference lands in the set.
    for (const auto& collider : colliders_)
        if (collider.get() != nullptr) set->Insert(collider);
}

void OnEnterAddColliderState::Describe(engine::TypeBuilder<OnEnterAddColliderState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&OnEnterAddColliderState::colliderSetCVK_>("_colliderSetCVK", FieldAccess::Private)
        .Field<&OnEnterAddColliderState::colliders_>("_colliders", FieldAccess::Private);
}

} // namespace kestrun
