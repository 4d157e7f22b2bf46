/*
 * Registers the inventory feature's classes with the engine's type registry, grouped by area.
 * RegisterInventoryTypes is the single entry point and runs the five group functions in turn; some
 * groups hand part of the work to a function that lives beside the types concerned. The front
 * group also hooks the clearing of the per-item callbacks into the application reset. A new
 * content type needs a line in one of these groups or in a function they call.
 */
#include "game/meta/inventory/inventory_types.h"

#include "engine/core/loop/application.h"
#include "engine/core/types/type_registry.h"
#include "game/meta/inventory/customization/customization_object.h"
#include "game/meta/inventory/customization/customization_slot_handler.h"
#include "game/meta/inventory/customization/customization_slots.h"
#include "game/meta/inventory/data/inventory_data.h"
#include "game/meta/inventory/data/inventory_data_vbo.h"
#include "game/meta/inventory/data/inventory_keys.h"
#include "game/meta/inventory/fronts/default_player_inventory.h"
#include "game/meta/inventory/fronts/default_player_item_count_text_display.h"
#include "game/meta/inventory/fronts/inventory_wrapper.h"
#include "game/meta/inventory/fronts/on_enter_set_item_count_state.h"
#include "game/meta/inventory/items/item_count_config.h"
#include "game/meta/inventory/items/item_key.h"
#include "game/meta/inventory/items/item_key_provider.h"
#include "game/meta/inventory/items/item_key_table.h"
#include "game/meta/inventory/representations/inventory_representation_keeper.h"
#include "game/meta/inventory/representations/item_key_dictionaries.h"
#include "game/meta/inventory/representations/item_representation_list.h"
#include "game/meta/inventory/representations/representation_keys.h"
#include "game/meta/inventory/representations/representation_overriders.h"

namespace game {

namespace {

// Includes the dictionary types, since CD_ItemCountConfig stores an ItemKeyIntDictionary as its
// field.
void RegisterItemTypes() {
    using engine::RegisterType;
    RegisterType<ItemKey>();
    RegisterType<ItemKeyProvider>();
    RegisterType<ItemKeyIntDictionary>();
    RegisterType<IntItemKeyDictionary>();
    RegisterType<CD_ItemCountConfig>();
}

void RegisterInventoryDataTypes() {
    engine::RegisterType<InventoryData>();
    // Adds the key class that the fronts' inventory fields name, together with the shared
    // inventory pointer as a variable value type.
    RegisterInventoryKeys();
    engine::RegisterType<InventoryDataVBO>();
}

// The hook is a static function, so it can run at reset even when no DefaultPlayerInventory
// instance exists.
void RegisterFrontTypes() {
    using engine::RegisterType;
    RegisterType<DefaultPlayerInventory>();
    RegisterType<InventoryWrapper>();
    RegisterType<OnEnterSetItemCountState>();
    RegisterType<DefaultPlayerItemCountTextDisplay>();
    // The per-item table lives for the process; each run starts without it.
    engine::AddResetHook(&DefaultPlayerInventory::ClearChangeEvents);
}

void RegisterRepresentationTypes() {
    using engine::RegisterType;
    RegisterType<ItemKPToSVBPair>();
    RegisterType<ItemRepresentationList>();
    RegisterType<InventoryRepresentationKeeper>();
    // These two Data types are separate from the similarly named dictionaries in
    // RegisterItemTypes; both pairs need registering.
    RegisterType<ItemKeyIntDictionaryData>();
    RegisterType<IntItemKeyDictionaryData>();
    // The keys and overriders are listed in their own functions, so additions to those families
    // belong there.
    RegisterRepresentationKeys();
    RegisterRepresentationOverriders();
}

// Nothing is delegated here: each customization class has its own line.
void RegisterCustomizationTypes() {
    using engine::RegisterType;
    RegisterType<SlotKey>();
    RegisterType<CustomizationObjectKey>();
    RegisterType<CustomizationObject>();
    RegisterType<CustomizationSlotBase>();
    RegisterType<BasicCustomizationSlot>();
    RegisterType<SkinnedObjectCustomizationSlot>();
    RegisterType<SlotKeySlotPair>();
    RegisterType<CustomizationSlotHandler>();
}

} // namespace

// Meant to run once at start-up; a second call would repeat each registration and add the reset
// hook again.
void RegisterInventoryTypes() {
    RegisterItemTypes();
    RegisterInventoryDataTypes();
    RegisterFrontTypes();
    RegisterRepresentationTypes();
    RegisterCustomizationTypes();
}

} // namespace game
