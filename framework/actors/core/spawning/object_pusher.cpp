#include "framework/actors/core/spawning/object_pusher.h"

#include <algorithm>
#include <memory>

#include "engine/core/types/boxed.h"
#include "engine/core/types/collection_ops.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/diagnostics/errors.h"
#include "engine/core/types/type_registry.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/variables/collections/list_variables.h"

namespace kestrun {

namespace {

std::string KeyText(const BlackboardKey* key) { return key == nullptr ? std::string("null") : key->name(); }

// The registered blackboard; a miss is logged with the key's name.
IVariableBlackboard* PushTarget(const BlackboardKey* key, const engine::Object* context) {
    IVariableBlackboard* blackboard = GlobalBlackboardKeeper::Get(key);
    if (blackboard == nullptr)
        engine::Debug::LogError("No global blackboard is registered under " + KeyText(key) + "; nothing pushed.",
                                context);
    return blackboard;
}

std::vector<engine::Boxed> BoxAll(const std::vector<engine::Ref<engine::Object>>& objects) {
    std::vector<engine::Boxed> boxed;
    boxed.reserve(objects.size());
    for (const auto& object : objects) boxed.push_back(engine::Boxed::FromObject(object.get()));
    return boxed;
}

// The list the variable holds, shared with it; a variable that holds none
// is given an empty one first.
engine::Boxed HeldList(IVariable<>& variable) {
    engine::Boxed held = variable.BoxedValue();
    if (!held.IsNull()) return held;
    variable.SetBoxedValue(engine::CollectionView::CreateEmpty(variable.ValueType().Declared()));
    return variable.BoxedValue();
}

// In place: the variable keeps its list object and raises nothing. List
// variables use their own operations; any other variable of a list type
// (one made by value type) is changed through its boxed list.
void AppendAll(IVariable<>& variable, const std::vector<engine::Boxed>& items) {
    auto* listVariable = dynamic_cast<IListVariable<>*>(&variable);
    if (listVariable != nullptr && !variable.BoxedValue().IsNull()) return listVariable->AddRangeBoxed(items);
    engine::Boxed held = HeldList(variable);
    engine::CollectionView list(held);
    for (const engine::Boxed& item : items) list.Append(item);
}

// Takes out the first equal element for each item.
void RemoveEach(IVariable<>& variable, const std::vector<engine::Boxed>& items) {
    if (auto* listVariable = dynamic_cast<IListVariable<>*>(&variable)) return listVariable->RemoveRangeBoxed(items);
    engine::Boxed held = variable.BoxedValue();
    if (held.IsNull()) return;
    engine::CollectionView list(held);
    std::vector<engine::Boxed> kept;
    for (size_t i = 0; i < list.Count(); ++i) kept.push_back(list.Get(i));
    for (const engine::Boxed& item : items) {
        auto found = std::find_if(kept.begin(), kept.end(),
                                  [&item](const engine::Boxed& element) { return element.object() == item.object(); });
        if (found != kept.end()) kept.erase(found);
    }
    list.Clear();
    for (const engine::Boxed& element : kept) list.Append(element);
}

// Writes a list's elements, or a single value, into the key's variable.
// Content whose values do not fit the variable is logged and left out.
void Write(IVariableBlackboard& blackboard, const CustomVariableKey<>& key, bool isList, engine::Object* value,
           const std::vector<engine::Ref<engine::Object>>& list, const engine::Object* context) {
    std::shared_ptr<IVariable<>> variable = blackboard.GetBoxed(key);
    if (variable == nullptr) return;
    try {
        if (isList)
            AppendAll(*variable, BoxAll(list));
        else
            variable->SetBoxedValue(engine::Boxed::FromObject(value));
    } catch (const engine::EngineError& error) {
        engine::Debug::LogError("Push into " + key.name() + " failed: " + error.what(), context);
    }
}

// Takes out what Write put in: the list's elements, or the value (to none).
void Unwrite(IVariableBlackboard& blackboard, const CustomVariableKey<>& key, bool isList,
             const std::vector<engine::Ref<engine::Object>>& list, const engine::Object* context) {
    std::shared_ptr<IVariable<>> variable = blackboard.GetBoxed(key);
    if (variable == nullptr) return;
    try {
        if (isList)
            RemoveEach(*variable, BoxAll(list));
        else
            variable->SetBoxedValue(engine::Boxed::Null(variable->ValueType()));
    } catch (const engine::EngineError& error) {
        engine::Debug::LogError("Removal from " + key.name() + " failed: " + error.what(), context);
    }
}

} // namespace

// --- ObjectPushInfo

void ObjectPushInfo::TryPush() {
    if (isPushed_) return;
    const CustomVariableKey<>* key = variableCVK_.get();
    IVariableBlackboard* blackboard = PushTarget(BlackboardKey.get(), key);
    if (blackboard == nullptr) return;
    if (key == nullptr) {
        engine::Debug::LogError("Key null! push entry of " + KeyText(BlackboardKey.get()));
        return;
    }
    if (!blackboard->HasKey(*key, true)) blackboard->CreateAdd(*key);
    Write(*blackboard, *key, IsListPush, ObjectValue.get(), ObjectList, key);
    isPushed_ = true;
}

void ObjectPushInfo::TryRemove() {
    if (!isPushed_) return;
    IVariableBlackboard* blackboard = GlobalBlackboardKeeper::Get(BlackboardKey.get());
    const CustomVariableKey<>* key = variableCVK_.get();
    if (blackboard == nullptr || key == nullptr || !blackboard->HasKey(*key, true)) return;
    Unwrite(*blackboard, *key, IsListPush, ObjectList, key);
    isPushed_ = false;
}

void ObjectPushInfo::Describe(engine::TypeBuilder<ObjectPushInfo>& t) {
    using I = ObjectPushInfo;
    t.ValueType()
        .Field<&I::IsUniqueBlackboardKey>("IsUniqueBlackboardKey")
        .Field<&I::BlackboardKey>("BlackboardKey")
        .Field<&I::IsListPush>("IsListPush")
        .Field<&I::variableCVK_>("_variableCVK", engine::FieldAccess::Private)
        .Field<&I::ObjectValue>("ObjectValue")
        .Field<&I::ObjectList>("ObjectList")
        .Field<&I::isPushed_>("_isPushed", engine::FieldAccess::Private);
}

// --- ObjectPusher

void ObjectPusher::ShareBlackboardKey(ObjectPushInfo& entry) const {
    if (!entry.IsUniqueBlackboardKey) entry.BlackboardKey = blackboardKey_;
}

void ObjectPusher::TryPush() {
    if (isPushed_) return;
    if (sendMultiple_) {
        for (ObjectPushInfo& entry : pushList_) {
            ShareBlackboardKey(entry);
            entry.TryPush();
        }
        isPushed_ = true;
        return;
    }
    const CustomVariableKey<>* key = variableCVK_.get();
    if (key == nullptr) {
        engine::Debug::LogError("Key null! " + name(), sceneObject());
        return;
    }
    IVariableBlackboard* blackboard = PushTarget(blackboardKey_.get(), this);
    if (blackboard == nullptr) return;
    if (!blackboard->HasKey(*key, true)) blackboard->SetValueOrCreateNewAndSet(*key, key->CreateBaseVariable());
    Write(*blackboard, *key, isListPush_, object_.get(), objectList_, this);
    isPushed_ = true;
}

void ObjectPusher::TryRemove() {
    if (!isPushed_ || !GlobalBlackboardKeeper::Contains(blackboardKey_.get())) return;
    if (sendMultiple_) {
        for (ObjectPushInfo& entry : pushList_) {
            ShareBlackboardKey(entry);
            entry.TryRemove();
        }
        isPushed_ = false;
        return;
    }
    IVariableBlackboard* blackboard = GlobalBlackboardKeeper::Get(blackboardKey_.get());
    const CustomVariableKey<>* key = variableCVK_.get();
    if (blackboard == nullptr || key == nullptr || !blackboard->HasKey(*key, true)) return;
    Unwrite(*blackboard, *key, isListPush_, objectList_, this);
    isPushed_ = false;
}

std::vector<ObjectPushCheck> ObjectPusher::CheckAuthoring() {
    if (!sendMultiple_) return {CheckObjectPush(variableCVK_.get(), isListPush_, object_, objectList_)};
    std::vector<ObjectPushCheck> checks;
    for (ObjectPushInfo& entry : pushList_) checks.push_back(entry.CheckAuthoring());
    return checks;
}

void ObjectPusher::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    TryRemove();
}

