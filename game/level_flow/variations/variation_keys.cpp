/*
 * Expands the header's key list three times, so one line there yields a key's value instantiation,
 * its definition and its registration.
 */
#include "game/level_flow/variations/variation_keys.h"

#include "framework/blackboards/core/variable_class_table.h"

namespace kestrun {
GAME_VARIATION_KEYS(KESTRUN_INSTANTIATE_KEY_VALUE)
} // namespace kestrun

namespace game {

GAME_VARIATION_KEYS(KESTRUN_DEFINE_KEY)

void RegisterVariationKeys() {
    GAME_VARIATION_KEYS(KESTRUN_REGISTER_KEY)
    kestrun::VariableClassTable::Register<engine::Ref<velmor::MissionDictionaryData>>();
    kestrun::VariableClassTable::Register<engine::Ref<engine::Object>>();
}

} // namespace game
