#pragma once
// How the store, the world map and MarketPurchaseEventHelper report a
// purchase: they fill global variables of the purchasing blackboard and
// raise a signal; MarketPurchaseEventController, which names the same keys
// and signals, hears it.
//
//   std::string placement = attemptPack.GetConfiguredText("type=Skin,name=Red", "Map");   // "RV_Skin_Skin_Red_Map"
//   completePack.Send("type=Skin,name=Red", "RV", "Map", 0);
//   // at level index 4: "ResourceEvent_PurchaseComplete:Skin:Skin_Red:RV:5"
//
//   "_attemptPack": {"ItemPurchasingBlackboardKey": "analytics/boards/Purchasing",
//     "purchaseAttemptItemID_CVK": "analytics/keys/PurchaseAttemptItemID", ...,
//     "onPurchaseItemAttemptSignal": "analytics/events/PurchaseItemAttempt"}
//
// The placement is composed during the raise (the controller writes it
// back), so GetConfiguredText answers at once; with no controller it
// answers the variable's earlier value. A pack fetches its variables on
// first use, and again while any of them is missing (the blackboard not up
// yet); a write to a missing variable is dropped.

#include <memory>
#include <string>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/variables/core/variable.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace game {

using TextVariable = std::shared_ptr<kestrun::IVariable<std::string>>;
using IntVariable = std::shared_ptr<kestrun::IVariable<int>>;

// The key's variable in the global blackboard of board; none without a key
// (a missing blackboard or variable is logged by the lookup).
template <class Key>
std::shared_ptr<kestrun::IVariable<typename Key::ValueT>> FetchPurchaseVariable(
    const engine::Ref<Key>& key, const engine::Ref<kestrun::BlackboardKey>& board) {
    return key ? key->GetGlobal(board.get()) : nullptr;
}

class PurchaseAttemptPack {
public:
    engine::Ref<kestrun::BlackboardKey> ItemPurchasingBlackboardKey;
    engine::Ref<kestrun::stringCVK> purchaseAttemptItemID_CVK;
    TextVariable purchaseAttemptItemID_Variable;
    engine::Ref<kestrun::stringCVK> purchaseAttemptLocation_CVK;
    TextVariable purchaseAttemptLocation_Variable;
    engine::Ref<kestrun::stringCVK> purchaseAttemptConfirmedAdLocation_CVK;
    TextVariable purchaseAttemptConfirmedAdLocation_Variable;
    engine::Ref<kestrun::EventSignalContainer<>> onPurchaseItemAttemptSignal;
    bool isInitialized = false;

    void Initialize();
    void ConfigureVariables(const std::string& itemID, const std::string& attemptLocation);
    std::string GetConfiguredText(const std::string& itemID, const std::string& attemptLocation);

    static void Describe(engine::TypeBuilder<PurchaseAttemptPack>& t);
};

class PurchaseCompletePack {
public:
    engine::Ref<kestrun::BlackboardKey> ItemPurchasingBlackboardKey;
    engine::Ref<kestrun::stringCVK> purchasedItemID_CVK;
    TextVariable purchasedItemID_Variable;
    engine::Ref<kestrun::stringCVK> purchaseMethod_CVK;
    TextVariable purchaseMethod_Variable;
    engine::Ref<kestrun::stringCVK> purchaseCompletedLocation_CVK;
    TextVariable purchaseCompletedLocation_Variable;
    engine::Ref<kestrun::intCVK> purchaseCost_CVK;
    IntVariable purchaseCost_Variable;
    engine::Ref<kestrun::EventSignalContainer<>> onPurchaseItemCompletedSignal;
    bool isInitialized = false;

    void Initialize();
    void Send(const std::string& itemID, const std::string& purchaseMethod, const std::string& purchasedLocation,
              int purchaseCost);

    static void Describe(engine::TypeBuilder<PurchaseCompletePack>& t);
};

} // namespace game
