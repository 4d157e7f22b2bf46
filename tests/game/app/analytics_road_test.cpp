// The analytics a played road sends, read back from the desktop's event
// file in the save folder: the scripted player wins level 1, loses level 2
// once (taking the fail panel's extra-rope offer), wins it on the second
// attempt and goes on to level 3.

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "child_run.h"
#include "level_play.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;

struct Sent {
    std::string sdk;
    std::string event;
    nlohmann::json arguments;
};

std::vector<Sent> ReadEvents(const fs::path& file, std::string& problem) {
    std::vector<Sent> events;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const nlohmann::json parsed = nlohmann::json::parse(line, nullptr, false);
        if (parsed.is_discarded() || !parsed.is_object() || parsed.size() != 4 || !parsed.contains("time") ||
            !parsed.contains("sdk") || !parsed.contains("event") || !parsed["arguments"].is_object()) {
            problem = "not an event line: " + line;
            return events;
        }
        events.push_back({parsed["sdk"], parsed["event"], parsed["arguments"]});
    }
    return events;
}

// The publisher's level events as "LevelStart 1 1", in order.
std::vector<std::string> LevelEvents(const std::vector<Sent>& events) {
    std::vector<std::string> level;
    for (const Sent& sent : events)
        if (sent.sdk == "VornAnalytics" && sent.event.rfind("Level", 0) == 0)
            level.push_back(sent.event + " " + sent.arguments["level"].dump() + " " + sent.arguments["attempt"].dump());
    return level;
}

TEST(AnalyticsRoad, ThePlayedRoadsLevelEventsAreInTheSaveFoldersEventFileInOrder) {
    const std::string folder = UseFreshSaveFolder();
    ChildRun run(RopeGame(), {"--headless", "--save-dir", folder}, {{"HOME", folder}, {"XDG_DATA_HOME", folder + "/data"}});
    ASSERT_TRUE(run.WaitFor("Autoplay: Level3 drew", 600)) << run.Log();
    run.Signal(SIGTERM);
    ASSERT_EQ(run.Wait(), 0) << run.Log();

    std::string problem;
    const std::vector<Sent> events = ReadEvents(fs::path(folder) / "analytics.jsonl", problem);
    ASSERT_EQ(problem, "");
    const std::vector<std::string> level = LevelEvents(events);
    ASSERT_GE(level.size(), 8u) << run.Log();
    EXPECT_EQ(std::vector<std::string>(level.begin(), level.begin() + 8),
              (std::vector<std::string>{"LevelStart 1 1", "LevelComplete 1 1", "LevelStart 2 1", "LevelFail 2 1",
                                        "LevelRestart 2 2", "LevelStart 2 2", "LevelComplete 2 2", "LevelStart 3 1"}));

    // The rest of what a designer reads there: the offer's video, the buttons, the end-of-level events.
    std::vector<std::string> design;
    for (const Sent& sent : events)
        if (sent.sdk == "GA" && sent.event == "NewDesignEvent") design.push_back(sent.arguments["eventName"]);
    for (const char* expected : {"UIClickEvent:Button_Start:Level_001", "GameFinish:level_1:Used_Solution:outcome_C_:0",
                                 "AdEvent_RV:ReceivedReward:RV_Request_Extra_Rope_Endgame:2",
                                 "UIClickEvent:Button_ExtraRope:Level_002"})
        EXPECT_NE(std::find(design.begin(), design.end(), expected), design.end()) << expected;
    std::ifstream whole(fs::path(folder) / "analytics.jsonl");
    const std::string text((std::istreambuf_iterator<char>(whole)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find(folder), std::string::npos) << "no path of the player's machine is recorded";
    EXPECT_TRUE(fs::exists(fs::path(folder) / "Progression.save")) << "the saves are kept beside it";
}

} // namespace
} // namespace game::test
