#include "game/app/start_up.h"

#include <memory>

#include "engine/save/save_game_store.h"
#include "game/services/ads/desktop/desktop_ads.h"
#include "game/services/sdk/analytics_event_sink.h"
#include "game/services/sdk/sdk_services.h"
#include "game/services/startup/runner/runtime_initializer.h"

namespace game {

void StartUp() {
    SdkServices::InstallDesktopStandIns();
    SdkServices::InstallAnalyticsSink(std::make_shared<AnalyticsEventSink>(engine::SaveGameStore::Folder()));
    InstallDesktopAds({});
    RuntimeInitializer::Initialize();
}

} // namespace game
