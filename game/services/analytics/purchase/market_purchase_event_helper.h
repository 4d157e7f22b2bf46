#pragma once
// The persistent front of the purchase reports, for code that holds no pack
// of its own (made from its singleton set-up, "analytics/MarketPurchaseEventHelper"):
//
//   const std::string placement = MarketPurchaseEventHelper::Instance()->GetConfiguredText(itemKey, "Store");
//   MarketPurchaseEventHelper::Instance()->SendPurchaseCompleted(itemKey, "Coin", "Store", price);
//   MarketPurchaseEventHelper::Instance()->AddItemWithEvent(itemKey, "Gift", 0, "Map");   // + 1 of the item, reported
//
// The five-argument ShowRewardedVideoToAddItem shows no video here: it
// composes the attempt and answers false. Without a player inventory the
// inventory operations log "Player inventory is null, please assign variables".

#include <functional>
#include <string>

#include "framework/fields/var_field/var_field.h"
#include "framework/foundation/services/persistent_singleton.h"
#include "game/meta/inventory/data/inventory_keys.h"
#include "game/services/analytics/purchase/purchase_packs.h"

namespace game {

class MarketPurchaseEventHelper final : public kestrun::PersistentSingleton<MarketPurchaseEventHelper> {
public:
    static MarketPurchaseEventHelper* Instance() { return instance(); }

    std::string GetConfiguredText(const std::string& itemID, const std::string& purchaseLocation);
    void SendPurchaseCompleted(const std::string& itemID, const std::string& purchaseMethod,
                               const std::string& purchaseLocation, int purchaseCost);
    void AddItemWithEvent(const std::string& itemID, const std::string& purchaseMethod, int purchaseCost,
                          const std::string& purchaseLocation);
    void ShowRewardedVideoToAddItem(const std::string& itemID);
    void ShowRewardedVideoToAddItem(const std::string& itemID, const std::string& purchaseMethod, int purchaseCost,
                                    const std::string& purchaseLocation,
                                    const std::function<void(bool)>& onRvEndedCallback);

    PurchaseAttemptPack& AttemptPack() { return attemptPack_; }
    PurchaseCompletePack& CompletePack() { return completePack_; }
    kestrun::VarField<InventoryDataCVK>& PlayerInventory() { return playerInventory_; }

    static void Describe(engine::TypeBuilder<MarketPurchaseEventHelper>& t);

protected:
    void Start() override;

private:
    // The player inventory, resolved when it has none; null (logged) when unreachable.
    InventoryData* Inventory();

    PurchaseAttemptPack attemptPack_;
    PurchaseCompletePack completePack_;
    kestrun::VarField<InventoryDataCVK> playerInventory_{kestrun::VariableFieldOptions::Global};
};

} // namespace game
