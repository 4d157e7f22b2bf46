#include "framework/actors/core/spawning/object_push_checks.h"

#include "engine/core/types/boxed.h"
#include "engine/core/objects/component.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_registry.h"
#include "framework/variables/collections/collection_keys.h"

namespace kestrun {

namespace {

const engine::TypeInfo* TypeOfObject(const engine::Object* object) {
    return object == nullptr ? nullptr : engine::TypeRegistry::Find(typeid(*object));
}

// A scene object given where a component type is wanted becomes its
// component of that type, when it has one.
void ConvertToComponent(engine::Ref<engine::Object>& item, const engine::TypeInfo& wanted) {
    auto* sceneObject = dynamic_cast<engine::SceneObject*>(item.get());
    if (sceneObject == nullptr || !wanted.isComponent) return;
    for (engine::Component* component : sceneObject->GetComponents<engine::Component>()) {
        const engine::TypeInfo* type = TypeOfObject(component);
        if (type != nullptr && wanted.IsAssignableFrom(*type)) {
            item = component;
            return;
        }
    }
}

// An instance of wanted; a scene object for a type that is neither its own
// nor a component type is accepted as it is.
bool Fits(const engine::Object* item, const engine::TypeInfo& wanted) {
    const engine::TypeInfo* type = TypeOfObject(item);
    if (type == nullptr) return false;
    if (wanted.IsAssignableFrom(*type)) return true;
    return dynamic_cast<const engine::SceneObject*>(item) != nullptr && !wanted.isComponent;
}

std::string KeyMessage(const CustomVariableKey<>* key, bool isListKey, bool isListPush) {
    if (key == nullptr) return "Key field cannot be null!";
    if (isListPush && !isListKey) return "Key field must be IListCustomVariableKey!";
    if (!isListPush && isListKey) return "Key field must NOT be IListCustomVariableKey!";
    return {};
}

std::string ValueMessage(const CustomVariableKey<>& key, bool isListKey, engine::Ref<engine::Object>& value) {
    if (isListKey) return "Key field must be a singular CVK";
    const engine::TypeInfo* valueType = key.ValueType();
    if (valueType == nullptr) return {};
    const engine::TypeInfo& wanted = valueType->Declared();
    ConvertToComponent(value, wanted);
    return Fits(value.get(), wanted) ? std::string() : "Must be a type of " + wanted.name;
}

std::string ListMessage(const IListCustomVariableKey<>* listKey, std::vector<engine::Ref<engine::Object>>& list) {
    if (listKey == nullptr) return "Key field must be a IListCustomVariableKey";
    const engine::TypeInfo& wanted = listKey->ElementType().Declared();
    for (engine::Ref<engine::Object>& item : list) {
        if (item.get() == nullptr) return "List element cannot be null!";
        ConvertToComponent(item, wanted);
        if (!Fits(item.get(), wanted)) return "List element has to be type of " + wanted.name;
    }
    return {};
}

} // namespace

ObjectPushCheck CheckObjectPush(const CustomVariableKey<>* key, bool isListPush, engine::Ref<engine::Object>& value,
                                std::vector<engine::Ref<engine::Object>>& list) {
    const auto* listKey = dynamic_cast<const IListCustomVariableKey<>*>(key);
    ObjectPushCheck check;
    check.key = KeyMessage(key, listKey != nullptr, isListPush);
    if (key == nullptr) return check;
    if (isListPush)
        check.list = ListMessage(listKey, list);
    else
        check.value = ValueMessage(*key, listKey != nullptr, value);
    return check;
}

} // namespace kestrun
