#pragma once
// The placements and request tags the game's own code puts into ad
// requests (authored requests carry their own). Analytics and edition
// events repeat them, so they are written once.

namespace game::ad_placements {

// The interstitial asked for when a level is greeted.
inline constexpr const char* kLevelStart = "level_start";
// The banner handler's show at enter: placement and tag.
inline constexpr const char* kBannerHandlerOnEnter = "VornBannerAdHandlerOnEnter";
inline constexpr const char* kBannerHandlerOnEnterTag = "OnEnter";
// The handlers' test buttons.
inline constexpr const char* kTestShowAd = "TestShowAd";
inline constexpr const char* kTestShowAdTag = "TestShowAdTag";
inline constexpr const char* kTestHideAd = "TestHideAd";
inline constexpr const char* kTestHideAdTag = "TestHideAdTag";
// Banner control and cross-promotion: placement and tag are the same text.
inline constexpr const char* kControlBanner = "ControlBanner";
inline constexpr const char* kCrossPromo = "KWCrossPromoBehaviour";
// The privacy-settings button hides and shows the banner around the consent window.
inline constexpr const char* kPrivacySettingsButton = "ReActivatePrivacySettingsButton";
// The developer console's ad actions.
inline constexpr const char* kDebug = "Debug";

} // namespace game::ad_placements
