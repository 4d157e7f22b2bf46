/*
 * Builds the end-of-level design event and sends it if consent allows. The text is returned even
 * when consent holds it back, so a non-empty answer does not prove sending.
 */
#include "game/services/analytics/ads/ga_event_proxy.h"

#include "game/services/analytics/analytics_front.h"

namespace game {

std::string GAEventProxy::SendToGAOnGameFinish(int level, const std::string& category, const std::string& outcome,
                                               const std::string& value) {
    if (!InternetReachable()) return {};
    std::string event =
        "GameFinish:level_" + std::to_string(level) + ":" + category + ":outcome_" + outcome + ":" + value;
    if (IAnalyticsSdk* ga = DesignAnalytics()) ga->NewDesignEvent(event);
    return event;
}

} // namespace game
