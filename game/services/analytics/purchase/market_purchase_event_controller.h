#pragma once
// The purchase analytics: hears the purchase-attempt and purchase-completed
// signals that the purchase packs raise, with their data in global
// variables of the purchasing blackboard.
//
//   attempt     writes the rewarded-video placement "RV_" + type + "_" + sub-type + "_" + location
//               into the confirmed-ad-location variable (nothing is sent)
//   completion  sends "ResourceEvent_PurchaseComplete:" + type + ":" + sub-type + ":" + method + ":" + level
//               (level index + 1), when the device reports internet reachability
//
// Type and sub-type: purchase_typing.h. Acts from the application-prepare
// phase on.

#include <memory>
#include <string>

#include "engine/core/objects/object.h"
#include "framework/actors/flow/application_listener.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "game/meta/inventory/data/inventory_keys.h"
#include "game/meta/inventory/representations/representation_keys.h"
#include "game/services/analytics/purchase/purchase_packs.h"

namespace game {

class MarketPurchaseEventController : public kestrun::ZidazizApplicationBehaviour {
public:
    kestrun::VarField<InventoryRepresentationKeeperCVK> inventoryRepKeeper{kestrun::VariableFieldOptions::Global};
    kestrun::VarField<InventoryDataCVK> inventoryData{kestrun::VariableFieldOptions::Global};
    kestrun::VarField<kestrun::intCVK> levelIndexData{kestrun::VariableFieldOptions::Global};
    engine::Ref<kestrun::BlackboardKey> ItemPurchasingBlackboardKey;
    engine::Ref<kestrun::stringCVK> purchaseAttemptItemID_CVK;
    TextVariable purchaseAttemptItemID_Variable;
    engine::Ref<kestrun::stringCVK> purchaseAttemptLocation_CVK;
    TextVariable purchaseAttemptLocation_Variable;
    engine::Ref<kestrun::stringCVK> purchaseAttemptConfirmedAdLocation_CVK;
    TextVariable purchaseAttemptConfirmedAdLocation_Variable;
    engine::Ref<kestrun::EventSignalContainer<>> onPurchaseItemAttemptSignal;
    engine::Ref<kestrun::stringCVK> purchasedItemID_CVK;
    TextVariable purchasedItemID_Variable;
    engine::Ref<kestrun::stringCVK> purchaseMethod_CVK;
    TextVariable purchaseMethod_Variable;
    engine::Ref<kestrun::stringCVK> purchaseCompletedLocation_CVK;
    TextVariable purchaseCompletedLocation_Variable;
    engine::Ref<kestrun::intCVK> purchaseCost_CVK;
    IntVariable purchaseCost_Variable;
    engine::Ref<kestrun::EventSignalContainer<>> onPurchaseItemCompleted;

    void OnApplicationPrepare(bool wasPrepared) override;

    static void Describe(engine::TypeBuilder<MarketPurchaseEventController>& t);

protected:
    void OnValidDestroy() override;

private:
    void OnPurchaseAttempt();
    void OnPurchaseCompleted();
    void StopListening();
    const InventoryRepresentationKeeper* Keeper() const;

    bool listening_ = false;
};

} // namespace game
