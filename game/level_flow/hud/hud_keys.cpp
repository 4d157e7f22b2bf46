/*
 * Expands one key list three times, to instantiate, define and register its classes, so a new row
 * in the header reaches each step.
 */
#include "game/level_flow/hud/hud_keys.h"

#include "engine/core/types/type_registry.h"
#include "framework/blackboards/core/variable_class_table.h"

namespace kestrun {
GAME_HUD_KEYS(KESTRUN_INSTANTIATE_KEY_VALUE)
} // namespace kestrun

namespace game {

GAME_HUD_KEYS(KESTRUN_DEFINE_KEY)

void RegisterHudKeys() {
    GAME_HUD_KEYS(KESTRUN_REGISTER_KEY)
    kestrun::VariableClassTable::Register<engine::Ref<velmor::IntSpriteDictionaryData>>();
}

} // namespace game
