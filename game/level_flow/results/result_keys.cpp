/*
 * Expands one key list three times, to instantiate, define and register its keys; the set's
 * variable class and overrider are registered by hand beside them.
 */
#include "game/level_flow/results/result_keys.h"

#include "engine/core/types/type_registry.h"
#include "framework/blackboards/core/variable_class_table.h"

namespace kestrun {
GAME_RESULT_KEYS(KESTRUN_INSTANTIATE_KEY_VALUE)
} // namespace kestrun

namespace game {

GAME_RESULT_KEYS(KESTRUN_DEFINE_KEY)

void RegisterResultKeys() {
    GAME_RESULT_KEYS(KESTRUN_REGISTER_KEY)
    kestrun::VariableClassTable::Register<engine::Ref<SuccessUIElementSet>>();
    engine::RegisterType<SuccessUIElementSetVBOList>();
}

} // namespace game
