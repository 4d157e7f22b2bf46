// The members of the variable node families, made here once: per value
// type a constructor each and the value tables behind them, and their
// registration under the family's name and the value type's name.

#include "framework/graph_nodes/variables/node_families.h"

#include "engine/core/layer_mask.h"
#include "engine/graph/node_class_registry.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "engine/physics/raycast_hit.h"
#include "framework/actors/actor_keys.h"
#include "framework/graph_nodes/base/node_value_tables.h"
#include "framework/graph_nodes/variables/custom_variable_nodes.h"
#include "framework/graph_nodes/variables/variable_change_listener.h"
#include "framework/graph_nodes/variables/variable_value_nodes.h"
#include "framework/variables/collection_key_classes.h"
#include "framework/variables/engine_keys.h"
#include "framework/variables/scalar_keys.h"

namespace kestrun {

// The node value types with a typed member; Object is the member of every
// reference type. (The value types the engine does not have, and enums,
// which graphs hold as Int32, have none.)
#define KESTRUN_NODE_VALUE_TYPES(X)                                                                         \
    X(bool) X(int) X(float) X(engine::Vector2) X(engine::Vector3) X(engine::Vector4) X(engine::Quaternion)  \
        X(engine::Color) X(engine::Rect) X(engine::RaycastHit) X(engine::LayerMask) X(engine::GraphObject)

#define KESTRUN_VARIABLE_FAMILIES(X) \
    X(GetIVariableValue) X(SetIVariableValue) X(SetIVariableValueExact) X(GetVariableFromActor) X(CastVariable) X(OnIVariableChanged)

#define KESTRUN_FAMILY_CONSTRUCTOR(Family) \
    template <class T>                     \
    Family<T>::Family() : Family##Core(NodeValueFormOf<T>()) {}
KESTRUN_VARIABLE_FAMILIES(KESTRUN_FAMILY_CONSTRUCTOR)
#undef KESTRUN_FAMILY_CONSTRUCTOR

template <class TKey>
GetCustomVariable<TKey>::GetCustomVariable() : GetCustomVariableCore(CustomKeyFormOf<TKey>()) {}
template <class TKey>
SetCustomVariable<TKey>::SetCustomVariable() : SetCustomVariableCore(CustomKeyFormOf<TKey>()) {}

namespace {

template <class T>
const char* ArgumentOf() {
    if constexpr (std::is_same_v<T, engine::GraphObject>) return "Object";
    else return engine::TypeOf<T>().name.c_str();
}

template <class T>
void RegisterMembersOf() {
#define KESTRUN_REGISTER_MEMBER(Family) engine::NodeClassRegistry::Register<Family<T>>(#Family, ArgumentOf<T>());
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

#define KESTRUN_REGISTER_CUSTOM(Getter, Setter, Key)                         \
    engine::NodeClassRegistry::Register<GetCustomVariable<Key>>(#Getter); \
    engine::NodeClassRegistry::Register<SetCustomVariable<Key>>(#Setter);
    KESTRUN_CUSTOM_VARIABLE_NODES(KESTRUN_REGISTER_CUSTOM)
#undef KESTRUN_REGISTER_CUSTOM
#define KESTRUN_REGISTER_GETTER(Getter, Key) engine::NodeClassRegistry::Register<GetCustomVariable<Key>>(#Getter);
    KESTRUN_CUSTOM_GETTERS_ONLY(KESTRUN_REGISTER_GETTER)
#undef KESTRUN_REGISTER_GETTER

#define KESTRUN_ADD_OBJECT_ACCESS(Name, ...) AddObjectAccessOf<Name::ValueT>();
    KESTRUN_ENGINE_KEYS(KESTRUN_ADD_OBJECT_ACCESS)
    KESTRUN_ACTOR_KEYS(KESTRUN_ADD_OBJECT_ACCESS)
    KESTRUN_ADD_OBJECT_ACCESS(TransformCVK)
#undef KESTRUN_ADD_OBJECT_ACCESS
}

} // namespace kestrun
