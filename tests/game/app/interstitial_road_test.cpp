// The interstitials of the road: the headless run over levels 1-6 shows
// the ones the rule allows (and a remote file can switch them off), and a
// level whose greet brings one starts only once it is closed.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "child_run.h"
#include "engine/content/resources.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/application.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/foundation/services/generic_key.h"
#include "framework/variables/key_families/framework_keys.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "game/app/start_up.h"
#include "game/level_flow/wiring/level_wiring.h"
#include "game/services/ads/desktop/desktop_ads.h"
#include "game/services/ads/desktop/simulated_ad_panel.h"
#include "engine/graph/graph_owner.h"
#include "level_play.h"

namespace game::test {
namespace {

using Environment = std::vector<std::pair<std::string, std::string>>;

Environment OwnHome(const std::string& folder) { return {{"HOME", folder}, {"XDG_DATA_HOME", folder + "/data"}}; }

// Enough frames for the scripted road to win level 6.
constexpr const char* kSixLevels = "1800";

std::vector<std::string> InterstitialLines(const std::string& log) {
    std::vector<std::string> lines;
    for (size_t at = log.find("Autoplay: interstitial"); at != std::string::npos;
         at = log.find("Autoplay: interstitial", at + 1))
        lines.push_back(log.substr(at, log.find('\n', at) - at));
    return lines;
}

std::string WriteFile(const std::string& folder, const std::string& name, const std::string& text) {
    const std::string path = folder + "/" + name;
    std::ofstream(path) << text;
    return path;
}

// The content's rule (the first ten seconds and the first two levels
// without, the first chance of the session skipped, ten seconds after the
// rewarded video of level 2's fail panel, thirty between two) allows one.
TEST(RoadInterstitials, TheHeadlessRoadShowsOneInterstitialBeforeLevel6) {
    const std::string folder = UseFreshSaveFolder();
    ChildRun run(RopeGame(), {"--headless", "--frames", kSixLevels, "--save-dir", folder}, OwnHome(folder));
    ASSERT_EQ(run.Wait(), 0) << run.Log();
    ASSERT_NE(run.Log().find("Autoplay: Level6 drew"), std::string::npos) << run.Log();
    EXPECT_EQ(InterstitialLines(run.Log()), std::vector<std::string>({"Autoplay: interstitial \"level_start\" before Level6"}))
        << run.Log();
    EXPECT_NE(run.Log().find("DESKTOP SDK: interstitial \"level_start\" hidden"), std::string::npos);
    EXPECT_EQ(run.Log().find("Remote values"), std::string::npos) << "the content's file is read cleanly";
}

TEST(RoadInterstitials, ARemoteFileThatStartsThemAtLevel1000ShowsNoneAndNamesItsUnknownKey) {
    const std::string folder = UseFreshSaveFolder();
    const std::string remote =
        WriteFile(folder, "remote.json", R"({"interstitialStartLevel": 1000, "interstitalTimer": 5})");
    ChildRun run(RopeGame(), {"--headless", "--frames", kSixLevels, "--save-dir", folder, "--remote", remote},
                 OwnHome(folder));
    ASSERT_EQ(run.Wait(), 0) << run.Log();
    ASSERT_NE(run.Log().find("Autoplay: Level6 drew"), std::string::npos) << run.Log();
    EXPECT_TRUE(InterstitialLines(run.Log()).empty()) << run.Log();
    EXPECT_NE(run.Log().find("Remote values " + remote +
                             ": no remote setting or remote-data container knows \"interstitalTimer\"; it is ignored"),
              std::string::npos)
        << run.Log();
}

TEST(RoadInterstitials, ARemoteFileThatIsNoJsonIsLoggedWithItsPathAndTheRoadGoesOn) {
    const std::string folder = UseFreshSaveFolder();
    const std::string remote = WriteFile(folder, "broken.json", "{\"interstitialTimer\": 30,");
    ChildRun run(RopeGame(), {"--headless", "--frames", "400", "--save-dir", folder, "--remote", remote},
                 OwnHome(folder));
    ASSERT_EQ(run.Wait(), 0) << run.Log();
    EXPECT_NE(run.Log().find("Remote values " + remote + ": malformed JSON"), std::string::npos) << run.Log();
    EXPECT_NE(run.Log().find("Autoplay: Level1 drew 3-5: won"), std::string::npos) << run.Log();
}

struct HeldStart : testing::Test {
    ~HeldStart() override { engine::Application::Quit(); }

