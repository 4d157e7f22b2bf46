/*
 * Passes purchase data through shared variables and then raises a signal without arguments, so
 * listeners must read the variables themselves. Both packs follow the same steps: fetch the
 * variables if needed, write them, raise last. The attempt pack also reads a reply that a listener
 * leaves in a third variable during the raise. The fetched pointers are kept between calls once
 * all of a pack's variables were found.
 */
#include "game/services/analytics/purchase/purchase_packs.h"

namespace game {

namespace {

// The value is taken as a copy and moved into the variable, so the caller's string is untouched.
template <class Variable, class Value>
void Write(const Variable& variable, Value value) {
    if (variable) variable->SetValue(std::move(value));
}

// Without a signal the raise is skipped, and the variables keep what was just written.
void Raise(const engine::Ref<kestrun::EventSignalContainer<>>& signal) {
    if (auto* raised = signal.get()) raised->Raise();
}

} // namespace

// --- PurchaseAttemptPack

void PurchaseAttemptPack::Initialize() {
    const auto& board = ItemPurchasingBlackboardKey;
    purchaseAttemptItemID_Variable = FetchPurchaseVariable(purchaseAttemptItemID_CVK, board);
    purchaseAttemptLocation_Variable = FetchPurchaseVariable(purchaseAttemptLocation_CVK, board);
    purchaseAttemptConfirmedAdLocation_Variable = FetchPurchaseVariable(purchaseAttemptConfirmedAdLocation_CVK, board);
    // True once all three were found. With two of three it stays false, and the next
    // ConfigureVariables fetches all of them again.
    isInitialized = purchaseAttemptItemID_Variable && purchaseAttemptLocation_Variable &&
                    purchaseAttemptConfirmedAdLocation_Variable;
}

void PurchaseAttemptPack::ConfigureVariables(const std::string& itemID, const std::string& attemptLocation) {
    // After one complete fetch the pointers are reused; a later change of key or board needs an
    // explicit Initialize.
    if (!isInitialized) Initialize();
    // Both writes must come before the raise, because the listener reads them during it; raised
    // earlier, it would compose the text from the previous item and location.
    Write(purchaseAttemptItemID_Variable, itemID);
    Write(purchaseAttemptLocation_Variable, attemptLocation);
    Raise(onPurchaseItemAttemptSignal);
}

// Relies on the raise being synchronous: by the time ConfigureVariables returns, the listener has
// written the placement.
std::string PurchaseAttemptPack::GetConfiguredText(const std::string& itemID, const std::string& attemptLocation) {
    ConfigureVariables(itemID, attemptLocation);
    // An empty string here can mean that the variable was not found, not just that it holds no
    // text.
    return purchaseAttemptConfirmedAdLocation_Variable ? purchaseAttemptConfirmedAdLocation_Variable->Value()
                                                       : std::string();
}

void PurchaseAttemptPack::Describe(engine::TypeBuilder<PurchaseAttemptPack>& t) {
    using P = PurchaseAttemptPack;
    // The keys, board and signal come from configuration under these names; the variables and
    // isInitialized are filled at run time.
    t.Field<&P::ItemPurchasingBlackboardKey>("ItemPurchasingBlackboardKey")
        .Field<&P::purchaseAttemptItemID_CVK>("purchaseAttemptItemID_CVK")
        .RuntimeField<&P::purchaseAttemptItemID_Variable>("purchaseAttemptItemID_Variable")
        .Field<&P::purchaseAttemptLocation_CVK>("purchaseAttemptLocation_CVK")
        .RuntimeField<&P::purchaseAttemptLocation_Variable>("purchaseAttemptLocation_Variable")
        .Field<&P::purchaseAttemptConfirmedAdLocation_CVK>("purchaseAttemptConfirmedAdLocation_CVK")
        .RuntimeField<&P::purchaseAttemptConfirmedAdLocation_Variable>("purchaseAttemptConfirmedAdLocation_Variable")
        .Field<&P::onPurchaseItemAttemptSignal>("onPurchaseItemAttemptSignal")
        .RuntimeField<&P::isInitialized>("isInitialized");
}

// --- PurchaseCompletePack

void PurchaseCompletePack::Initialize() {
    // The four variables are looked up on the same board.
    const auto& board = ItemPurchasingBlackboardKey;
    purchasedItemID_Variable = FetchPurchaseVariable(purchasedItemID_CVK, board);
    purchaseMethod_Variable = FetchPurchaseVariable(purchaseMethod_CVK, board);
    purchaseCompletedLocation_Variable = FetchPurchaseVariable(purchaseCompletedLocation_CVK, board);
    purchaseCost_Variable = FetchPurchaseVariable(purchaseCost_CVK, board);
    // One missing variable, for example the cost, keeps this false, so the next Send fetches all
    // four again.
    isInitialized = purchasedItemID_Variable && purchaseMethod_Variable && purchaseCompletedLocation_Variable &&
                    purchaseCost_Variable;
}

void PurchaseCompletePack::Send(const std::string& itemID, const std::string& purchaseMethod,
                                const std::string& purchasedLocation, int purchaseCost) {
    // If a variable is still missing afterwards, the others are written and the signal is raised
    // all the same.
    if (!isInitialized) Initialize();
    // The four values form one report, so they are all in place before the raise below. They stay
    // in the variables afterwards, until the next Send overwrites them.
    Write(purchasedItemID_Variable, itemID);
    Write(purchaseMethod_Variable, purchaseMethod);
    Write(purchaseCompletedLocation_Variable, purchasedLocation);
    Write(purchaseCost_Variable, purchaseCost);
    Raise(onPurchaseItemCompletedSignal);
}

void PurchaseCompletePack::Describe(engine::TypeBuilder<PurchaseCompletePack>& t) {
    using P = PurchaseCompletePack;
    // Unlike the attempt pack there is no reply variable: a completion is reported one way, and
    // Send returns nothing.
    t.Field<&P::ItemPurchasingBlackboardKey>("ItemPurchasingBlackboardKey")
        .Field<&P::purchasedItemID_CVK>("purchasedItemID_CVK")
        .RuntimeField<&P::purchasedItemID_Variable>("purchasedItemID_Variable")
        .Field<&P::purchaseMethod_CVK>("purchaseMethod_CVK")
        .RuntimeField<&P::purchaseMethod_Variable>("purchaseMethod_Variable")
        .Field<&P::purchaseCompletedLocation_CVK>("purchaseCompletedLocation_CVK")
        .RuntimeField<&P::purchaseCompletedLocation_Variable>("purchaseCompletedLocation_Variable")
        .Field<&P::purchaseCost_CVK>("purchaseCost_CVK")
        .RuntimeField<&P::purchaseCost_Variable>("purchaseCost_Variable")
        .Field<&P::onPurchaseItemCompletedSignal>("onPurchaseItemCompletedSignal")
        .RuntimeField<&P::isInitialized>("isInitialized");
}

} // namespace game
