/*
 * Declares the detection layer's blackboard keys from two macro lists, which detection_keys.cpp
 * expands again to register them. Keeping each key on one line of a list means its declaration and
 * its registration cannot drift apart.
 */
#pragma once
// Key classes of the detection layer's types, one line each; they are
// registered in detection_keys.cpp only.

#include "engine/core/objects/object.h"
#include "framework/detection/evaluators/enter_exit_evaluator.h"
#include "framework/detection/queries/detection_component.h"
#include "framework/detection/triggers/collision_detector.h"
#include "framework/detection/triggers/trigger_detector.h"
#include "framework/detection/triggers/trigger_detector_list.h"
#include "framework/variables/collections/collection_keys.h"
#include "framework/variables/keys/custom_variable_key.h"
#include "framework/variables/keys/key_class_macros.h"

namespace kestrun {

// X is the macro applied to each entry: the key class, its kind and the type of value it holds.
// The second list gives a whole key template in that third place, and is therefore expanded with a
// different declaring macro.
#define KESTRUN_DETECTION_KEYS(X)                                                 \
    X(DetectionComponentCVK, PLAIN, engine::Ref<DetectionComponent>)             \
    X(TriggerDetectorListCVK, PLAIN, engine::Ref<TriggerDetectorList>)          \
    X(DetectedActorDictionaryCVK, PLAIN, std::shared_ptr<DetectedActorDictionary>)

KESTRUN_DETECTION_KEYS(KESTRUN_DECLARE_KEY)

#define KESTRUN_DETECTION_LIST_KEYS(X)                                                                 \
    X(ListBaseTriggerDetectorCVK, PLAIN, ListCustomVariableKey<engine::Ref<BaseTriggerDetector>>)     \
    X(ListCollisionDetectorCVK, PLAIN, ListCustomVariableKey<engine::Ref<CollisionDetector>>)         \
    X(CollisionDetectorCVK, PLAIN, CustomVariableKey<engine::Ref<CollisionDetector>>)

KESTRUN_DETECTION_LIST_KEYS(KESTRUN_DECLARE_KEY_ON)

// Registers the key classes and their variable classes.
void RegisterDetectionKeys();

} // namespace kestrun