void ObjectPusher::Describe(engine::TypeBuilder<ObjectPusher>& t) {
    using P = ObjectPusher;
    using engine::FieldAccess;
    t.Base<engine::Component>()
        .Field<&P::sendMultiple_>("_sendMultiple", FieldAccess::Private)
        .Field<&P::blackboardKey_>("_blackboardKey", FieldAccess::Private)
        .Field<&P::pushList_>("_pushList", FieldAccess::Private)
        .Field<&P::isListPush_>("_isListPush", FieldAccess::Private)
        .Field<&P::variableCVK_>("_variableCVK", FieldAccess::Private)
        .Field<&P::object_>("_object", FieldAccess::Private)
        .Field<&P::objectList_>("_objectList", FieldAccess::Private)
        .Field<&P::isPushed_>("_isPushed", FieldAccess::Private);
}

// --- SceneObjectPusher

void SceneObjectPusher::TryPush() {
    if (isPushed_) return;
    IVariableBlackboard* blackboard = PushTarget(blackboardKey_.get(), this);
    const IListSceneObjectCVK* key = sceneObjectListCVK_.get();
    if (blackboard == nullptr) return;
    if (key == nullptr) {
        engine::Debug::LogError("Key null! " + name(), sceneObject());
        return;
    }
    if (!blackboard->HasKey(*key, true)) {
        blackboard->CreateAdd(*key);
        if (auto created = blackboard->Get(*key, false)) created->SetValue(std::make_shared<std::vector<SceneObjectRef>>());
    }
    auto variable = blackboard->Get(*key, false);
    if (variable == nullptr) return;
    // In place: the variable keeps its list object and raises nothing.
    ListOf<SceneObjectRef> list = variable->Value();
    if (list == nullptr) {
        list = std::make_shared<std::vector<SceneObjectRef>>();
        variable->SetValue(list);
    }
    list->push_back(sceneObject_);
    isPushed_ = true;
}

