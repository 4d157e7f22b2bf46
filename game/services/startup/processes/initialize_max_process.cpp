/*
 * Ends the mediation step by reporting failure and a finished consent flow once the core SDK is
 * up. OnProcess either reports at once or subscribes and lets OnCoreInitialized report later; both
 * paths meet in ReportNoMediation. The flag waitingForCore_ mirrors the core subscription, and
 * StopWaitingForCore is the one place that clears it. CheckGDPRActiveRoutine is a separate path
 * that follows the consent window and ends with the initialised event instead.
 */
#include "game/services/startup/processes/initialize_max_process.h"

#include "engine/core/diagnostics/debug.h"
#include "game/services/sdk/sdk_services.h"
#include "game/services/startup/processes/startup_report.h"

namespace game {

namespace {

void Log(const char* text, const engine::Object* context) {
    engine::Debug::Log(std::string("KESTRUN-MAX : ") + text, context);
}

} // namespace

void InitializeMAXProcess::OnProcess() {
    // Drops a subscription left by an earlier run that is still waiting, so one core start cannot
    // report twice.
    StopWaitingForCore();
    ICoreSdk& core = SdkServices::Core();
    if (core.IsInitialized()) {
        Log("VORN CORE WAS INITIALIZED, DONT HAVE TO WAIT!", this);
        ReportNoMediation();
        return;
    }
    Log("VORN CORE WAS NOT INITIALIZED, WAITING...", this);
    // Set before subscribing, so that a callback arriving during the subscribe call would still
    // find the flag set and unsubscribe.
    waitingForCore_ = true;
    core.SubscribeInitialized(kestrun::Action<>(this, &InitializeMAXProcess::OnCoreInitialized));
}

void InitializeMAXProcess::OnCoreInitialized() {
    StopWaitingForCore();
    ReportNoMediation();
}

// Called on rerun, core start, failure and destruction. The flag makes repeated calls harmless:
// the second one returns before touching the core SDK.
void InitializeMAXProcess::StopWaitingForCore() {
    if (!waitingForCore_) return;
    waitingForCore_ = false;
    SdkServices::Core().UnsubscribeInitialized(kestrun::Action<>(this, &InitializeMAXProcess::OnCoreInitialized));
}

void InitializeMAXProcess::ReportNoMediation() {
    ExecuteGDPRFlow();
    engine::Debug::Log("Initializing Vorn MAX", this);
}

// No mediation SDK is started: the ad layer hears that mediation failed,
// and the consent flow counts as done.
void InitializeMAXProcess::ReportFailedAndConsentFlowDone() {
    // The failed event goes out before the consent variable is written, so its listeners run while
    // that variable still has its earlier value.
    Raise(maxFailedInitializeEvent_);
    ReportConsentFlowDone();
}

void InitializeMAXProcess::ReportConsentFlowDone() { ReportBool(*this, Blackboard(), isGDPRDoneCVK_.get(), true); }

void InitializeMAXProcess::OnReleaseAfterFailure() {
    // After a failure the core may still come up; without this, OnCoreInitialized would raise the
    // failed event a second time. The finish is left to ReleaseAfterFailure in the base class.
    StopWaitingForCore();
    ReportFailedAndConsentFlowDone();
}

void InitializeMAXProcess::OnSDKInitialized() { Log("MAX INIT PROCESS COMPLETED", this); }

void InitializeMAXProcess::ExecuteGDPRFlow() {
    // Reports come before the finish, so the next process starts with the consent variable already
    // written.
    ReportFailedAndConsentFlowDone();
    TryNotifyFinished();
}

engine::Routine InitializeMAXProcess::CheckGDPRActiveRoutine() {
    // The process can be destroyed while the routine is suspended, so it is held by a reference
    // that is checked again after each frame.
    const engine::Ref<InitializeMAXProcess> self(this);
    const kestrun::Action<> closed(this, &InitializeMAXProcess::OnConsentWindowClosed);
    // Cleared before subscribing, so a close recorded by an earlier wait does not end this one.
    consentWindowClosed_ = false;
    SdkServices::Consent().SubscribeWindowClosed(closed);
    // Ends on whichever comes first: the window reads inactive, the process is gone, or the close
    // event has set the flag. The reference is tested before the member is read. If no window is
    // active at the start, no frame is waited.
    while (SdkServices::Consent().IsWindowActive() && self.get() != nullptr && !consentWindowClosed_)
        co_await engine::NextFrame{};
    // Comes before the check for a destroyed process, so the subscription is removed in that case
    // too; it needs only the local copy of the callback.
    SdkServices::Consent().UnsubscribeWindowClosed(closed);
    if (self.get() == nullptr) co_return;
    ReportConsentFlowDone();
    TryNotifyFinished();
    Raise(maxInitializedEvent_);
}

std::vector<PrivacyLink> InitializeMAXProcess::GetPrivacyLinks(bool addIfAvailable) {
    std::vector<PrivacyLink> links;
    const ToggledStringDictionary* container = privacyLinkContainer_.get();
    if (addIfAvailable || container == nullptr) return links;
    for (const auto& [linkName, url] : container->GetDictionary()) {
        // The consent window opens these: only secure web pages.
        if (url.rfind("https://", 0) != 0) {
            engine::Debug::LogError("KESTRUN-MAX : privacy link " + linkName + " of " + container->name() +
                                        " is not an https address; left out.",
                                    this);
            continue;
        }
        engine::Debug::Log("KESTRUN-MAX : Adding " + linkName + " to privacy link list.", this);
        links.push_back({linkName, url});
    }
    return links;
}

void InitializeMAXProcess::Raise(const engine::Ref<kestrun::EventSignalContainer<>>& event) {
    if (kestrun::EventSignalContainer<>* signal = event.get()) signal->Raise();
}

// Unsubscribes before the base clean-up, so the core SDK keeps no callback into a destroyed
// process.
void InitializeMAXProcess::OnDestroy() {
    StopWaitingForCore();
    InitializeProcess::OnDestroy();
}

void InitializeMAXProcess::Describe(engine::TypeBuilder<InitializeMAXProcess>& t) {
    using engine::FieldAccess;
    using P = InitializeMAXProcess;
    t.Base<InitializeProcess>()
        .Field<&P::doGDPRFlow_>("_doGDPRFlow", FieldAccess::Private)
        .Field<&P::simulateApplies_>("_simulateApplies", FieldAccess::Private)
        .Field<&P::isGDPRDoneCVK_>("_isGDPRDoneCVK", FieldAccess::Private)
        .Field<&P::verboseLogsEnabled_>("_verboseLogsEnabled", FieldAccess::Private)
        .Field<&P::privacyLinkContainer_>("_privacyLinkContainer", FieldAccess::Private)
        .Field<&P::androidRewardedAdUnit_>("_androidRewardedAdUnit", FieldAccess::Private)
        .Field<&P::androidInterstitialAdUnit_>("_androidInterstitialAdUnit", FieldAccess::Private)
        .Field<&P::androidBannerAdUnit_>("_androidBannerAdUnit", FieldAccess::Private)
        .Field<&P::iosRewardedAdUnit_>("_iosRewardedAdUnit", FieldAccess::Private)
        .Field<&P::iosInterstitialAdUnit_>("_iosInterstitialAdUnit", FieldAccess::Private)
        .Field<&P::iosBannerAdUnit_>("_iosBannerAdUnit", FieldAccess::Private)
        .Field<&P::maxSdkKey_>("_maxSdkKey", FieldAccess::Private)
        .Field<&P::maxInitializedEvent_>("_maxInitializedEvent", FieldAccess::Private)
        .Field<&P::maxFailedInitializeEvent_>("_maxFailedInitializeEvent", FieldAccess::Private);
}

} // namespace game
