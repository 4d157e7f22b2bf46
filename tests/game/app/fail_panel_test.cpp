// The fail panel of the main scene on a lost content level: it holds the
// road until its RETRY is clicked through the UI event system, and the level
// is played again as a new attempt; the offers that pay with a video show
// only when the ad front has one ready.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/content/resources.h"
#include "engine/core/loop/application.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/graph/graph_blackboard.h"
#include "engine/graph/graph_owner.h"
#include "engine/ui/button.h"
#include "engine/ui/text_label.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "game/app/autoplay.h"
#include "game/level_flow/results/result_services.h"
#include "game/level_flow/road/fail_panel.h"
#include "game/level_flow/wiring/level_wiring.h"
#include "level_play.h"

namespace game::test {
namespace {

// Level 1 is lost on purpose, the fail panel is answered by a click at a button's place on the
// screen, and frames are stepped until the level object found by name is a different one. Nothing
// runs between calls to Frames, so the waits are counted in frames of 1/60 s, with an upper bound
// where the moment isn't known. The helpers look up levels, offers and global variables afresh on
// each call, because the level is replaced while a test runs. Both tests get their panel from
// LoseLevelToItsFailPanel and end with Application::Quit.
void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Application::Step(1.0f / 60.0f);
}

// A key asset that is missing or of another type, or a null variable, reads as -1. None of the
// expected values is -1, so a failed lookup shows up as a failed check, not as a plausible count.
int Global(const char* board, const char* key) {
    auto* boardKey = dynamic_cast<kestrun::BlackboardKey*>(engine::Resources::LoadAsset(board));
    auto* intKey = dynamic_cast<kestrun::intCVK*>(engine::Resources::LoadAsset(key));
    const auto variable = intKey == nullptr ? nullptr : intKey->GetGlobal(boardKey);
    return variable == nullptr ? -1 : variable->Value();
}

int Attempts() { return Global("flow/boards/GameMode", "flow/keys/SessionLevelAttemptCount"); }

// A child of the panel, shown or not.
engine::SceneObject* Offer(FailPanel& panel, const char* name) {
    // The search starts at the panel, and a hidden offer is still found: null means there is no
    // such child, while an offer that isn't shown has activeSelf() false.
    engine::Transform* found = panel.Panel->transform()->Find(name);
    return found == nullptr ? nullptr : found->sceneObject();
}

// Null means no such level is in the scene now, or it has no wiring. The waiting loops treat that
// as "not loaded yet".
LevelWiring* Level(const char* name) {
    engine::SceneObject* level = engine::SceneObject::Find(name);
    return level == nullptr ? nullptr : level->GetComponent<LevelWiring>();
}

TEST(FailPanelRoad, ALostLevelWaitsOnItsPanelAndRetryClickedOnTheScreenPlaysItAgain) {
    FailPanel* panel = LoseLevelToItsFailPanel(1);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->IsShowing());
    EXPECT_EQ(panel->Reason(), "Something was hit!") << "the car hit the house: the hit-target condition failed";
    EXPECT_EQ(panel->ReasonText->text, "Something was hit!");
    // This test installs no ad front. Each offer must exist before its hidden state is checked, so
    // a renamed child fails here by name.
    for (const char* offer : {"SkipLevel", "ExtraRope", "RopeHalo"}) {
        ASSERT_NE(Offer(*panel, offer), nullptr) << offer;
        EXPECT_FALSE(Offer(*panel, offer)->activeSelf()) << offer << " shows with no ad front";
    }
    EXPECT_EQ(Attempts(), 1);
    // Kept only to be compared with later lookups; it is not dereferenced once RETRY is clicked.
    LevelWiring* lost = Level("Level1");
    Frames(120);
    EXPECT_TRUE(panel->IsShowing()) << "the road waits for the player";
    EXPECT_EQ(Level("Level1"), lost) << "the lost level stays until RETRY";

