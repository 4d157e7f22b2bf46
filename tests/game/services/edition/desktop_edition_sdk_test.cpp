// The desktop edition SDK: with no desktop ad player nothing is ready and a
// show answers NotReady at once; a player installed in the seam plays each
// ad by its kind, and the edition front rewards through it.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/diagnostics/debug.h"
#include "game/services/sdk/desktop_edition_sdk.h"
#include "edition_world.h"

namespace game::test {
namespace {

// Plays every ad at once with the result the test chose.
struct ScriptedPlayer : IDesktopEditionAdPlayer {
    // May be changed between two shows; the next Play reports the new value.
    EditionAdResult answer = EditionAdResult::Success;
    std::vector<std::string> played;
    bool IsReady(EditionAdKind, const std::string&) override { return true; }
    void Play(EditionAdKind kind, const std::string& position, std::function<void(EditionAdResult)> onResult) override {
        // Kind and position are kept in one string, in the order of the calls. Any kind other than
        // Rewarded is written as interstitial.
        played.push_back((kind == EditionAdKind::Rewarded ? "rewarded " : "interstitial ") + position);
        // The result is reported from inside Play, so a test can check the outcome as soon as the
        // show returns, with no frames stepped.
        onResult(answer);
    }
};

TEST(DesktopEditionSdk, WithoutAPlayerNothingIsReadyAndAShowAnswersNotReadyAtOnce) {
    DesktopEditionSdk sdk;
    EXPECT_FALSE(sdk.IsReady("skin_mfzs"));
    // A list rather than a single value, so that a second answer to the same show would be
    // noticed.
    std::vector<EditionAdResult> results;
    sdk.ShowAd("skin_mfzs", [&results](EditionAdResult r, const EditionAdParams& p) {
        results.push_back(r);
        EXPECT_EQ(p.position, "skin_mfzs");
    });
    EXPECT_EQ(results, std::vector<EditionAdResult>{EditionAdResult::NotReady});
    sdk.ShowAd("banner", nullptr); // no callback: logged only
    EXPECT_EQ(sdk.GetChannel(), "desktop");
    EXPECT_TRUE(sdk.IsPositionOpenForLevel("game_win", 3));
    EXPECT_FALSE(sdk.IsSupportExit());
    // Starts as true, so the false expected below proves that the callback really ran.
    bool fetched = true;
    sdk.FetchGameParams(1, [&fetched](bool success) { fetched = success; });
    EXPECT_FALSE(fetched) << "no edition server on the desktop";
}

TEST(DesktopEditionSdk, AnInstalledPlayerPlaysEachAdByItsKind) {
    auto player = std::make_shared<ScriptedPlayer>();
    DesktopEditionAds::SetPlayer(player);
    DesktopEditionSdk sdk;
    EXPECT_TRUE(sdk.IsReady("gift_mfzs"));
    // The caller passes only a position, and the SDK derives the kind from it. The game_win,
    // game_fail, activity_win and exit_game positions play as interstitials, the others in this
    // list as rewarded ads.
    for (const char* position : {"skin_mfzs", "game_win", "game_fail", "activity_win", "exit_game", "RV_Request_Extra_Rope_Endgame"})
        sdk.ShowAd(position, [](EditionAdResult, const EditionAdParams&) {});
    EXPECT_EQ(player->played, (std::vector<std::string>{"rewarded skin_mfzs", "interstitial game_win", "interstitial game_fail",
                                                        "interstitial activity_win", "interstitial exit_game",
                                                        "rewarded RV_Request_Extra_Rope_Endgame"}));
    // The test still holds its own pointer, so the player object survives; only the registration
    // is dropped.
    engine::ResetEngineState();
    EXPECT_EQ(DesktopEditionAds::Player(), nullptr) << "the engine reset forgets the player";
}

TEST(DesktopEditionSdk, TheFrontRewardsThroughThePlayerAndTipsWhenTheVideoWasLeft) {
    EditionWorld world;
    // The world's constructor has installed the double, so this must follow it and come before the
    // front is loaded.
    SdkServices::InstallEdition(nullptr); // the desktop stand-in
    auto player = std::make_shared<ScriptedPlayer>();
    DesktopEditionAds::SetPlayer(player);
    NativeAdManger* front = world.LoadFront();
    int rewards = 0;
    front->OpenAd("skin_mfzs", [&rewards] { ++rewards; });
    EXPECT_EQ(rewards, 1);
    player->answer = EditionAdResult::Failed;
    // Moves the wall clock past the front's one-second debounce. Without it the second request
    // would be dropped and no tip would appear.
    world.now += 2.0;
    front->OpenAd("skin_mfzs", [&rewards] { ++rewards; });
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(front->LastTip(), "视频广告未观看完整！");
}

} // namespace
} // namespace game::test
