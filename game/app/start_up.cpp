/*
 * Installs the desktop services and then starts the start-up runner. The runner comes last so that
 * the processes it runs find the SDK services, the analytics sink, the ads and the remote values
 * already in place.
 */
#include "game/app/start_up.h"

#include <filesystem>
#include <memory>

#include "engine/content/resources.h"
#include "engine/save/save_game_store.h"
#include "game/services/ads/desktop/desktop_ads.h"
#include "game/services/remote/values/remote_value_file.h"
#include "game/services/sdk/analytics_event_sink.h"
#include "game/services/sdk/sdk_services.h"
#include "game/services/startup/runner/runtime_initializer.h"

namespace game {

namespace {

// A file the run names must be there; the content's own may be left out.
void InstallRemoteValues(const std::string& named) {
    const bool required = !named.empty();
    const std::filesystem::path path =
        required ? std::filesystem::path(named) : std::filesystem::path(engine::Resources::contentRoot()) / kDefaultRemoteFile;
    // Without the default file nothing is installed and the remote values stay as they were. A
    // named file skips this test, so its absence is left to Read, which is told through
    // `required`.
    if (!required && !std::filesystem::exists(path)) return;
    RemoteValues::Install(RemoteValueFile::Read(path.string(), required));
}

} // namespace

void StartUp(const StartUpOptions& options) {
    SdkServices::InstallDesktopStandIns();
    SdkServices::InstallAnalyticsSink(std::make_shared<AnalyticsEventSink>(engine::SaveGameStore::Folder()));
    InstallDesktopAds({});
    InstallRemoteValues(options.remoteFile);
    RuntimeInitializer::Initialize();
}

} // namespace game