    template <class Key>
    static Key* Asset(const char* path) {
        return dynamic_cast<Key*>(engine::Resources::LoadAsset(path));
    }
    static std::shared_ptr<kestrun::IVariable<bool>> AdVariable(const char* key) {
        return Asset<kestrun::boolCVK>(key)->GetGlobal(Asset<kestrun::BlackboardKey>("ads/boards/Ads"));
    }
    static bool AdFlag(const char* key) { return AdVariable(key)->Value(); }
    static void SetAdFlag(const char* key, bool value) { AdVariable(key)->SetValue(value); }
    static LevelWiring* Level1() {
        engine::SceneObject* level = engine::SceneObject::Find("Level1");
        return level == nullptr ? nullptr : level->GetComponent<LevelWiring>();
    }
    // The level's game mode started: its drawing graph runs.
    static bool Started() { return Level1()->DrawingGraph.get() != nullptr && Level1()->DrawingGraph->IsRunning(); }
};

// As in the player's window: the simulated ad stays up until closed, and
// the level's start waits for it.
TEST_F(HeldStart, ALevelGreetedWithAnInterstitialStartsOnlyWhenTheAdIsClosed) {
    const std::string folder = UseFreshSaveFolder();
    const std::string remote = folder + "/remote-" + std::to_string(::getpid()) + ".json";
    std::ofstream(remote) << R"({"interstitialStartTimer": 0, "interstitialStartLevel": 0, "interstitialTimer": 0})";
    engine::Resources::Initialize("content");
    StartUp({.remoteFile = remote});
    DesktopAds()->SetPanelTemplate(kSimulatedAdPanelTemplate);
    ASSERT_NE(engine::SceneManager::LoadScene("Main"), nullptr);
    // Once interstitials may show, the session's first chance counts as
    // taken, and the first level follows a won one.
    for (int frame = 0; frame < 300 && !AdFlag("ads/keys/CanShowInterstitial"); ++frame)
        engine::Application::Step(1.0f / 60.0f);
    SetAdFlag("ads/keys/IsFirstAdInSession", false);
    Asset<kestrun::GenericKeyCVK>("flow/keys/Outcome")
        ->GetGlobal(Asset<kestrun::BlackboardKey>("flow/boards/GameMode"))
        ->SetValue(engine::Ref<kestrun::GenericKey>(Asset<kestrun::GenericKey>("flow/outcomes/Win")));
    engine::LogCapture log;
    SimulatedAdPanel* panel = nullptr;
    for (int frame = 0; frame < 600 && panel == nullptr; ++frame) {
        engine::Application::Step(1.0f / 60.0f);
        panel = DesktopAds()->ShowingPanel();
    }
    ASSERT_NE(panel, nullptr) << "the greet's interstitial shows";
    EXPECT_TRUE(log.Contains("DESKTOP SDK: interstitial \"level_start\" displayed"));
    for (int frame = 0; frame < 120; ++frame) engine::Application::Step(1.0f / 60.0f);
    EXPECT_TRUE(log.Contains("BLOCKER = False"));
    ASSERT_NE(Level1(), nullptr);
    EXPECT_FALSE(Started()) << "the game mode waits";
    for (int frame = 0; frame < 600 && !panel->CanClose(); ++frame) engine::Application::Step(1.0f / 60.0f);
    panel->Close();
    engine::Application::Step(1.0f / 60.0f);
    EXPECT_TRUE(Started()) << "started in the frame the ad was hidden";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

} // namespace
} // namespace game::test
