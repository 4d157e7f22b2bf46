#include "game/app/start_up.h"

#include "game/services/ads/desktop/desktop_ads.h"
#include "game/services/sdk/sdk_services.h"
#include "game/services/startup/runner/runtime_initializer.h"

namespace game {

void StartUp() {
    SdkServices::InstallDesktopStandIns();
    InstallDesktopAds({});
    RuntimeInitializer::Initialize();
}

} // namespace game
