/*
 * Carries the shared part of an ad kind between actor enter and exit: show requests arrive by
 * signal, pass a gate the kind can override and go to the kind's show step, while results come
 * back through one callback and go out on signals. Enter binds the variables first, then
 * subscribes, and loads last. Exit and destruction undo the subscriptions through the same
 * routine. Answers made without an operator take the same path as reported results.
 */
#include "game/services/ads/handlers/base_vorn_ad_handler.h"

#include "engine/core/diagnostics/debug.h"
#include "game/services/ads/ad_placements.h"

namespace game {

namespace {
// The error code of a show or load that had no operator to go to.
constexpr int kNoOperatorError = -1;
} // namespace

using Handler = BaseVornAdHandler;

std::string Handler::AdUnit() const { return androidAdUnit_ ? androidAdUnit_->ID() : std::string(); }

void Handler::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    // Dropping leftovers first keeps a second enter, without an exit in between, from subscribing
    // twice.
    StopListening();
    for (auto* field : {&isBeingDisplayed_, &isReady_}) field->SetOwner(this);
    currentLevelIndex_.SetOwner(this);
    isBeingDisplayed_.Get(VariableBlackboard());
    isReady_.Get(VariableBlackboard());
    currentLevelIndex_.Get(VariableBlackboard());
    // The Get calls above must come first, since the operator is handed whatever Variable() yields
    // at this moment.
    if (adOperator_) {
        adOperator_->SetAdUnit(AdUnit());
        adOperator_->SetCurrentLevelIndex(currentLevelIndex_.Variable());
        adOperator_->SetIsReady(isReady_.Variable());
    }
    if ((requestedReady_ = isReady_.Variable()))
        requestedReady_->onRequest() += kestrun::Action<kestrun::IVariable<bool>*>(this, &Handler::OnRequestIsReady);
    requestShowAd_.onInvoked = kestrun::Action<AdRequestArgs>(this, &Handler::ExecuteRequestShowAd);
    requestShowAd_.RegisterTry();
    RegisterMaxCallbacks();
    callbacksRegistered_ = true;
    if (kestrun::IUpdateBehaviour* updates = UpdateBehaviour()) {
        updates->SubscribeOnUpdate(kestrun::Action<>(this, &Handler::OnUpdate));
        updating_ = updates;
    }
    // Loading comes last so that a result reported during the call already finds the callback and
    // the variables in place.
    if (loadAtEnter_) ExecuteLoad();
}

void Handler::OnActorExit() {
    MonoStateComponent::OnActorExit();
    StopListening();
}

// Runs from enter, exit and destruction, so it has to bear repeated calls: the ready variable, the
// callback flag and the update source are cleared once released.
void Handler::StopListening() {
    if (requestedReady_)
        requestedReady_->onRequest() -= kestrun::Action<kestrun::IVariable<bool>*>(this, &Handler::OnRequestIsReady);
    requestedReady_ = nullptr;
    requestShowAd_.UnregisterTry();
    // The operator is held by a shared pointer; without this flag, the call at the start of the
    // first enter would wipe a callback this handler never set.
    if (callbacksRegistered_) UnregisterMaxCallbacks();
    callbacksRegistered_ = false;
    if (kestrun::IUpdateBehaviour* updates = updating_.get())
        updates->UnsubscribeOnUpdate(kestrun::Action<>(this, &Handler::OnUpdate));
    updating_ = nullptr;
}

void Handler::RegisterMaxCallbacks() {
    if (adOperator_) adOperator_->SetResultCallback(AdResultCallback(this, &Handler::OnOperatorResult));
}

void Handler::UnregisterMaxCallbacks() {
    if (adOperator_) adOperator_->SetResultCallback({});
}

// With continuous checks off, this is the only place where the handler itself refreshes the ready
// variable.
void Handler::OnRequestIsReady(kestrun::IVariable<bool>*) { isReady_.SetValue(GetIsReadyFromMax()); }

void Handler::ExecuteRequestShowAd(AdRequestArgs args) {
    // A denied request ends here with a log line: no attempt or result signal is raised, and the
    // latest placement and tag stay as they were.
    if (!CheckShouldShow()) {
        engine::Debug::Log("KESTRUN-MAX : Request denied because should show false", this);
        return;
    }
    std::unique_ptr<AdAdditionalData> additionalData;
    // Without a parameter dictionary the show step receives null. The data belongs to this call
    // and is freed when it returns, so a show step that needs it later must keep a copy.
    if (args.ParameterDictionary) {
        additionalData = std::make_unique<AdAdditionalData>();
        for (const auto& [key, value] : *args.ParameterDictionary) additionalData->Insert(key, value);
    }
    if (kestrun::AdEventSignalContainer* attempt = attempt_.get()) attempt->Raise(AttemptResultOf(args));
    latestRequestedAdPlacement_ = args.Placement;
    latestRequestedAdTag_ = args.RequestTag;
    OnRequestShowAd(args, additionalData.get());
}

void Handler::TestShowAd() {
    AdRequestArgs args;
    args.OverridingAdUnitID = AdUnit();
    args.Placement = ad_placements::kTestShowAd;
    args.RequestTag = ad_placements::kTestShowAdTag;
    ExecuteRequestShowAd(args);
}

