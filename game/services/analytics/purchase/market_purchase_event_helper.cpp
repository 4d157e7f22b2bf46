/*
 * Wraps one attempt pack, one completion pack and the player inventory behind a persistent
 * singleton. Reports are passed straight to the packs, while the item-adding calls first resolve
 * the inventory through Inventory() and stop if there is none.
 */
#include "game/services/analytics/purchase/market_purchase_event_helper.h"

#include "engine/core/diagnostics/debug.h"

namespace game {

using H = MarketPurchaseEventHelper;

// Fetches the variables early. A call that comes before Start also works, since a pack not yet
// initialised does so on use.
void H::Start() {
    attemptPack_.Initialize();
    completePack_.Initialize();
}

InventoryData* H::Inventory() {
    // Looks the variable up again as long as it is missing or holds no inventory; once one is
    // found, later calls skip this.
    if (!playerInventory_.Variable() || !playerInventory_.Value()) {
        playerInventory_.SetOwner(this);
        playerInventory_.Get(nullptr);
    }
    // Get may have found nothing, so the variable is tested again before its value is read.
    InventoryData* inventory = playerInventory_.Variable() ? playerInventory_.Value().get() : nullptr;
    if (inventory == nullptr) engine::Debug::LogError("Player inventory is null, please assign variables", this);
    return inventory;
}

std::string H::GetConfiguredText(const std::string& itemID, const std::string& purchaseLocation) {
    return attemptPack_.GetConfiguredText(itemID, purchaseLocation);
}

void H::SendPurchaseCompleted(const std::string& itemID, const std::string& purchaseMethod,
                              const std::string& purchaseLocation, int purchaseCost) {
    completePack_.Send(itemID, purchaseMethod, purchaseLocation, purchaseCost);
}

void H::AddItemWithEvent(const std::string& itemID, const std::string& purchaseMethod, int purchaseCost,
                         const std::string& purchaseLocation) {
    // Checked before anything is raised, so a missing inventory produces neither an attempt nor a
    // completion.
    InventoryData* inventory = Inventory();
    if (inventory == nullptr) return;
    // Called for its effect, raising the attempt signal; the returned placement is not needed
    // here.
    GetConfiguredText(itemID, purchaseLocation);
    // The item goes in before the completion is raised, so listeners to that signal find it
    // already added.
    inventory->AddItem(itemID, 1);
    SendPurchaseCompleted(itemID, purchaseMethod, purchaseLocation, purchaseCost);
}

// Adds one item and raises no purchase signal.
void H::ShowRewardedVideoToAddItem(const std::string& itemID) {
    if (InventoryData* inventory = Inventory()) inventory->AddItem(itemID, 1);
}

// Method and cost stay unnamed because no completion is reported. The callback runs before this
// returns, with or without an inventory, and an empty one is skipped.
void H::ShowRewardedVideoToAddItem(const std::string& itemID, const std::string&, int,
                                   const std::string& purchaseLocation,
                                   const std::function<void(bool)>& onRvEndedCallback) {
    if (Inventory() != nullptr) GetConfiguredText(itemID, purchaseLocation);
    // No video is shown on this path, so nothing was earned; a caller waiting
    // for the answer gets it instead of waiting for ever.
    if (onRvEndedCallback) onRvEndedCallback(false);
}

void H::Describe(engine::TypeBuilder<H>& t) {
    using engine::FieldAccess;
    // The registered names, such as "_attemptPack", are the ones used in configuration data, so
    // they must stay as they are when a member is renamed.
    t.Base<kestrun::PersistentSingleton<H>>()
        .Field<&H::attemptPack_>("_attemptPack", FieldAccess::Private)
        .Field<&H::completePack_>("_completePack", FieldAccess::Private)
        .Field<&H::playerInventory_>("_playerInventory", FieldAccess::Private);
}

} // namespace game
