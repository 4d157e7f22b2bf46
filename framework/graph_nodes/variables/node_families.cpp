// The members of the variable node families, registered here once: per
// value type its form (the value tables behind it) and one line per family
// naming the family's class with that form.

#include "framework/graph_nodes/variables/node_families.h"

#include "engine/core/scene/layer_mask.h"
#include "engine/graph/node_class_registry.h"
#include "engine/graph/port_conversion.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "engine/physics/raycast_hit.h"
#include "framework/actors/core/lookups/actor_keys.h"
#include "framework/graph_nodes/base/node_value_tables.h"
#include "framework/graph_nodes/variables/custom_variable_nodes.h"
#include "framework/graph_nodes/variables/variable_change_listener.h"
#include "framework/graph_nodes/variables/variable_value_nodes.h"
#include "framework/variables/collections/collection_key_classes.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

// The node value types with a typed member; Object is the member of every
// reference type. (The value types the engine does not have, and enums,
// which graphs hold as Int32, have none.)
#define KESTRUN_NODE_VALUE_TYPES(X)                                                                         \
    X(bool) X(int) X(float) X(engine::Vector2) X(engine::Vector3) X(engine::Vector4) X(engine::Quaternion)  \
        X(engine::Color) X(engine::Rect) X(engine::RaycastHit) X(engine::LayerMask) X(engine::GraphObject)

#define KESTRUN_VARIABLE_FAMILIES(X) \
    X(GetIVariableValue) X(SetIVariableValue) X(SetIVariableValueExact) X(GetVariableFromActor) X(CastVariable) X(OnIVariableChanged)

namespace {

// A member: the family's class made with a value type's form.
template <class Family>
std::shared_ptr<void> MakeMember(const void* form) {
    return std::make_shared<Family>(*static_cast<const NodeValueForm*>(form));
}

template <class Family>
void RegisterMember(const char* name, const char* typeArgument, const NodeValueForm& form) {
    engine::NodeClassRegistry::RegisterMember<Family>(name, typeArgument, &form, &MakeMember<Family>);
}

template <class T>
const char* ArgumentOf() {
    if constexpr (std::is_same_v<T, engine::GraphObject>) return "Object";
    else return engine::TypeOf<T>().name.c_str();
}

template <class T>
void RegisterMembersOf() {
#define KESTRUN_REGISTER_MEMBER(Family) RegisterMember<Family>(#Family, ArgumentOf<T>(), NodeValueFormOf<T>());
    KESTRUN_VARIABLE_FAMILIES(KESTRUN_REGISTER_MEMBER)
#undef KESTRUN_REGISTER_MEMBER
}

template <class T>
constexpr bool kIsReference = false;
template <class T>
constexpr bool kIsReference<engine::Ref<T>> = true;
template <class T>
constexpr bool kIsReference<std::shared_ptr<T>> = true;

// The object member reads and writes the reference types that keys hold.
template <class T>
void AddObjectAccessOf() {
    if constexpr (kIsReference<T>) detail::AddObjectAccess(engine::TypeOf<T>(), detail::kObjectAccess<T>);
}

// One key feeds both kinds of key input: the families take the typed key
// interface, the custom-variable nodes the key class; a key asset passes
// from either to the other (the interface only when it holds that class).
template <class Key>
void KeyFeedsBothKeyPorts() {
    using Typed = engine::InterfaceRef<IVariableKeyProvider<typename Key::ValueT>>;
    engine::RegisterPortConversion(engine::TypeOf<engine::Ref<Key>>(), engine::TypeOf<Typed>(),
                                   [](const void* source, void* target) {
                                       *static_cast<Typed*>(target) = Typed(static_cast<const engine::Ref<Key>*>(source)->get());
                                   });
    engine::RegisterPortConversion(engine::TypeOf<Typed>(), engine::TypeOf<engine::Ref<Key>>(),
                                   [](const void* source, void* target) {
                                       auto* key = dynamic_cast<Key*>(static_cast<const Typed*>(source)->get());
                                       *static_cast<engine::Ref<Key>*>(target) = engine::Ref<Key>(key);
                                   });
}

} // namespace

// The custom-variable node classes: getter, setter (or none), key class.
#define KESTRUN_CUSTOM_VARIABLE_NODES(X)                                  \
    X(GetBoolVariable, SetBoolVariable, boolCVK)                          \
    X(GetIntVariable, SetIntVariable, intCVK)                             \
    X(GetFloatVariable, SetFloatVariable, floatCVK)                       \
    X(GetStringVariable, SetStringVariable, stringCVK)                    \
    X(GetSceneObjectVariable, SetSceneObjectVariable, SceneObjectCVK)     \
    X(GetTransformVariable, SetTransformVariable, TransformCVK)           \
    X(GetListSceneObjectVariable, SetListSceneObjectVariable, IListSceneObjectCVK)
#define KESTRUN_CUSTOM_GETTERS_ONLY(X) X(GetActorVariable, ActorCVK) X(GetCameraVariable, CameraCVK)

void RegisterVariableNodeFamilies() {
#define KESTRUN_REGISTER_VALUE_TYPE(T) RegisterMembersOf<T>();
    KESTRUN_NODE_VALUE_TYPES(KESTRUN_REGISTER_VALUE_TYPE)
#undef KESTRUN_REGISTER_VALUE_TYPE

#define KESTRUN_REGISTER_CUSTOM(Getter, Setter, Key)                      \
    RegisterMember<GetCustomVariable>(#Getter, "", CustomKeyFormOf<Key>()); \
    RegisterMember<SetCustomVariable>(#Setter, "", CustomKeyFormOf<Key>()); \
    KeyFeedsBothKeyPorts<Key>();
    KESTRUN_CUSTOM_VARIABLE_NODES(KESTRUN_REGISTER_CUSTOM)
#undef KESTRUN_REGISTER_CUSTOM
#define KESTRUN_REGISTER_GETTER(Getter, Key) \
    RegisterMember<GetCustomVariable>(#Getter, "", CustomKeyFormOf<Key>()); \
    KeyFeedsBothKeyPorts<Key>();
    KESTRUN_CUSTOM_GETTERS_ONLY(KESTRUN_REGISTER_GETTER)
#undef KESTRUN_REGISTER_GETTER

#define KESTRUN_ADD_OBJECT_ACCESS(Name, ...) AddObjectAccessOf<Name::ValueT>();
    KESTRUN_ENGINE_KEYS(KESTRUN_ADD_OBJECT_ACCESS)
    KESTRUN_ACTOR_KEYS(KESTRUN_ADD_OBJECT_ACCESS)
    KESTRUN_ADD_OBJECT_ACCESS(TransformCVK)
#undef KESTRUN_ADD_OBJECT_ACCESS
}

} // namespace kestrun