// The ready check precedes the early return, so it does not depend on a pending retry. The timer
// advances only while a retry is pending, and clearing the flag after the load makes one
// SetShouldRetryLoading(true) lead to one load.
void Handler::OnUpdate() {
    if (continuousReadyChecks_) isReady_.SetValue(GetIsReadyFromMax());
    if (!shouldRetryLoading_) return;
    loadRetryTimer_.Tick(1.0f);
    if (!loadRetryTimer_.IsFinished()) return;
    engine::Debug::Log("KESTRUN-MAX : Retrying to Load Rewarded", this);
    ExecuteLoad();
    shouldRetryLoading_ = false;
    loadRetryTimer_.Reset();
}

kestrun::AdEventSignalContainer* Handler::ResultSignal(AdResult result) const {
    switch (result) {
    case AdResult::Loaded: return loaded_.get();
    case AdResult::LoadFailed: return loadFailed_.get();
    case AdResult::Clicked: return clicked_.get();
    default: return nullptr;
    }
}

// The variable changes before the signal is raised, so a listener on Displayed or Hidden already
// reads the new value. Loaded, for example, leaves the variable alone. A result without a signal
// can still change the variable but is announced nowhere.
void Handler::OnOperatorResult(AdResult result, kestrun::AdEventArgs args) {
    if (result == AdResult::Displayed) isBeingDisplayed_.SetValue(true);
    else if (result == AdResult::Hidden || result == AdResult::FailedToDisplay) isBeingDisplayed_.SetValue(false);
    if (kestrun::AdEventSignalContainer* signal = ResultSignal(result)) signal->Raise(args);
}

// For a video kind without an operator, FailedToDisplay sets the displayed variable to false and
// raises the failed signal with an event built from the request and ErrorCode -1.
void Handler::AnswerWithoutAd(AdResult result, const AdRequestArgs& args, const std::string& why) {
    engine::Debug::LogError("KESTRUN-MAX : " + adDebugName_ + " cannot show \"" + args.Placement + "\": " + why, this);
    kestrun::AdEventArgs answer = AttemptResultOf(args);
    answer.ErrorCode = kNoOperatorError;
    OnOperatorResult(result, answer);
}

void Handler::SetResultSignals(kestrun::AdEventSignalContainer* attempt, kestrun::AdEventSignalContainer* loaded,
                               kestrun::AdEventSignalContainer* loadFailed, kestrun::AdEventSignalContainer* clicked) {
    attempt_ = attempt;
    loaded_ = loaded;
    loadFailed_ = loadFailed;
    clicked_ = clicked;
}

void Handler::SetAdUnits(kestrun::GenericKey* ios, kestrun::GenericKey* android) {
    iosAdUnit_ = ios;
    androidAdUnit_ = android;
}

void Handler::SetLoadOptions(bool loadAtEnter, bool continuousReadyChecks, float retryDelay) {
    loadAtEnter_ = loadAtEnter;
    continuousReadyChecks_ = continuousReadyChecks;
    loadRetryTimer_.SetDuration(retryDelay);
}

void Handler::OnDestroy(bool applicationQuitting) {
    StopListening();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void Handler::Describe(engine::TypeBuilder<Handler>& t) {
    using engine::FieldAccess;
    t.Base<kestrun::MonoStateComponent>()
        .Field<&Handler::adDebugName_>("_adDebugName", FieldAccess::Private)
        .Field<&Handler::loadAtEnter_>("_loadAtEnter", FieldAccess::Private)
        .Field<&Handler::continuousReadyChecks_>("_continuousReadyChecks", FieldAccess::Private)
        .Field<&Handler::loadRetryTimer_>("_loadRetryTimer", FieldAccess::Private)
        .Field<&Handler::requestShowAd_>("_requestShowAd", FieldAccess::Private)
        .Field<&Handler::attempt_>("_attempt", FieldAccess::Private)
        .Field<&Handler::loaded_>("_loaded", FieldAccess::Private)
        .Field<&Handler::loadFailed_>("_loadFailed", FieldAccess::Private)
        .Field<&Handler::clicked_>("_clicked", FieldAccess::Private)
        .Field<&Handler::isBeingDisplayed_>("_isBeingDisplayed", FieldAccess::Private)
        .Field<&Handler::isReady_>("_isReady", FieldAccess::Private)
        .Field<&Handler::currentLevelIndex_>("_currentLevelIndex", FieldAccess::Private)
        .Field<&Handler::shouldRetryLoading_>("_shouldRetryLoading", FieldAccess::Private)
        .RuntimeField<&Handler::latestRequestedAdPlacement_>("_latestRequestedAdPlacement")
        .RuntimeField<&Handler::latestRequestedAdTag_>("_latestRequestedAdTag")
        .Field<&Handler::iosAdUnit_>("_iosAdUnit", FieldAccess::Private)
        .Field<&Handler::androidAdUnit_>("_androidAdUnit", FieldAccess::Private)
        .Field<&Handler::adOperator_>("_adOperator", FieldAccess::Private);
}

} // namespace game