void SceneObjectPusher::TryRemove() {
    if (!isPushed_) return;
    IVariableBlackboard* blackboard = GlobalBlackboardKeeper::Get(blackboardKey_.get());
    const IListSceneObjectCVK* key = sceneObjectListCVK_.get();
    if (blackboard == nullptr || key == nullptr || !blackboard->HasKey(*key, true)) return;
    auto variable = blackboard->Get(*key, false);
    if (ListOf<SceneObjectRef> list = variable == nullptr ? nullptr : variable->Value()) {
        auto found = std::find(list->begin(), list->end(), sceneObject_);
        if (found != list->end()) list->erase(found);
    }
    isPushed_ = false;
}

void SceneObjectPusher::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    TryRemove();
}

void SceneObjectPusher::Describe(engine::TypeBuilder<SceneObjectPusher>& t) {
    using P = SceneObjectPusher;
    using engine::FieldAccess;
    t.Base<engine::Component>()
        .Field<&P::blackboardKey_>("_blackboardKey", FieldAccess::Private)
        .Field<&P::sceneObject_>("_sceneObject", FieldAccess::Private)
        .Field<&P::sceneObjectListCVK_>("_sceneObjectListCVK", FieldAccess::Private)
        .Field<&P::isPushed_>("_isPushed", FieldAccess::Private);
}

void RegisterObjectPusherTypes() {
    engine::RegisterType<ObjectPushInfo>();
    engine::RegisterType<ObjectPusher>();
    engine::RegisterType<SceneObjectPusher>();
}

} // namespace kestrun
