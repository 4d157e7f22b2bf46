#pragma once
// Key classes of lists, sets and dictionaries whose element types exist at
// this layer. HashSetColliderCVK and ListButtonCVK hold their collection as
// a plain class value and so go through the variable factory like any other
// class.

#include <memory>

#include "engine/core/containers/ordered_set.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "framework/foundation/services/generic_key.h"
#include "framework/variables/collections/collection_keys.h"
#include "framework/variables/keys/key_class_macros.h"

namespace kestrun {

using ColliderSet = std::shared_ptr<engine::OrderedSet<engine::Ref<engine::Collider>>>;
using GenericKeyRef = engine::Ref<GenericKey>;
using ButtonList = ListOf<engine::Ref<engine::Button>>;
using SignalingSceneObjectListKey = SignalingListCustomVariableKey<SceneObjectRef, SceneObjectRef>;
using SignalingGenericKeyListKey = SignalingListCustomVariableKey<GenericKeyRef, GenericKeyRef>;
using GenericKeySceneObjectDictionaryKey =
    DictionaryCustomVariableKey<GenericKeyRef, SceneObjectRef, GenericKeyRef, SceneObjectRef>;

// Made in collection_key_classes.cpp (the component lists, and the
// registration, RegisterCollectionKeys) and object_collection_key_classes.cpp
// (the object lists, signalling lists and dictionaries): vtables, the
// typed templates of each value type and the descriptions of the held
// types. Two files, so that neither compiles for long; a new line goes into
// the lists of its area.
#define KESTRUN_COLLECTION_KEYS(X) KESTRUN_COMPONENT_COLLECTION_KEYS(X) KESTRUN_OBJECT_COLLECTION_KEYS(X)
#define KESTRUN_COMPONENT_COLLECTION_KEYS(X)                                                     \
    X(HashSetColliderCVK, FIELD, CustomVariableKey<ColliderSet>)                                 \
    X(ListButtonCVK, PLAIN, CustomVariableKey<ButtonList>)                                       \
    X(ListColliderCVK, FIELD, ListCustomVariableKey<engine::Ref<engine::Collider>>)              \
    X(ListRendererCVK, PLAIN, ListCustomVariableKey<engine::Ref<engine::Renderer>>)              \
    X(ListRigidbodyCVK, PLAIN, ListCustomVariableKey<engine::Ref<engine::Rigidbody>>)            \
    X(ListSkinnedMeshRendererCVK, PLAIN, ListCustomVariableKey<engine::Ref<engine::SkinnedMeshRenderer>>) \
    X(ListTransformCVK, PLAIN, ListCustomVariableKey<engine::Ref<engine::Transform>>)            \
    X(ListVector3CVK, PLAIN, ListCustomVariableKey<engine::Vector3>)
#define KESTRUN_OBJECT_COLLECTION_KEYS(X)                                                        \
    X(ListSceneObjectCVK, PLAIN, ObjectListCustomVariableKey<SceneObjectRef>)                    \
    X(ListMaterialCVK, PLAIN, ObjectListCustomVariableKey<engine::Ref<engine::Material>>)        \
    X(ListSpriteCVK, PLAIN, ObjectListCustomVariableKey<engine::Ref<engine::Sprite>>)            \
    X(IListSceneObjectCVK, PLAIN, IListCustomVariableKey<SceneObjectRef>)                        \
    X(ListHashSetstringCVK, PLAIN, ListHashSetCustomVariableKey<std::string>)                    \
    X(SignalingListSceneObjectCVK, PLAIN, SignalingSceneObjectListKey)                           \
    X(SignalingListGenericKeyCVK, PLAIN, SignalingGenericKeyListKey)                             \
    X(GenericKeySceneObjectDictionaryCVK, PLAIN, GenericKeySceneObjectDictionaryKey)

// The held value types of the list above, each once (IListSceneObjectCVK
// holds the same list as ListSceneObjectCVK).
#define KESTRUN_COLLECTION_KEY_VALUES(X) \
    KESTRUN_COMPONENT_COLLECTION_KEY_VALUES(X) KESTRUN_OBJECT_COLLECTION_KEY_VALUES(X)
#define KESTRUN_COMPONENT_COLLECTION_KEY_VALUES(X)                      \
    X(ColliderSet)                                                      \
    X(ButtonList)                                                       \
    X(ListOf<engine::Ref<engine::Collider>>)                            \
    X(ListOf<engine::Ref<engine::Renderer>>)                            \
    X(ListOf<engine::Ref<engine::Rigidbody>>)                           \
    X(ListOf<engine::Ref<engine::SkinnedMeshRenderer>>)                 \
    X(ListOf<engine::Ref<engine::Transform>>)                           \
    X(ListOf<engine::Vector3>)
#define KESTRUN_OBJECT_COLLECTION_KEY_VALUES(X)                         \
    X(ListOf<SceneObjectRef>)                                           \
    X(ListOf<engine::Ref<engine::Material>>)                            \
    X(ListOf<engine::Ref<engine::Sprite>>)                              \
    X(ListHashSetCustomVariableKey<std::string>::ValueT)                            \
    X(SignalingSceneObjectListKey::ValueT)                              \
    X(SignalingGenericKeyListKey::ValueT)                               \
    X(GenericKeySceneObjectDictionaryKey::ValueT)
#define KESTRUN_EXTERN_COLLECTION_VALUE(...) KESTRUN_KEY_VALUE_TEMPLATES(extern, __VA_ARGS__)
#define KESTRUN_INSTANTIATE_COLLECTION_VALUE(...) KESTRUN_KEY_VALUE_TEMPLATES(, __VA_ARGS__)
KESTRUN_COLLECTION_KEY_VALUES(KESTRUN_EXTERN_COLLECTION_VALUE)
KESTRUN_COLLECTION_KEYS(KESTRUN_DECLARE_ANCHORED_KEY_ON)

} // namespace kestrun

KESTRUN_COLLECTION_KEYS(KESTRUN_EXTERN_VALUE_TYPE_OF)
