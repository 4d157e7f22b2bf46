#pragma once
// Where the game finds the outside SDKs. The app installs the desktop
// stand-ins at start; a test installs its doubles:
//
//   auto core = std::make_shared<FakeCoreSdk>();
//   SdkServices::InstallCore(core);
//   SdkServices::Core().IsInitialized();   // asks the double
//
// Until something is installed, and after the engine's reset, the desktop
// stand-ins answer, so code that runs without the app (other test
// binaries, tools) never meets a missing SDK.

#include <memory>

#include "game/services/sdk/ad_mediation_sdk.h"
#include "game/services/sdk/analytics_sdk.h"
#include "game/services/sdk/consent_sdk.h"
#include "game/services/sdk/core_sdk.h"
#include "game/services/sdk/device_reachability.h"
#include "game/services/sdk/edition_sdk.h"
#include "game/services/sdk/publisher_analytics_sdk.h"

namespace game {

class AnalyticsEventSink;

class SdkServices {
public:
    SdkServices() = delete;

    static ICoreSdk& Core();
    static IConsentSdk& Consent();
    static IAnalyticsSdk& Analytics();
    static IPublisherAnalyticsSdk& PublisherAnalytics();
    static IDeviceReachability& Reachability();
    // No mediation SDK until one is installed (the app installs the ad
    // layer's desktop stand-in): nothing ready, every show fails at once.
    static IAdMediationSdk& Mediation();
    static IEditionSdk& Edition();

    // A null SDK puts the desktop stand-in back.
    static void InstallCore(std::shared_ptr<ICoreSdk> sdk);
    static void InstallConsent(std::shared_ptr<IConsentSdk> sdk);
    static void InstallAnalytics(std::shared_ptr<IAnalyticsSdk> sdk);
    static void InstallPublisherAnalytics(std::shared_ptr<IPublisherAnalyticsSdk> sdk);
    static void InstallReachability(std::shared_ptr<IDeviceReachability> device);
    static void InstallMediation(std::shared_ptr<IAdMediationSdk> sdk);
    static void InstallEdition(std::shared_ptr<IEditionSdk> sdk);
    // The desktop stand-ins, fresh, no mediation SDK and no event file.
    static void InstallDesktopStandIns();
    // Where the desktop analytics stand-ins record their events (the app:
    // analytics.jsonl in the save folder); null: nowhere.
    static void InstallAnalyticsSink(std::shared_ptr<AnalyticsEventSink> sink);
    static AnalyticsEventSink* AnalyticsSink();

    // Back to fresh desktop stand-ins; part of the engine's reset.
    static void ResetState();
};

} // namespace game
