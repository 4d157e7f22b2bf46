/*
 * Writes whole collections into a blackboard: a collider set built from an authored list, and a
 * scene-object signaling list offered both as itself and as a plain list view. A change
 * subscription keeps the view in step with the signaling list after the blackboard has been
 * written. Refresh replaces the view's contents in place, so a holder of the same view object sees
 * the new items.
 */
#include "framework/blackboards/typed_overriders/collection_overriders.h"

#include "engine/core/containers/ordered_set.h"
#include "framework/foundation/events/action.h"

namespace kestrun {

// --- HashSetColliderVBO

void HashSetColliderVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    const HashSetColliderCVK* key = key_.get();
    if (key == nullptr) return;
    // A fresh set each time, so no two blackboards share one by accident.
    auto colliders = std::make_shared<engine::OrderedSet<engine::Ref<engine::Collider>>>();
    // The authored list may repeat a collider, but a set keeps one of each: A, B, A gives two
    // items.
    for (const engine::Ref<engine::Collider>& collider : value_) colliders->Insert(collider);
    std::shared_ptr<CustomVariable<ColliderSet>> variable = key->CreateVariable(colliders);
    if (variable) blackboard.SetValueOrCreateNewAndSet(*key, variable);
}

void HashSetColliderVBO::Describe(engine::TypeBuilder<HashSetColliderVBO>& t) {
    t.Base<VariableBlackboardOverrider>()
        .Field<&HashSetColliderVBO::runtimeSetValue_>("_runtimeSetValue", engine::FieldAccess::Private)
        .Field<&HashSetColliderVBO::key_>("_key", engine::FieldAccess::Private)
        .Field<&HashSetColliderVBO::value_>("_value", engine::FieldAccess::Private);
}

// --- SceneObjectSignalingListVBO

const std::shared_ptr<SceneObjectSignalingListVBO::SceneObjectSignalingList>&
SceneObjectSignalingListVBO::GetSignalingList() {
    // Created on first use, so an unset list still gives the blackboard something to hold. Later
    // calls return the same object, which ListView relies on to recognise a list it already
    // follows.
    if (!signalingList_) signalingList_ = std::make_shared<SceneObjectSignalingList>();
    return signalingList_;
}

const ListOf<SceneObjectRef>& SceneObjectSignalingListVBO::ListView() {
    SceneObjectSignalingList* list = GetSignalingList().get();
    // Compared by address: repeated calls with one list add no second subscription, while a
    // replaced list gets its own.
    if (followed_ != list) {
        // The subscription is bound to this component, so a list that
        // outlives the overrider never calls into it.
        list->onChange.Subscribe(Action<SceneObjectSignalingList*>(this, &SceneObjectSignalingListVBO::Refresh));
        followed_ = list;
    }
    // The subscription reports later changes only, so the items already in the list are copied
    // here.
    Refresh(list);
    return listView_;
}

void SceneObjectSignalingListVBO::Refresh(SceneObjectSignalingList* list) {
    // A list that has since been replaced may still call in; its items must not overwrite the view
    // of the current one.
    if (list != signalingList_.get()) return;
    listView_->assign(list->begin(), list->end());
}

void SceneObjectSignalingListVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    const std::shared_ptr<SceneObjectSignalingList>& signalingList = GetSignalingList();
    // Comes before ListView copies the items, so the view is taken from an initialized list.
    signalingList->InitializeIfNot();
    const IListSceneObjectCVK* listKey = listCVK_.get();
    const SignalingListSceneObjectCVK* signalingKey = signalingListCVK_.get();
    std::shared_ptr<IVariable<>> listVariable;
    std::shared_ptr<IVariable<>> signalingVariable;
    // Both variables are made before either is written; an unset key or a failed creation drops
    // only its own variable.
    if (listKey != nullptr) listVariable = listKey->CreateVariable(ListView());
    // Hands over the shared pointer itself rather than a copy of the items, unlike the collider
    // set above.
    if (signalingKey != nullptr) signalingVariable = signalingKey->CreateVariable(signalingList);
    if (listVariable) blackboard.SetValueOrCreateNewAndSet(*listKey, listVariable);
    if (signalingVariable) blackboard.SetValueOrCreateNewAndSet(*signalingKey, signalingVariable);
}

// The view is described as a runtime field because ListView refills it from the signaling list
// whenever it is asked for.
void SceneObjectSignalingListVBO::Describe(engine::TypeBuilder<SceneObjectSignalingListVBO>& t) {
    t.Base<VariableBlackboardOverrider>()
        .Field<&SceneObjectSignalingListVBO::signalingList_>("_signalingList", engine::FieldAccess::Private)
        .Field<&SceneObjectSignalingListVBO::listCVK_>("_listCVK", engine::FieldAccess::Private)
        .Field<&SceneObjectSignalingListVBO::signalingListCVK_>("_signalingListCVK", engine::FieldAccess::Private)
        .RuntimeField<&SceneObjectSignalingListVBO::listView_>("_listView");
}

} // namespace kestrun
