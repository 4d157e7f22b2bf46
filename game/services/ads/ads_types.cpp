#include "game/services/ads/ads_types.h"

#include "engine/core/types/type_registry.h"
#include "game/services/ads/ad_payloads.h"

namespace game {

void RegisterAdsTypes() {
    engine::RegisterType<AdRequestArgs>("AdRequestArgs", &DescribeAdRequestArgs);
    engine::RegisterType<AdCommandArgs>();
}

} // namespace game
