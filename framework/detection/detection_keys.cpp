#include "framework/detection/detection_keys.h"

#include "framework/blackboards/variable_class_table.h"

namespace kestrun {

void RegisterDetectionKeys() {
    KESTRUN_DETECTION_KEYS(KESTRUN_REGISTER_KEY)
    VariableClassTable::Register<engine::Ref<DetectionComponent>>();
    VariableClassTable::Register<engine::Ref<TriggerDetectorList>>();
}

} // namespace kestrun
