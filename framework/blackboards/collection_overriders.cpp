/*
 * Turns authored collections into blackboard variables when the overrides are applied. The
 * collider form builds its set anew from its list on each apply, while the scene object form keeps
 * one signaling list and can offer it under two keys, as a plain list view and as the signaling
 * list itself. Both let the key create the variable, then store it under that key, and leave out a
 * key that is not set. The view is kept in step with the signaling list through its onChange
 * event.
 */
#include "framework/blackboards/collection_overriders.h"

#include "engine/core/ordered_set.h"
#include "framework/foundation/events/action.h"

namespace kestrun {

// --- HashSetColliderVBO

void HashSetColliderVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    const HashSetColliderCVK* key = _key.get();
    if (key == nullptr) return;
    // A fresh set each time, so no two blackboards share one by accident.
    auto colliders = std::make_shared<engine::OrderedSet<engine::Ref<engine::Collider>>>();
    for (const engine::Ref<engine::Collider>& collider : _value) colliders->Insert(collider);
    std::shared_ptr<CustomVariable<ColliderSet>> variable = key->CreateVariable(colliders);
    // When the key creates no variable, nothing is stored and the blackboard keeps what it had.
    if (variable) blackboard.SetValueOrCreateNewAndSet(*key, variable);
}

void HashSetColliderVBO::Describe(engine::TypeBuilder<HashSetColliderVBO>& t) {
    t.Base<VariableBlackboardOverrider>()
        .Field<&HashSetColliderVBO::_runtimeSetValue>("_runtimeSetValue", engine::FieldAccess::Private)
        .Field<&HashSetColliderVBO::_key>("_key", engine::FieldAccess::Private)
        .Field<&HashSetColliderVBO::_value>("_value", engine::FieldAccess::Private);
}

// --- SceneObjectSignalingListVBO

const std::shared_ptr<SceneObjectSignalingListVBO::SceneObjectSignalingList>&
SceneObjectSignalingListVBO::GetSignalingList() {
    // Made on first use, so callers get a list even when none was stored in the field.
    if (!_signalingList) _signalingList = std::make_shared<SceneObjectSignalingList>();
    return _signalingList;
}

const ListOf<SceneObjectRef>& SceneObjectSignalingListVBO::ListView() {
    SceneObjectSignalingList* list = GetSignalingList().get();
    // _followed remembers which list already carries the subscription. Without it, each call of
    // ListView would subscribe Refresh once more to the same list.
    if (_followed != list) {
        // The subscription is bound to this component, so a list that
        // outlives the overrider never calls into it.
        list->onChange.Subscribe(Action<SceneObjectSignalingList*>(this, &SceneObjectSignalingListVBO::Refresh));
        _followed = list;
    }
    // The event reports only later changes, so what the list already holds has to be copied here.
    Refresh(list);
    return _listView;
}

void SceneObjectSignalingListVBO::Refresh(SceneObjectSignalingList* list) {
    // A list followed earlier keeps its subscription after _signalingList is replaced. If A was
    // followed and B is now in the field, a change in A ends here and B's view stays as it is.
    if (list != _signalingList.get()) return;
    // Refills the list that _listView already points to instead of pointing it at another one, so
    // whoever shares that list sees the new contents.
    _listView->assign(list->begin(), list->end());
}

void SceneObjectSignalingListVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    const std::shared_ptr<SceneObjectSignalingList>& signalingList = GetSignalingList();
    signalingList->InitializeIfNot();
    const IListSceneObjectCVK* listKey = _listCVK.get();
    const SignalingListSceneObjectCVK* signalingKey = _signalingListCVK.get();
    std::shared_ptr<IVariable<>> listVariable;
    std::shared_ptr<IVariable<>> signalingVariable;
    // The view is built, and the list followed, only when there is a list key. This comes after
    // InitializeIfNot, so the copy is taken from the initialised list.
    if (listKey != nullptr) listVariable = listKey->CreateVariable(ListView());
    if (signalingKey != nullptr) signalingVariable = signalingKey->CreateVariable(signalingList);
    if (listVariable) blackboard.SetValueOrCreateNewAndSet(*listKey, listVariable);
    if (signalingVariable) blackboard.SetValueOrCreateNewAndSet(*signalingKey, signalingVariable);
}

void SceneObjectSignalingListVBO::Describe(engine::TypeBuilder<SceneObjectSignalingListVBO>& t) {
    t.Base<VariableBlackboardOverrider>()
        .Field<&SceneObjectSignalingListVBO::_signalingList>("_signalingList", engine::FieldAccess::Private)
        .Field<&SceneObjectSignalingListVBO::_listCVK>("_listCVK", engine::FieldAccess::Private)
        .Field<&SceneObjectSignalingListVBO::_signalingListCVK>("_signalingListCVK", engine::FieldAccess::Private)
        .RuntimeField<&SceneObjectSignalingListVBO::_listView>("_listView");
}

} // namespace kestrun
