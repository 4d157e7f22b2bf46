/*
 * Decides when the ad handlers may start. Entering starts the ad-running state at once when the
 * consent check is off; otherwise it waits in up to two stages, for the global blackboard that
 * holds the done flag and then for the flag to be true. A true flag leads to a consent query,
 * whose answer decides whether the layer starts. Exit stops what was started and drops the
 * subscriptions.
 */
#include "game/services/ads/handlers/vorn_ad_request_main_state.h"

#include "engine/core/diagnostics/debug.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "game/services/sdk/sdk_services.h"

namespace game {

using State = VornAdRequestMainState;

bool AdConsentAllows() {
    IConsentSdk& consent = SdkServices::Consent();
    return consent.UserStatus() == ConsentUserStatus::NotApplicable || consent.IsAdConsentGranted();
}

// Only the first call's pool counts: when the owner has already initialised the state, the null
// call from OnAnyEnter changes nothing.
void State::Initialize(kestrun::IScriptableObjectPool* pool) {
    if (isInitialized_) return;
    isInitialized_ = true;
    adRunningState_.InitializeIfNeedsInitialize(pool);
}

void State::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    // An owner that does not initialise its states still gets a running layer.
    Initialize(nullptr);
    Unsubscribe();
    loggedWaiting_ = false;
    if (!checkForGDPRAdConsent_) {
        StartRunning();
        return;
    }
    // The start-up blackboard may come later (or never, in a scene run
    // without the start-up processes): wait for it rather than miss it.
    if (isGDPRDone_.IsGlobal() && !kestrun::GlobalBlackboardKeeper::Contains(isGDPRDone_.BlackboardKey.get())) {
        LogWaiting();
        kestrun::GlobalBlackboardKeeper::onBlackboardAdded() +=
            kestrun::Action<const kestrun::BlackboardKey*>(this, &State::OnBlackboardAdded);
        waitingForBlackboard_ = true;
        return;
    }
    FollowDoneFlag();
}

void State::OnBlackboardAdded(const kestrun::BlackboardKey* key) {
    // Other blackboards come through the same event, so only the one holding the flag ends the
    // wait.
    if (key != isGDPRDone_.BlackboardKey.get() || !IsRunning()) return;
    StopWaitingForBlackboard();
    FollowDoneFlag();
}

void State::FollowDoneFlag() {
    isGDPRDone_.SetOwner(this);
    isGDPRDone_.Get(VariableBlackboard());
    // Subscribing before reading leaves no gap in which a change to true could be missed; should
    // both paths fire, TryStart ignores the second once the layer runs.
    isGDPRDone_.SubscribeVariableValueChanged(kestrun::Action<bool>(this, &State::OnGDPRDoneChanged));
    subscribed_ = isGDPRDone_.Variable() != nullptr;
    if (isGDPRDone_.Value()) TryStart();
    else LogWaiting();
}

void State::LogWaiting() {
    if (loggedWaiting_) return;
    loggedWaiting_ = true;
    engine::Debug::Log("KESTRUN-MAX : Waiting for GDPR to resolve", this);
}

void State::OnGDPRDoneChanged(bool done) {
    if (done && IsRunning()) TryStart();
}

void State::TryStart() {
    // When the done flag goes true, false, true, the second true must not enter the running state
    // again. After a refusal stateIsRunning_ is still false, so a later true does query consent
    // again.
    if (stateIsRunning_) return;
    if (!AdConsentAllows()) {
        engine::Debug::Log("KESTRUN-MAX : Consent was not granted, ad request states won't be running!", this);
        return;
    }
    engine::Debug::Log("KESTRUN-MAX : Consent was GRANTED!, AD REQUEST STATES WILL BE RUNNING WOHOO!", this);
    StartRunning();
}

void State::StartRunning() {
    // Set even when no ad-running state is configured, so the error below is not logged again at
    // each later true of the flag.
    stateIsRunning_ = true;
    kestrun::IActorState* running = adRunningState_.State();
    if (running == nullptr) {
        engine::Debug::LogError("VornAdRequestMainState: no ad-running state is set; no ad handler runs.", this);
        return;
    }
    running->CheckoutEnter(Main());
}

void State::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    if (stateIsRunning_) {
        stateIsRunning_ = false;
        if (kestrun::IActorState* running = adRunningState_.State()) running->CheckoutExit();
    }
    Unsubscribe();
}

void State::StopWaitingForBlackboard() {
    if (!waitingForBlackboard_) return;
    waitingForBlackboard_ = false;
    kestrun::GlobalBlackboardKeeper::onBlackboardAdded() -=
        kestrun::Action<const kestrun::BlackboardKey*>(this, &State::OnBlackboardAdded);
}

void State::Unsubscribe() {
    StopWaitingForBlackboard();
    if (subscribed_) isGDPRDone_.UnsubscribeVariableValueChanged(kestrun::Action<bool>(this, &State::OnGDPRDoneChanged));
    subscribed_ = false;
}

void State::OnDestroy(bool applicationQuitting) {
    // The keeper's event and the variable may outlive this object, and their callbacks point at
    // it.
    Unsubscribe();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void State::Describe(engine::TypeBuilder<State>& t) {
    using engine::FieldAccess;
    t.Base<kestrun::MonoStateComponent>()
        .Field<&State::isGDPRDone_>("_isGDPRDone", FieldAccess::Private)
        .Field<&State::checkForGDPRAdConsent_>("_checkForGDPRAdConsent", FieldAccess::Private)
        .Field<&State::adRunningState_>("_adRunningState", FieldAccess::Private)
        .RuntimeField<&State::stateIsRunning_>("_stateIsRunning")
        .RuntimeField<&State::isInitialized_>("_isInitialized");
}

} // namespace game
