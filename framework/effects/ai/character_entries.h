/*
 * Gives the character presets short names for their create fields, each derived from a key class,
 * and declares the two key classes that the aliases need in addition. The key list is a macro,
 * expanded here to declare the keys and in RegisterCharacterKeys to register them. The aliases
 * come after the declaration because some of them name the new keys.
 */
#pragma once
// The entry types of the character presets: one create field per key
// class, and the list entries of list keys. Also the key classes the
// presets need that no lower layer has: a humanoid body transform and an
// IK solver (the body-part list's key is the life states').

#include <memory>

#include "engine/animation/animator.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "framework/actors/body/animator_motion.h"
#include "framework/actors/body/humanoid_body_transform.h"
#include "framework/actors/core/lookups/actor_keys.h"
#include "framework/animation/animation_keys.h"
#include "framework/animation/pathfinding/pathfinding_keys.h"
#include "framework/detection/detection_keys.h"
#include "framework/detection/ownership/character_body_part.h"
#include "framework/effects/life/body_part_keys.h"
#include "framework/effects/model/effect_model.h"
#include "framework/effects/state_library/physics_states.h"
#include "framework/fields/create_fields/collection_create_fields.h"
#include "framework/fields/create_fields/variable_create_field.h"
#include "framework/foundation/scene/ik_behaviour.h"
#include "framework/variables/collections/collection_key_classes.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/framework_keys.h"
#include "framework/variables/keys/key_class_macros.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

// Each X line gives the key's name, its kind and the key type it is based on. A line added here is
// declared and registered through the two expansions, but its value type needs its own
// VariableClassTable line in RegisterCharacterKeys.
#define KESTRUN_CHARACTER_KEYS(X)                                                              \
    X(HumanoidBodyTransformCVK, PLAIN, CustomVariableKey<engine::Ref<HumanoidBodyTransform>>) \
    X(IKCVK, PLAIN, CustomVariableKey<engine::Ref<IKBehaviour>>)

// The _ON form is used because the third column holds a key type, CustomVariableKey<...>; the list
// in ai_keys.h gives the bare value type and goes through KESTRUN_DECLARE_KEY.
KESTRUN_CHARACTER_KEYS(KESTRUN_DECLARE_KEY_ON)

void RegisterCharacterKeys();

// Takes the value type from the key, so the two cannot disagree: IKCreateField is
// VariableCreateField<IKCVK, IKCVK::ValueT>. The key must therefore be a complete type with a
// ValueT. The names below are aliases, not new types, so two aliases of one key would be the same
// type. The list entries at the end do not use this template, as they name the element type
// instead of the whole list.
template <class Key>
using CreateFieldOf = VariableCreateField<Key, typename Key::ValueT>;

using TransformField = CreateFieldOf<TransformCVK>;
using FloatCreateField = CreateFieldOf<floatCVK>;
using BoolCreateField = CreateFieldOf<boolCVK>;
using IntCreateField = CreateFieldOf<intCVK>;
using Vector3CreateField = CreateFieldOf<Vector3CVK>;
using Vector2CreateField = CreateFieldOf<Vector2CVK>;
using QuaternionCreateField = CreateFieldOf<QuaternionCVK>;
using SceneObjectCreateField = CreateFieldOf<SceneObjectCVK>;
using GenericKeyCreateField = CreateFieldOf<GenericKeyCVK>;
using PositionalEventRegistryCreateField = CreateFieldOf<PositionalEventRegistryCVK>;
using EffectListCreateField = CreateFieldOf<SignalingListIEffectStateCVK>;
using GroundDetectionArgCreateField = CreateFieldOf<GroundDetectionArgCVK>;
using ColliderCreateField = CreateFieldOf<ColliderCVK>;
using ActorCreateField = CreateFieldOf<ActorCVK>;
using RigidbodyCreateField = CreateFieldOf<RigidbodyCVK>;
using AnimatorCreateField = CreateFieldOf<AnimatorCVK>;
using HumanoidBodyTransformCreateField = CreateFieldOf<HumanoidBodyTransformCVK>;
using KinoraCreateField = CreateFieldOf<KinoraComponentCVK>;
using AnimatorMotionCreateField = CreateFieldOf<AnimatorMotionCVK>;
using IKCreateField = CreateFieldOf<IKCVK>;
using DetectionCreateField = CreateFieldOf<DetectionComponentCVK>;
using SeekerCreateField = CreateFieldOf<SeekerCVK>;
using TriggerDetectorListCreateField = CreateFieldOf<TriggerDetectorListCVK>;
// A whole list as the initial value of one single entry.
using BodyPartsWholeCreateField = CreateFieldOf<ListCharacterBodyPartCVK>;
using RenderersWholeCreateField = CreateFieldOf<ListRendererCVK>;
// List entries: always written, sharing the authored list.
using BodyPartListEntry = VariableCreateFieldList<ListCharacterBodyPartCVK, engine::Ref<CharacterBodyPart>>;
using RendererListEntry = VariableCreateFieldList<ListRendererCVK, engine::Ref<engine::Renderer>>;
using SceneObjectListEntry = VariableCreateFieldIList<IListSceneObjectCVK, SceneObjectRef>;

} // namespace kestrun
