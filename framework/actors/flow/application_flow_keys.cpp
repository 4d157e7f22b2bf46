#include "framework/actors/flow/application_flow_keys.h"

#include "framework/blackboards/core/variable_class_table.h"

namespace kestrun {

KESTRUN_APPLICATION_FLOW_KEYS(KESTRUN_INSTANTIATE_KEY_VALUE)
KESTRUN_APPLICATION_FLOW_KEYS(KESTRUN_DEFINE_KEY)

void RegisterApplicationFlowKeys() {
    KESTRUN_APPLICATION_FLOW_KEYS(KESTRUN_REGISTER_KEY)
    VariableClassTable::Register<engine::InterfaceRef<ILevelListConfig>>();
    VariableClassTable::Register<engine::Ref<AudioPlayerState>>();
}

} // namespace kestrun
