/*
 * Expands the one key list three times, to instantiate the key values in kestrun and to define and
 * register the key classes in game. RegisterRepresentationKeys also registers each key's value
 * type.
 */
#include "game/meta/inventory/representations/representation_keys.h"

#include "engine/core/types/type_registry.h"
#include "framework/blackboards/core/variable_class_table.h"

namespace kestrun {
GAME_REPRESENTATION_KEYS(KESTRUN_INSTANTIATE_KEY_VALUE)
} // namespace kestrun

namespace game {

GAME_REPRESENTATION_KEYS(KESTRUN_DEFINE_KEY)

void RegisterRepresentationKeys() {
    GAME_REPRESENTATION_KEYS(KESTRUN_REGISTER_KEY)
    kestrun::VariableClassTable::Register<std::shared_ptr<InventoryRepresentationKeeper>>();
    kestrun::VariableClassTable::Register<engine::Ref<ItemRepresentationList>>();
    kestrun::VariableClassTable::Register<engine::Ref<IntItemKeyDictionaryData>>();
}

} // namespace game
