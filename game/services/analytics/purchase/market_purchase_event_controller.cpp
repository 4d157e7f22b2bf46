/*
 * Listens to the two purchase signals and works from blackboard variables that the sender fills
 * before raising. OnApplicationPrepare fetches those variables and then registers the handlers,
 * which read the current values at each signal. An attempt is answered by writing a text back into
 * a shared variable, while a completion goes out to the analytics SDK. The listening_ flag keeps
 * registration and removal paired across replayed prepares and destruction.
 */
#include "game/services/analytics/purchase/market_purchase_event_controller.h"

#include "engine/core/diagnostics/debug.h"
#include "game/services/analytics/analytics_front.h"
#include "game/services/analytics/purchase/purchase_typing.h"

namespace game {

using C = MarketPurchaseEventController;

namespace {

// Gives the variable's value, or an empty string or 0 when the pointer is null. The decltype names
// the type without evaluating its operand, so the null pointer is not followed there.
template <class Variable>
auto Read(const Variable& variable) {
    return variable ? variable->Value() : decltype(variable->Value()){};
}

} // namespace

void C::OnApplicationPrepare(bool wasPrepared) {
    ZidazizApplicationBehaviour::OnApplicationPrepare(wasPrepared);
    // Each field gets its owner before Get resolves it.
    inventoryRepKeeper.SetOwner(this);
    inventoryData.SetOwner(this);
    levelIndexData.SetOwner(this);
    inventoryRepKeeper.Get(nullptr);
    inventoryData.Get(nullptr);
    levelIndexData.Get(nullptr);
    const auto& board = ItemPurchasingBlackboardKey;
    // These pointers are fetched at prepare and not at each signal: one that is missing now stays
    // null, and reads as empty, until prepare runs again. Keys and board must match those of the
    // packs, or the two sides use different variables.
    purchaseAttemptItemID_Variable = FetchPurchaseVariable(purchaseAttemptItemID_CVK, board);
    purchaseAttemptLocation_Variable = FetchPurchaseVariable(purchaseAttemptLocation_CVK, board);
    purchaseAttemptConfirmedAdLocation_Variable = FetchPurchaseVariable(purchaseAttemptConfirmedAdLocation_CVK, board);
    purchasedItemID_Variable = FetchPurchaseVariable(purchasedItemID_CVK, board);
    purchaseMethod_Variable = FetchPurchaseVariable(purchaseMethod_CVK, board);
    purchaseCompletedLocation_Variable = FetchPurchaseVariable(purchaseCompletedLocation_CVK, board);
    purchaseCost_Variable = FetchPurchaseVariable(purchaseCost_CVK, board);
    // A replayed prepare listens once, not twice.
    StopListening();
    // Registration follows the fetches, so a handler finds the variables of this pass in place.
    if (auto* signal = onPurchaseItemAttemptSignal.get()) signal->Register(kestrun::Action<>(this, &C::OnPurchaseAttempt));
    if (auto* signal = onPurchaseItemCompleted.get()) signal->Register(kestrun::Action<>(this, &C::OnPurchaseCompleted));
    // Set even if a signal reference was null; StopListening checks both again.
    listening_ = true;
}

// Null covers two cases: the field has no variable, or the variable holds no keeper. The pointer
// is borrowed, so use it within the handler and don't store it.
const InventoryRepresentationKeeper* C::Keeper() const {
    return inventoryRepKeeper.Variable() ? inventoryRepKeeper.Value().get() : nullptr;
}

// Runs inside the sender's Raise, after item and location were written.
void C::OnPurchaseAttempt() {
    const ItemTypeParts parts = AttemptTypeParts(Read(purchaseAttemptItemID_Variable), Keeper());
    if (parts.represented) engine::Debug::Log("Item type : " + parts.type, this);
    // For item "type=Skin,name=Red" at location "Map" this gives "RV_Skin_Skin_Red_Map".
    const std::string placement = AttemptPlacementText(parts, Read(purchaseAttemptLocation_Variable));
    // This variable is the return channel: PurchaseAttemptPack::GetConfiguredText reads it right
    // after its raise, so the write has to happen before this handler returns.
    if (purchaseAttemptConfirmedAdLocation_Variable) purchaseAttemptConfirmedAdLocation_Variable->SetValue(placement);
}

void C::OnPurchaseCompleted() {
    const ItemTypeParts parts = CompletionTypeParts(Read(purchasedItemID_Variable), Keeper());
    if (parts.represented) engine::Debug::Log("Item type : " + parts.subType, this);
    // Tested after the log line, so the item is logged offline too. A completion that arrives
    // offline is dropped here, not kept for later.
    if (!InternetReachable()) return;
    // Nothing is sent when there is no SDK object. The event counts levels from 1, so level index
    // 0 is reported as level 1.
    if (IAnalyticsSdk* ga = DesignAnalytics())
        ga->NewDesignEvent(PurchaseCompleteEvent(parts, Read(purchaseMethod_Variable), levelIndexData.Value() + 1));
}

// Does nothing unless registered, so both prepare and destruction can call it freely. The Actions
// must name the same object and methods as at registration.
void C::StopListening() {
    if (!listening_) return;
    listening_ = false;
    if (auto* signal = onPurchaseItemAttemptSignal.get())
        signal->Unregister(kestrun::Action<>(this, &C::OnPurchaseAttempt));
    if (auto* signal = onPurchaseItemCompleted.get())
        signal->Unregister(kestrun::Action<>(this, &C::OnPurchaseCompleted));
}

void C::OnValidDestroy() {
    ZidazizApplicationBehaviour::OnValidDestroy();
    StopListening();
}

// RuntimeField marks the variables that OnApplicationPrepare fills in; the Field entries are the
// keys, signals and variable fields it starts from.
void C::Describe(engine::TypeBuilder<C>& t) {
    t.Base<kestrun::ZidazizApplicationBehaviour>()
        .Field<&C::inventoryRepKeeper>("inventoryRepKeeper")
        .Field<&C::inventoryData>("inventoryData")
        .Field<&C::levelIndexData>("levelIndexData")
        .Field<&C::ItemPurchasingBlackboardKey>("ItemPurchasingBlackboardKey")
        .Field<&C::purchaseAttemptItemID_CVK>("purchaseAttemptItemID_CVK")
        .RuntimeField<&C::purchaseAttemptItemID_Variable>("purchaseAttemptItemID_Variable")
        .Field<&C::purchaseAttemptLocation_CVK>("purchaseAttemptLocation_CVK")
        .RuntimeField<&C::purchaseAttemptLocation_Variable>("purchaseAttemptLocation_Variable")
        .Field<&C::purchaseAttemptConfirmedAdLocation_CVK>("purchaseAttemptConfirmedAdLocation_CVK")
        .RuntimeField<&C::purchaseAttemptConfirmedAdLocation_Variable>("purchaseAttemptConfirmedAdLocation_Variable")
        .Field<&C::onPurchaseItemAttemptSignal>("onPurchaseItemAttemptSignal")
        .Field<&C::purchasedItemID_CVK>("purchasedItemID_CVK")
        .RuntimeField<&C::purchasedItemID_Variable>("purchasedItemID_Variable")
        .Field<&C::purchaseMethod_CVK>("purchaseMethod_CVK")
        .RuntimeField<&C::purchaseMethod_Variable>("purchaseMethod_Variable")
        .Field<&C::purchaseCompletedLocation_CVK>("purchaseCompletedLocation_CVK")
        .RuntimeField<&C::purchaseCompletedLocation_Variable>("purchaseCompletedLocation_Variable")
        .Field<&C::purchaseCost_CVK>("purchaseCost_CVK")
        .RuntimeField<&C::purchaseCost_Variable>("purchaseCost_Variable")
        .Field<&C::onPurchaseItemCompleted>("onPurchaseItemCompleted");
}

} // namespace game
