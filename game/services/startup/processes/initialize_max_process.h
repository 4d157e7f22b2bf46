#pragma once
// The ad-mediation and consent start-up process. It waits for the
// publisher's core SDK (at once when the core is already up), then reports
// that mediation did not initialise (no mediation SDK is started here) and
// that the consent flow is done, and finishes:
//
//   {"type": "InitializeMAXProcess", "fields": {"_priority": 0,
//     "_isGDPRDoneCVK": "startup/keys/IsGDPRDone",
//     "_maxInitializedEvent": "startup/events/MaxInitialized",
//     "_maxFailedInitializeEvent": "startup/events/MaxFailedInitialize",
//     "_privacyLinkContainer": "startup/PrivacyLinks"}}
//
// "Consent flow done" is not "consent granted": the consent SDK answers
// what was granted. The SDK key and the ad units are authored here and
// never logged.
//
// ExecuteGDPRFlow, CheckGDPRActiveRoutine, OnSDKInitialized and
// GetPrivacyLinks are there for a real mediation adapter; nothing in the
// game starts them.

#include <vector>

#include "engine/core/loop/routine.h"
#include "engine/core/objects/object.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/foundation/services/generic_key.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "game/level_flow/glue/toggled_string_dictionary.h"
#include "game/services/sdk/consent_sdk.h"
#include "game/services/startup/runner/initialize_process.h"

namespace game {

class InitializeMAXProcess : public InitializeProcess {
public:
    // Logs "KESTRUN-MAX : MAX INIT PROCESS COMPLETED".
    void OnSDKInitialized();
    // The failed event, consent flow done, finished.
    void ExecuteGDPRFlow();
    // Waits while the consent window is open and not closed; then consent
    // flow done, finished and the initialised event. Started by the caller.
    engine::Routine CheckGDPRActiveRoutine();
    // The switched-on links of the privacy container (an address that is not
    // https is left out, logged); none with addIfAvailable.
    std::vector<PrivacyLink> GetPrivacyLinks(bool addIfAvailable);

    bool IsWaitingForCore() const { return waitingForCore_; }

    // --- authored settings, for content made in code
    void SetGDPRDoneKey(kestrun::boolCVK* key) { isGDPRDoneCVK_ = key; }
    void SetEvents(kestrun::EventSignalContainer<>* initialized, kestrun::EventSignalContainer<>* failed) {
        maxInitializedEvent_ = initialized;
        maxFailedInitializeEvent_ = failed;
    }
    void SetPrivacyLinkContainer(ToggledStringDictionary* container) { privacyLinkContainer_ = container; }

    void OnDestroy() override;
    static void Describe(engine::TypeBuilder<InitializeMAXProcess>& t);

protected:
    void OnProcess() override;
    void OnReleaseAfterFailure() override;

private:
    void OnCoreInitialized();
    void StopWaitingForCore();
    void ReportNoMediation();
    void ReportFailedAndConsentFlowDone();
    void ReportConsentFlowDone();
    void OnConsentWindowClosed() { consentWindowClosed_ = true; }
    static void Raise(const engine::Ref<kestrun::EventSignalContainer<>>& event);

    bool doGDPRFlow_ = true;
    bool simulateApplies_ = false;
    engine::Ref<kestrun::boolCVK> isGDPRDoneCVK_;
    bool verboseLogsEnabled_ = false;
    engine::Ref<ToggledStringDictionary> privacyLinkContainer_;
    engine::Ref<kestrun::GenericKey> androidRewardedAdUnit_;
    engine::Ref<kestrun::GenericKey> androidInterstitialAdUnit_;
    engine::Ref<kestrun::GenericKey> androidBannerAdUnit_;
    engine::Ref<kestrun::GenericKey> iosRewardedAdUnit_;
    engine::Ref<kestrun::GenericKey> iosInterstitialAdUnit_;
    engine::Ref<kestrun::GenericKey> iosBannerAdUnit_;
    engine::Ref<kestrun::GenericKey> maxSdkKey_;
    engine::Ref<kestrun::EventSignalContainer<>> maxInitializedEvent_;
    engine::Ref<kestrun::EventSignalContainer<>> maxFailedInitializeEvent_;

    bool waitingForCore_ = false;
    bool consentWindowClosed_ = false;
};

} // namespace game
