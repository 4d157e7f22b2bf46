#include "game/services/services_types.h"

#include "game/services/ads/ads_types.h"
#include "game/services/edition/edition_types.h"
#include "game/services/startup/startup_types.h"

namespace game {

void RegisterServicesTypes() {
    RegisterAdsTypes();
    RegisterStartupTypes();
    RegisterEditionTypes();
}

} // namespace game
