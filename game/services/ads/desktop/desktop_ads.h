#pragma once
// The desktop's ads for a run of the game: the simulated mediation SDK and
// the edition front the level flow and the rope offers ask for videos.
//
//   InstallDesktopAds({.answer = DesktopAdAnswer::Reward, .panel = visibleWindow});
//   DesktopAds()->SetAnswer(DesktopAdAnswer::FailToDisplay);   // a test changes its mind
//
// With the panel, each ad is the simulated panel ("ads/SimulatedAdPanel")
// the player closes; without, each is answered at once. The engine's reset
// takes both out again.

#include "game/services/ads/desktop/desktop_ad_mediation_sdk.h"

namespace game {

struct DesktopAdsOptions {
    DesktopAdAnswer answer = DesktopAdAnswer::Reward;
    bool panel = false;
};

inline constexpr const char* kSimulatedAdPanelTemplate = "ads/SimulatedAdPanel";

void InstallDesktopAds(const DesktopAdsOptions& options);
// The installed stand-in; none before InstallDesktopAds or after the reset.
DesktopAdMediationSdk* DesktopAds();

} // namespace game
