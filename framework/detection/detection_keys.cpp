/*
 * Registers the detection layer's key classes by expanding the two lists of detection_keys.h, then
 * the list, reference and dictionary variable classes that go with them.
 */
#include "framework/detection/detection_keys.h"

#include "framework/blackboards/core/variable_class_table.h"

namespace kestrun {

void RegisterDetectionKeys() {
    // A key added to either list is registered here without another line.
    KESTRUN_DETECTION_KEYS(KESTRUN_REGISTER_KEY)
    KESTRUN_DETECTION_LIST_KEYS(KESTRUN_REGISTER_KEY)
    VariableClassTable::Register<ListOf<engine::Ref<BaseTriggerDetector>>>();
    VariableClassTable::Register<ListOf<engine::Ref<CollisionDetector>>>();
    VariableClassTable::Register<engine::Ref<CollisionDetector>>();
    VariableClassTable::Register<engine::Ref<DetectionComponent>>();
    VariableClassTable::Register<engine::Ref<TriggerDetectorList>>();
    VariableClassTable::Register<std::shared_ptr<DetectedActorDictionary>>();
}

} // namespace kestrun
