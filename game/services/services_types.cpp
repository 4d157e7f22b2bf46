/*
 * Puts the registration of the remote, ads, start-up, edition and analytics types behind one call,
 * which runs them in that order.
 */
#include "game/services/services_types.h"

#include "game/services/ads/ads_types.h"
#include "game/services/analytics/analytics_types.h"
#include "game/services/edition/edition_types.h"
#include "game/services/remote/remote_types.h"
#include "game/services/startup/startup_types.h"

namespace game {

void RegisterServicesTypes() {
    RegisterRemoteTypes();
    RegisterAdsTypes();
    RegisterStartupTypes();
    RegisterEditionTypes();
    RegisterAnalyticsTypes();
}

} // namespace game
