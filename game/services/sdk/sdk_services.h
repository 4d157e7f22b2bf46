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

#include "game/services/sdk/analytics_sdk.h"
#include "game/services/sdk/consent_sdk.h"
#include "game/services/sdk/core_sdk.h"

namespace game {

class SdkServices {
public:
    SdkServices() = delete;

    static ICoreSdk& Core();
    static IConsentSdk& Consent();
    static IAnalyticsSdk& Analytics();

    // A null SDK puts the desktop stand-in back.
    static void InstallCore(std::shared_ptr<ICoreSdk> sdk);
    static void InstallConsent(std::shared_ptr<IConsentSdk> sdk);
    static void InstallAnalytics(std::shared_ptr<IAnalyticsSdk> sdk);
    // The three desktop stand-ins, fresh.
    static void InstallDesktopStandIns();

    // Back to fresh desktop stand-ins; part of the engine's reset.
    static void ResetState();
};

} // namespace game
