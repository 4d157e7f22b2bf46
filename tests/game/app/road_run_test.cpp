// The game binary run headless as a player would start it: the road's log,
// the progress a second run continues from, a SIGTERM in the middle of a
// level, and where the progress is kept by default. Every run's home and
// data folders are the test's own, so nothing reaches the user's.

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "child_run.h"
#include "level_play.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;

using Environment = std::vector<std::pair<std::string, std::string>>;

Environment OwnHome(const std::string& folder) { return {{"HOME", folder}, {"XDG_DATA_HOME", folder + "/data"}}; }

// Each text appears in the log, after the one before it.
bool InOrder(const std::string& log, const std::vector<std::string>& texts) {
    size_t at = 0;
    for (const std::string& text : texts) {
        at = log.find(text, at);
        if (at == std::string::npos) return false;
        at += text.size();
    }
    return true;
}

TEST(RoadRun, TheHeadlessRoadLosesLevel2OnceTakesTheExtraRopeOfferAndTheNextRunContinuesThere) {
    const std::string folder = UseFreshSaveFolder();
    ChildRun first(RopeGame(), {"--headless", "--frames", "1500", "--save-dir", folder}, OwnHome(folder));
    ASSERT_EQ(first.Wait(), 0) << first.Log();
    EXPECT_TRUE(InOrder(first.Log(), {"Progress: new game at level 1 (Level1), saved in " + folder,
                                      "Autoplay: Level1 drew 3-5: won, 3 stars, 40 coins", "Road: FailPanel",
                                      "Fail panel: Something was hit!",
                                      "DESKTOP SDK: rewarded video \"RV_Request_Extra_Rope_Endgame\" hidden, rewarded",
                                      "Autoplay: Level2 lost (no rope): fail panel, extra-rope offer: rewarded, restarted",
                                      "Autoplay: Level2 drew 1-3: won, 3 stars, 40 coins", "Stopped after 1500 frames"}))
        << first.Log();
    const int level = SavedLevelIndex(folder) + 1;
    ASSERT_GE(level, 3) << "levels 1 and 2 were won";

    ChildRun second(RopeGame(), {"--headless", "--frames", "5", "--save-dir", folder}, OwnHome(folder));
    ASSERT_EQ(second.Wait(), 0) << second.Log();
    EXPECT_NE(second.Log().find("Progress: continuing at level " + std::to_string(level) + " (Level" +
                                std::to_string(level) + ")"),
              std::string::npos)
        << second.Log();
}

// Simulated ads that fail to display: the offer gives nothing, the panel
// stays and RETRY plays the level again.
TEST(RoadRun, WithAdsThatFailTheOfferGivesNothingAndTheRoadRetries) {
    const std::string folder = UseFreshSaveFolder();
    ChildRun run(RopeGame(), {"--headless", "--frames", "900", "--save-dir", folder, "--ads", "fail"}, OwnHome(folder));
    ASSERT_EQ(run.Wait(), 0) << run.Log();
    EXPECT_TRUE(InOrder(run.Log(), {"Autoplay: Level2 lost (no rope): fail panel, extra-rope offer: not rewarded",
                                    "Autoplay: Level2 lost (no rope): fail panel, retry",
                                    "Autoplay: Level2 drew 1-3: won, 3 stars, 40 coins"}))
        << run.Log();
}

TEST(RoadRun, ASigtermDuringALevelQuitsTheNormalWayAndKeepsTheLevelsAlreadyWon) {
    const std::string folder = UseFreshSaveFolder();
    ChildRun run(RopeGame(), {"--headless", "--save-dir", folder}, OwnHome(folder));
    ASSERT_TRUE(run.WaitFor("Autoplay: Level2 drew 1-3: won", 300)) << run.Log();
    run.Signal(SIGTERM);
    EXPECT_EQ(run.Wait(), 0) << "quit as at the end of a run";
    EXPECT_TRUE(InOrder(run.Log(), {"Quitting on SIGTERM", "Writing Blackboard Data = Progression", "Stopped after"}))
        << run.Log();
    EXPECT_GE(SavedLevelIndex(folder), 2) << "levels 1 and 2 stay won";
}

// Without --save-dir the progress goes to the user's data folder; a reset
// removes it and the next run is a new game.
TEST(RoadRun, TheProgressGoesToTheUsersDataFolderAndTheResetStartsANewGame) {
    const std::string home = UseFreshSaveFolder();
    ChildRun byHome(RopeGame(), {"--headless", "--frames", "5"}, {{"HOME", home}, {"XDG_DATA_HOME", ""}});
    ASSERT_EQ(byHome.Wait(), 0) << byHome.Log();
    const fs::path userData = fs::path(home) / ".local" / "share" / "rope_game";
    EXPECT_TRUE(fs::exists(userData / "Progression.save")) << byHome.Log();
    EXPECT_TRUE(fs::exists(userData / "Player.save"));

    ChildRun byXdg(RopeGame(), {"--headless", "--frames", "5"}, OwnHome(home));
    ASSERT_EQ(byXdg.Wait(), 0) << byXdg.Log();
    EXPECT_TRUE(fs::exists(fs::path(home) / "data" / "rope_game" / "Progression.save")) << byXdg.Log();

    ChildRun reset(RopeGame(), {"--headless", "--frames", "5", "--reset-progress"}, OwnHome(home));
    ASSERT_EQ(reset.Wait(), 0) << reset.Log();
    EXPECT_TRUE(InOrder(reset.Log(), {"Progress reset: 2 save files removed from " + home + "/data/rope_game",
                                      "Progress: new game at level 1 (Level1)"}))
        << reset.Log();
}

} // namespace
} // namespace game::test
