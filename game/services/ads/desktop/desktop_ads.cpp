/*
 * Puts the simulated ads into the slots the game asks for videos, and clears the result, rope and
 * edition slots on the engine's reset. The SDK and the front live in one static state, because the
 * slots receive the front's bare address and it must outlive them.
 */
#include "game/services/ads/desktop/desktop_ads.h"

#include <memory>

#include "framework/foundation/base/reset_hook.h"
#include "game/level_flow/results/result_services.h"
#include "game/rope/extra_rope/extra_rope_ads.h"
#include "game/services/ads/desktop/mediation_edition_ad_player.h"
#include "game/services/ads/rewarded/proxy_edition_ads.h"
#include "game/services/sdk/sdk_services.h"

namespace game {

namespace {

struct Installed {
    std::shared_ptr<DesktopAdMediationSdk> sdk;
    ProxyEditionAds front;
};

Installed& State() {
    static Installed installed;
    return installed;
}

void Uninstall() {
    Installed& state = State();
    // Compared first, so a front that someone else has set since then survives the reset.
    if (ExtraRopeAds::Current() == &state.front) ExtraRopeAds::Reset();
    if (ResultServices::Ads() == &state.front) ResultServices::SetAds(nullptr);
    state.sdk = nullptr;
    DesktopEditionAds::SetPlayer(nullptr);
}

} // namespace

void InstallDesktopAds(const DesktopAdsOptions& options) {
    kestrun::AddResetHookOnce<&Uninstall>();
    Installed& state = State();
    // Installing again swaps in a new SDK with the new options, while the front keeps its address.
    state.sdk = std::make_shared<DesktopAdMediationSdk>(options.answer);
    if (options.panel) state.sdk->SetPanelTemplate(kSimulatedAdPanelTemplate);
    SdkServices::InstallMediation(state.sdk);
    ResultServices::SetAds(&state.front);
    ExtraRopeAds::Set(&state.front);
    // The edition front's videos are the same simulated ads.
    DesktopEditionAds::SetPlayer(std::make_shared<MediationEditionAdPlayer>());
}

DesktopAdMediationSdk* DesktopAds() { return State().sdk.get(); }

} // namespace game