    ASSERT_TRUE(panel->RetryButton->IsInteractable());
    ASSERT_TRUE(ClickOnScreen("Retry"));
    EXPECT_FALSE(panel->IsShowing());
    LevelWiring* again = nullptr;
    // Ends at the first level that is neither null nor the lost one, or after 600 frames (ten
    // seconds). The two checks that follow tell a level that never came from one that was never
    // replaced.
    for (int frame = 0; frame < 600 && (again == nullptr || again == lost); ++frame) {
        Frames(1);
        again = Level("Level1");
    }
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, lost) << "the level loaded again";
    // The count may rise some frames after the level object appears, so it gets up to 300 frames
    // of its own.
    for (int frame = 0; frame < 300 && Attempts() < 2; ++frame) Frames(1);
    EXPECT_EQ(Attempts(), 2) << "the retry is a new attempt";
    // The index counts from zero, so 0 is level 1.
    EXPECT_EQ(Global("flow/boards/Progression", "flow/keys/CurrentLevelIndex"), 0) << "still level 1";

    Autoplay player({.solution = 0, .levels = 1});
    // The player acts before each frame, so that frame sees its input; 1800 frames give it thirty
    // seconds of game time.
    for (int frame = 0; frame < 1800 && !player.Finished(); ++frame) {
        player.Step();
        Frames(1);
    }
    ASSERT_TRUE(player.Finished());
    EXPECT_TRUE(player.Records().front().won);
    EXPECT_FALSE(panel->IsShowing()) << "a won level shows no fail panel";
    engine::Application::Quit();
}

// An ad front with a video ready everywhere, paying at once.
struct ReadyAds : IResultAds {
    // Holds the position last asked for, which tells the test which offer's video was opened.
    std::string opened;
    std::string Channel() const override { return "test"; }
    void MarkLevelSucceeded() override {}
    bool IsAdReady(const std::string&) override { return true; }
    // The reward is paid inside the call, so the effects of a click on an offer can be checked
    // without waiting for a video.
    void OpenAd(const std::string& position, std::function<void()> onRewarded) override {
        opened = position;
        onRewarded();
    }
    void OpenPlaqueAd(const std::string&, std::function<void()> onClosed, bool) override { onClosed(); }
    void GameInfoTj(int, int, int) override {}
    void OpenNativeAd() override {}
    void CloseNativeAd() override {}
};

TEST(FailPanelRoad, WithAnAdReadyTheOffersShowAndTheSkipOfferRestartsTheLevelWithItsTutorial) {
    ReadyAds ads;
    FailPanel* panel = LoseLevelToItsFailPanel(1, [&ads] { ResultServices::SetAds(&ads); });
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->IsShowing());
    for (const char* offer : {"SkipLevel", "ExtraRope"}) {
        ASSERT_NE(Offer(*panel, offer), nullptr) << offer;
        EXPECT_TRUE(Offer(*panel, offer)->activeSelf()) << offer;
    }
    ASSERT_NE(Offer(*panel, "RopeHalo"), nullptr);
    EXPECT_FALSE(Offer(*panel, "RopeHalo")->activeSelf()) << "no task takes the halo offer yet: it is not offered";
    Frames(2); // the offers' graph has bound its buttons
    ASSERT_TRUE(ClickOnScreen("SkipLevel"));
    EXPECT_EQ(ads.opened, "level_fail_mfzs");
    EXPECT_FALSE(panel->IsShowing()) << "the paid video restarts the level";
    // The lookup is by name and type, so it is checked for null before it is read.
    const auto* hasTutorial = panel->OfferGraph->graphBlackboard()->FindVariable<bool>("HasTutorial");
    ASSERT_NE(hasTutorial, nullptr);
    EXPECT_TRUE(hasTutorial->Read()) << "the restarted level shows its tutorial";
    // Read after the click, so the loop relies on the old level still standing at this point and
    // being replaced in a later frame.
    LevelWiring* lost = Level("Level1");
    LevelWiring* again = lost;
    for (int frame = 0; frame < 600 && (again == nullptr || again == lost); ++frame) {
        Frames(1);
        again = Level("Level1");
    }
    EXPECT_NE(again, nullptr);
    EXPECT_NE(again, lost);
    engine::Application::Quit();
}

} // namespace
} // namespace game::test
