/*
 * Makes the ad layer's classes known to the engine's type registry, so that content can refer to
 * them. RegisterAdsTypes is the single way in: it registers the payload records, runs the three
 * file-local helpers for operators, handlers and rules, and finishes with the providers, the
 * rewarded video proxy and the simulated panel. Besides types, the helpers register a reset hook
 * and a few methods that are looked up by name.
 */
#include "game/services/ads/ads_types.h"

#include "engine/core/loop/application.h"
#include "engine/core/types/invokable.h"
#include "engine/core/types/type_registry.h"
#include "game/services/ads/ad_payloads.h"
#include "game/services/ads/banner/kestrun_cross_promo.h"
#include "game/services/ads/banner/kw_control_banner.h"
#include "game/services/ads/banner/kw_cross_promo_behaviour.h"
#include "game/services/ads/desktop/simulated_ad_panel.h"
#include "game/services/ads/handlers/banner_ad_handlers.h"
#include "game/services/ads/handlers/video_ad_handlers.h"
#include "game/services/ads/handlers/vorn_ad_request_main_state.h"
#include "game/services/ads/hooks/delay_intersitial_on_fail.h"
#include "game/services/ads/hooks/game_mode_start_blocker_when_displaying_ad.h"
#include "game/services/ads/hooks/handle_intersitial_game_mode.h"
#include "game/services/ads/operators/ad_operators.h"
#include "game/services/ads/operators/cross_promo_view.h"
#include "game/services/ads/operators/fake_ad_operator.h"
#include "game/services/ads/providers/ad_event_provider.h"
#include "game/services/ads/providers/ad_status_provider.h"
#include "game/services/ads/providers/global_injected_flag.h"
#include "game/services/ads/rewarded/rewarded_video_proxy.h"
#include "game/services/ads/rules/interstitial_default_placements_state.h"
#include "game/services/ads/rules/interstitial_default_rule_state.h"
#include "game/services/ads/rules/interstitial_panel_handling_state.h"

namespace game {

namespace {

// Covers the operator interface, the shared bases and the concrete operators. A new operator that
// content should name needs its own line here, since registering a base does not register the
// classes derived from it.
void RegisterOperatorTypes() {
    using engine::RegisterType;
    RegisterType<IKestrunVornAdOperator>();
    RegisterType<BaseAdOperator>();
    RegisterType<BannerAdOperator>();
    RegisterType<VornSuiteBannerOperator>();
    RegisterType<DirectMaxBannerOperator>();
    RegisterType<VornSuiteVideoOperator>();
    RegisterType<VornSuiteInterstitialOperator>();
    RegisterType<VornSuiteRewardedOperator>();
    RegisterType<DirectMaxVideoOperator>();
    RegisterType<DirectMaxInterstitialOperator>();
    RegisterType<DirectMaxRewardedOperator>();
    RegisterType<DirectMaxCrossPromoOperator>();
    RegisterType<FakeAdOperator>();
    // The current cross-promotion view is held statically, outside any scene object, so its
    // clearing is tied to the engine's reset.
    engine::AddResetHook(&CrossPromoView::Reset);
}

void RegisterHandlerTypes() {
    using engine::RegisterType;
    // Registered under a name that differs from the class; content has to use the string, so
    // renaming the class must leave it alone.
    RegisterType<AdRequestListener>("AdRequestSignalListener");
    RegisterType<BaseVornAdHandler>();
    RegisterType<BaseVornBannerAdHandler>();
    RegisterType<BaseVornCrossPromoAdHandler>();
    RegisterType<BaseVornVideoAdHandler>();
    RegisterType<BaseVornInterstitialVideoAdHandler>();
    RegisterType<VornKitInterstitialVideoAdHandler>();
    RegisterType<BaseVornRewardedVideoAdHandler>();
    RegisterType<VornKitRewardedAdHandler>();
    RegisterType<VornAdRequestMainState>();
}

// The interstitial rule, its placement and cover, the game-mode hooks,
// the banner control and the cross-promotion.
void RegisterRuleTypes() {
    using engine::RegisterType;
    // As with the request listener, the registered name is not the class name.
    RegisterType<AdEventListener>("AdEventSignalListener");
    RegisterType<InterstitialDefaultRuleState>();
    RegisterType<InterstitialDefaultPlacementsState>();
    RegisterType<InterstitialPanelHandlingState>();
    RegisterType<DelayIntersitialOnFail>();
    RegisterType<GameModeStartBlockerWhenDisplayingAd>();
    RegisterType<HandleIntersitialGameMode>();
    RegisterType<KWControlBanner>();
    RegisterType<KWCrossPromoBehaviour>();
    RegisterType<KestrunCrossPromo>();
    // Ties a text name to a method so that it can be invoked by that text. The compiler checks the
    // method pointer but not the string, so a renamed method still compiles while the text keeps
    // the old name; callers that use the text depend on it staying the same.
    engine::RegisterInvokable<InterstitialDefaultPlacementsState>("OnGameModeEnd",
                                                                  &InterstitialDefaultPlacementsState::OnGameModeEnd);
    engine::RegisterInvokable<GameModeStartBlockerWhenDisplayingAd>(
        "SimulateInterstitialHidden", &GameModeStartBlockerWhenDisplayingAd::SimulateInterstitialHidden);
    engine::RegisterInvokable<KWCrossPromoBehaviour>("SmallDelayedActivation",
                                                     &KWCrossPromoBehaviour::SmallDelayedActivation);
}

} // namespace

void RegisterAdsTypes() {
    using engine::RegisterType;
    // The description is passed in as a function because the record belongs to the framework,
    // while AdCommandArgs below brings its own Describe.
    RegisterType<AdRequestArgs>("AdRequestArgs", &DescribeAdRequestArgs);
    RegisterType<AdCommandArgs>();
    RegisterOperatorTypes();
    RegisterHandlerTypes();
    RegisterRuleTypes();
    RegisterType<AdEventProvider>();
    RegisterType<GlobalInjectedFlag>();
    RegisterType<AdStatusProvider>();
    // The class sits in the nested ads namespace; the explicit name gives content the plain form
    // without it.
    RegisterType<ads::RewardedVideoProxy>("RewardedVideoProxy");
    RegisterType<SimulatedAdPanel>();
}

} // namespace game
