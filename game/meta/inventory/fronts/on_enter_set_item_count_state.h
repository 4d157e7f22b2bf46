#pragma once
// A state that sets the main currency to its configured amount on every
// enter (a fresh start, a debug reset):
//
//   {"type": "OnEnterSetItemCountState", "fields": {
//     "_playerInventory": {"Key": "inventory/keys/PlayerInventory", "BlackboardKey": "inventory/boards/Player", "Options": "Global"},
//     "_mainCurrencyKey": "inventory/items/Coin", "_initialMainCurrencyAmount": 100}}

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/fields/var_field/var_field.h"
#include "game/meta/inventory/data/inventory_keys.h"
#include "game/meta/inventory/items/item_key_provider.h"

namespace game {

class OnEnterSetItemCountState : public kestrun::MonoStateComponent {
public:
    kestrun::VarField<InventoryDataCVK> playerInventory;
    engine::Ref<ItemKeyProvider> mainCurrencyKey;
    int initialMainCurrencyAmount = 0;

    static void Describe(engine::TypeBuilder<OnEnterSetItemCountState>& t);

protected:
    void OnAnyEnter() override;
};

} // namespace game
