#include "game/services/sdk/sdk_services.h"

#include <utility>

#include "framework/foundation/base/reset_hook.h"
#include "game/services/sdk/analytics_event_sink.h"
#include "game/services/sdk/desktop_edition_sdk.h"
#include "game/services/sdk/desktop_sdks.h"

namespace game {

namespace {

struct Installed {
    std::shared_ptr<ICoreSdk> core = std::make_shared<DesktopCoreSdk>();
    std::shared_ptr<IConsentSdk> consent = std::make_shared<DesktopConsentSdk>();
    std::shared_ptr<IAnalyticsSdk> analytics = std::make_shared<DesktopAnalyticsSdk>();
    std::shared_ptr<IPublisherAnalyticsSdk> publisherAnalytics = std::make_shared<DesktopPublisherAnalyticsSdk>();
    std::shared_ptr<IDeviceReachability> reachability = std::make_shared<DesktopReachability>();
    std::shared_ptr<AnalyticsEventSink> sink;
    std::shared_ptr<IAdMediationSdk> mediation = std::make_shared<NoAdMediationSdk>();
    std::shared_ptr<IEditionSdk> edition = std::make_shared<DesktopEditionSdk>();
};

// Built on first use, so the order of static initialisation between files does not matter. The
// reset hook is added here too: a run that never asks for an SDK has no state to put back.
Installed& State() {
    static Installed installed;
    kestrun::AddResetHookOnce<&SdkServices::ResetState>();
    return installed;
}

// Desktop appears in no parameter, so callers have to name both types. It is built only when sdk
// is null.
template <class Sdk, class Desktop> void Put(std::shared_ptr<Sdk>& slot, std::shared_ptr<Sdk> sdk) {
    slot = sdk != nullptr ? std::move(sdk) : std::make_shared<Desktop>();
}

} // namespace

ICoreSdk& SdkServices::Core() { return *State().core; }
IConsentSdk& SdkServices::Consent() { return *State().consent; }
IAnalyticsSdk& SdkServices::Analytics() { return *State().analytics; }
IPublisherAnalyticsSdk& SdkServices::PublisherAnalytics() { return *State().publisherAnalytics; }
IDeviceReachability& SdkServices::Reachability() { return *State().reachability; }
AnalyticsEventSink* SdkServices::AnalyticsSink() { return State().sink.get(); }
IAdMediationSdk& SdkServices::Mediation() { return *State().mediation; }
IEditionSdk& SdkServices::Edition() { return *State().edition; }

void SdkServices::InstallCore(std::shared_ptr<ICoreSdk> sdk) {
    Put<ICoreSdk, DesktopCoreSdk>(State().core, std::move(sdk));
}
void SdkServices::InstallConsent(std::shared_ptr<IConsentSdk> sdk) {
    Put<IConsentSdk, DesktopConsentSdk>(State().consent, std::move(sdk));
}
void SdkServices::InstallAnalytics(std::shared_ptr<IAnalyticsSdk> sdk) {
    Put<IAnalyticsSdk, DesktopAnalyticsSdk>(State().analytics, std::move(sdk));
}
void SdkServices::InstallPublisherAnalytics(std::shared_ptr<IPublisherAnalyticsSdk> sdk) {
    Put<IPublisherAnalyticsSdk, DesktopPublisherAnalyticsSdk>(State().publisherAnalytics, std::move(sdk));
}
void SdkServices::InstallReachability(std::shared_ptr<IDeviceReachability> device) {
    Put<IDeviceReachability, DesktopReachability>(State().reachability, std::move(device));
}
void SdkServices::InstallAnalyticsSink(std::shared_ptr<AnalyticsEventSink> sink) { State().sink = std::move(sink); }

void SdkServices::InstallMediation(std::shared_ptr<IAdMediationSdk> sdk) {
    Put<IAdMediationSdk, NoAdMediationSdk>(State().mediation, std::move(sdk));
}

void SdkServices::InstallEdition(std::shared_ptr<IEditionSdk> sdk) {
    Put<IEditionSdk, DesktopEditionSdk>(State().edition, std::move(sdk));
}

// Drops this side's share of each installed SDK. A test that holds its own shared_ptr to a double
// still has it, but the game no longer reaches it.
void SdkServices::InstallDesktopStandIns() { State() = Installed{}; }

void SdkServices::ResetState() { InstallDesktopStandIns(); }

} // namespace game
