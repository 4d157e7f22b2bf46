#pragma once
// The value types the AI states share through blackboards: the record the
// field-of-view state keeps per main in view, its dictionary, and their
// key class. Main lists are SignalingListIMainBehaviourCVK variables and
// the progress dictionaries MainToFloatDictionaryCVK / MainToIntDictionaryCVK.

#include <memory>

#include "engine/core/objects/interface_ref.h"
#include "engine/core/objects/object.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector3.h"
#include "framework/actors/core/lookups/actor_keys.h"
#include "framework/variables/keys/custom_variable_key.h"
#include "framework/variables/keys/key_class_macros.h"

namespace kestrun {

using MainList = SignalingList<MainRef, MainRef>;

struct FieldOfViewData {
    MainRef Detected;
    // Normalised, from the eye to the main's movement transform.
    engine::Vector3 DirectionToDetected{};
    // Degrees, in the horizontal plane.
    float AngleBetweenLookDirToDetectedDir = 0.0f;
    // Of the two horizontal projections.
    float DotLookDirToDetectedDir = 0.0f;
    float DistanceToTarget = 0.0f;
    engine::Ref<engine::Transform> DetectedMoveTransform;

    static void Describe(engine::TypeBuilder<FieldOfViewData>& t);
};

using FieldOfViewDataDictionary = engine::OrderedMap<MainRef, FieldOfViewData>;

#define KESTRUN_AI_KEYS(X) \
    X(FieldOfViewDataDictionaryCVK, PLAIN, std::shared_ptr<FieldOfViewDataDictionary>)

KESTRUN_AI_KEYS(KESTRUN_DECLARE_KEY)

void RegisterAiKeys();

} // namespace kestrun
