/*
 * Registers the key classes listed in the header and the reference types that they hold as values.
 */
#include "framework/effects/ai/character_entries.h"

#include "framework/blackboards/core/variable_class_table.h"

namespace kestrun {

void RegisterCharacterKeys() {
    KESTRUN_CHARACTER_KEYS(KESTRUN_REGISTER_KEY)
    VariableClassTable::Register<engine::Ref<HumanoidBodyTransform>>();
    VariableClassTable::Register<engine::Ref<IKBehaviour>>();
}

} // namespace kestrun
