/*
 * Makes the analytics classes known to the engine in a single call, so that content can name them.
 * State and data types go through RegisterType, graph nodes through the node class registry, and
 * the variable keys through their own function. It has to run before content that uses these types
 * is loaded.
 */
#include "game/services/analytics/analytics_types.h"

#include "engine/core/types/type_registry.h"
#include "engine/graph/node_class_registry.h"
#include "game/services/analytics/ads/ad_event_senders.h"
#include "game/services/analytics/ads/ad_event_state.h"
#include "game/services/analytics/level/game_analytics_event_format.h"
#include "game/services/analytics/level/game_analytics_progression_event_sender_sgmb.h"
#include "game/services/analytics/level/level_attempt_counter.h"
#include "game/services/analytics/level/map_event_handle_state.h"
#include "game/services/analytics/level/progression_tracking_node.h"
#include "game/services/analytics/level/set_analytic_data.h"
#include "game/services/analytics/level/vorn_analytics_event_sender_state.h"
#include "game/services/analytics/level/vorn_analytics_event_utility.h"
#include "game/services/analytics/purchase/market_purchase_event_controller.h"
#include "game/services/analytics/purchase/market_purchase_event_helper.h"
#include "game/services/analytics/purchase/purchase_packs.h"
#include "game/services/analytics/ui/handle_ui_button_events.h"
#include "game/services/analytics/ui/ui_button_click_event.h"
#include "game/services/analytics/ui/ui_event_button.h"

namespace game {

void RegisterAnalyticsTypes() {
    using engine::RegisterType;
    // The shared base of the four ad senders that follow; each of them names it as its base in
    // Describe.
    RegisterType<AdEventState>();
    RegisterType<GAAdEventSenderState>();
    RegisterType<VornAnalyticsAdEventSenderState>();
    RegisterType<FireBaseAdEventSenderState>();
    RegisterType<AdjustAdEventSenderState>();
    RegisterType<VornAnalyticsEventSenderState>();
    RegisterType<VornAnalyticsEventUtility>();
    RegisterType<GameAnalyticsEventFormat>();
    RegisterType<GameAnalyticsProgressionEventSenderSGMB>();
    RegisterType<LevelAttemptCounter>();
    RegisterType<MapEventHandleState>();
    // Graph nodes are registered under an explicit string. Content refers to a node by that
    // string, so renaming the C++ class is harmless as long as the text stays the same, while
    // changing the text breaks existing graphs.
    engine::NodeClassRegistry::Register<SetAnalyticData>("SetAnalyticData");
    engine::NodeClassRegistry::Register<GameAnalyticsSendProgressionTrackingEvent>(
        "GameAnalyticsSendProgressionTrackingEvent");
    RegisterAnalyticsKeys();
    RegisterType<UIEventButton>();
    RegisterType<HandleUIButtonEvents>();
    RegisterType<PurchaseAttemptPack>();
    RegisterType<PurchaseCompletePack>();
    RegisterType<MarketPurchaseEventController>();
    RegisterType<MarketPurchaseEventHelper>();
}

} // namespace game
