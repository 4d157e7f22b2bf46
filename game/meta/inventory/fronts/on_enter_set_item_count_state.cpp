/*
 * Resets the main currency whenever the state is entered. It resolves the inventory field, checks
 * that both the inventory and the currency key are there, and then overwrites the count, logging
 * an error and changing nothing if either is missing.
 */
#include "game/meta/inventory/fronts/on_enter_set_item_count_state.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"

namespace game {

void OnEnterSetItemCountState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    // By the field's global options: no local blackboard.
    playerInventory.Get(nullptr);
    // Holding a shared reference keeps the inventory alive for the rest of the call.
    InventoryDataRef inventory = playerInventory.Value();
    if (inventory == nullptr || mainCurrencyKey == nullptr) {
        engine::Debug::LogError("OnEnterSetItemCountState on " + sceneObject()->name() +
                                    (inventory == nullptr ? ": no player inventory" : ": no _mainCurrencyKey") +
                                    "; the main currency is not set.",
                                this);
        return;
    }
    // Sets rather than adds: with 540 held and 100 configured, the request is for 100, not 640. An
    // amount left out of the content stays 0.
    inventory->SetItemCount(*mainCurrencyKey, initialMainCurrencyAmount);
}

void OnEnterSetItemCountState::Describe(engine::TypeBuilder<OnEnterSetItemCountState>& t) {
    using engine::FieldAccess;
    t.Base<kestrun::MonoStateComponent>()
        .Field<&OnEnterSetItemCountState::playerInventory>("_playerInventory", FieldAccess::Private)
        .Field<&OnEnterSetItemCountState::mainCurrencyKey>("_mainCurrencyKey", FieldAccess::Private)
        .Field<&OnEnterSetItemCountState::initialMainCurrencyAmount>("_initialMainCurrencyAmount",
                                                                     FieldAccess::Private);
}

} // namespace game
