#include "game/services/sdk/sdk_services.h"

#include <utility>

#include "framework/foundation/base/reset_hook.h"
#include "game/services/sdk/desktop_edition_sdk.h"
#include "game/services/sdk/desktop_sdks.h"

namespace game {

namespace {

struct Installed {
    std::shared_ptr<ICoreSdk> core = std::make_shared<DesktopCoreSdk>();
    std::shared_ptr<IConsentSdk> consent = std::make_shared<DesktopConsentSdk>();
    std::shared_ptr<IAnalyticsSdk> analytics = std::make_shared<DesktopAnalyticsSdk>();
    std::shared_ptr<IAdMediationSdk> mediation = std::make_shared<NoAdMediationSdk>();
    std::shared_ptr<IEditionSdk> edition = std::make_shared<DesktopEditionSdk>();
};

Installed& State() {
    static Installed installed;
    kestrun::AddResetHookOnce<&SdkServices::ResetState>();
    return installed;
}

template <class Sdk, class Desktop> void Put(std::shared_ptr<Sdk>& slot, std::shared_ptr<Sdk> sdk) {
    slot = sdk != nullptr ? std::move(sdk) : std::make_shared<Desktop>();
}

} // namespace

ICoreSdk& SdkServices::Core() { return *State().core; }
IConsentSdk& SdkServices::Consent() { return *State().consent; }
IAnalyticsSdk& SdkServices::Analytics() { return *State().analytics; }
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

void SdkServices::InstallMediation(std::shared_ptr<IAdMediationSdk> sdk) {
    Put<IAdMediationSdk, NoAdMediationSdk>(State().mediation, std::move(sdk));
}

void SdkServices::InstallEdition(std::shared_ptr<IEditionSdk> sdk) {
    Put<IEditionSdk, DesktopEditionSdk>(State().edition, std::move(sdk));
}

void SdkServices::InstallDesktopStandIns() { State() = Installed{}; }

void SdkServices::ResetState() { InstallDesktopStandIns(); }

} // namespace game
