// The edition front's statistics: level enter, finish and fail once per
// level by stored counter, the game records, the loading and home-screen
// events, the native-ad rectangle and the edition server's timing values.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/diagnostics/debug.h"
#include "engine/input/screen.h"
#include "engine/save/preferences.h"
#include "game/services/edition/global_date.h"
#include "edition_world.h"

namespace game::test {
namespace {

// Calls the front's statistics methods directly and compares what the sdk recorded, in order and
// field by field. Level operations pass through stored counters, which decide whether a call is
// sent or only logged, so the order of calls within a test determines the expected list. Custom
// events have no such filter and are sent on every call. The later tests cover values the front
// works out: the running time, the native-ad rectangle from the screen size, and the timing taken
// from the fetched parameters.
struct EditionStatistics : EditionWorld, testing::Test {
    // The base classes are constructed before this member, so the world is already up when the
    // front is loaded.
    NativeAdManger* front = LoadFront();

    // The level operations sent, as "LevelFinish 7".
    std::vector<std::string> LevelCalls() const {
        std::vector<std::string> out;
        // Custom events are left out, so a test can send game records too and still compare the
        // level operations alone.
        for (const EditionStatistic& s : sdk->RecordedStatistics())
            if (s.kind != "CustomEvent") out.push_back(s.kind + " " + s.id);
        return out;
    }
};

TEST_F(EditionStatistics, EachLevelStatisticIsSentOncePerLevelAndAFinishBlocksALaterFail) {
    ASSERT_NE(front, nullptr);
    front->LevelSueccessStat(7);
    front->LevelFailStat(7);
    front->LevelFailStat(8);
    front->LevelSueccessStat(7);
    front->LevelEnterStat(5);
    front->LevelEnterStat(3); // a level replayed from the map
    front->LevelEnterStat(5);
    // Each counter keeps the highest level sent. Finish 7 goes out, so fail 7 and the second
    // finish 7 are dropped, while fail 8 is above both counters. Enter 5 goes out; 3 is below it
    // and 5 equals it, so neither is sent and the counter stays at 5.
    EXPECT_EQ(LevelCalls(), (std::vector<std::string>{"LevelFinish 7", "LevelFail 8", "LevelStart 5"}));
    EXPECT_EQ(sdk->RecordedStatistics()[0].label, "") << "an empty score";
    EXPECT_EQ(NativeAdManger::GetTjFinishLevel(), 7);
    EXPECT_EQ(NativeAdManger::GetTjFailLevel(), 8);
    EXPECT_EQ(NativeAdManger::GetTjEnterLevel(), 5);
    engine::LogCapture log;
    EXPECT_TRUE(front->LevelIsCompLetion(7));
    EXPECT_FALSE(front->LevelIsCompLetion(8));
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"<color=#00C1FF><b>当前关卡已通关 不给予奖励</b></color>7"}));

    // The counters outlive the run once the preferences are written (the front writes them at quit).
    front->OnApplicationQuit();
    // Reset drops what is only in memory, so the 7 read next has to come from what the quit wrote.
    engine::Preferences::Reset();
    EXPECT_EQ(NativeAdManger::GetTjFinishLevel(), 7);
}

TEST_F(EditionStatistics, TheRepeatedStatisticsLogWhyNothingWasSent) {
    front->LevelEnterStat(2);
    front->LevelSueccessStat(2);
    engine::LogCapture log;
    front->LevelEnterStat(2);
    front->LevelSueccessStat(2);
    front->LevelFailStat(2);
    // The third line appears although no fail of level 2 was ever sent: the finish counter at 2
    // blocks it, and the log uses the same wording as for a repeated fail.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"<color=#00C1FF><b>重复进入关卡 不统计： </b></color>2",
                                                     "<color=#00C1FF><b>重复完成关卡 不统计：</b></color>2",
                                                     "<color=#00C1FF><b>重复关卡失败 不统计：</b></color>2"}));
}

TEST_F(EditionStatistics, TheGameRecordsCarryTheFieldsLevelAndClearTheRevival) {
    GlobalDate::isRevival = true;
    GlobalDate::revivalNum = 2;
    front->GameInfoTj(1, 0, 1);
    EXPECT_FALSE(GlobalDate::isRevival);
    EXPECT_EQ(GlobalDate::revivalNum, 0);
    // Checked before the next GameInfoTj, which would add a second record to this list. The three
    // arguments 1, 0, 1 arrive as text in the order result, again, doubule, behind the level.
    EXPECT_EQ(sdk->EventsNamed("self_InGame"),
              (std::vector<EditionStatistic>{
                  {"CustomEvent", "self_InGame", "", {{"level", "7"}, {"result", "1"}, {"again", "0"}, {"doubule", "1"}}}}));
    front->GameInfoTj(0, 1, 0);
    front->StartGameInfoTj(99);
    EXPECT_EQ(sdk->EventsNamed("self_Start"),
              (std::vector<EditionStatistic>{{"CustomEvent", "self_Start", "", {{"level", "7"}, {"start", "1"}}}}))
        << "the level comes from the level field, not the argument";
    // A record also triggers the level operation that matches its result: 1 sends the finish and 0
    // tries the fail. The start record sends LevelStart for the field's 7 as well, not for the 99
    // passed in.
    EXPECT_EQ(LevelCalls(), (std::vector<std::string>{"LevelFinish 7", "LevelStart 7"}))
        << "a result 0 after the finish of level 7 sends no fail";
}

TEST_F(EditionStatistics, LoadingHomeScreenUnlockAndPanelEvents) {
    front->ShowLoadingTj();
    front->ShowgameMenu();
    front->ShowgameMenu();
    front->UnlockEventTJ("table", 3);
    front->PopPanelEventTJ("tip_panel");
    // The home event appears twice because it has no once-only rule, and its counter ends at 2.
    // The unlock call uses its first argument as the attribute's name, while the panel name
    // travels as the label with no attributes.
    const std::vector<EditionStatistic> expected{{"CustomEvent", "app_loading_show", "", {}},
                                                 {"CustomEvent", "app_home_show", "", {}},
                                                 {"CustomEvent", "app_home_show", "", {}},
                                                 {"CustomEvent", "unlock", "", {{"table", "3"}}},
                                                 {"CustomEvent", "prop", "tip_panel", {}}};
    EXPECT_EQ(sdk->RecordedStatistics(), expected);
    engine::Preferences::Reset(); // as a restart: "ShowgameMenu" was saved at once
    EXPECT_EQ(engine::Preferences::GetInt("ShowgameMenu"), 2);
}

TEST_F(EditionStatistics, TheInGameLoopSendsTheRunningTimeEveryFiveSeconds) {
    front->StartRoutine(front->InGameTJ());
    // Eleven seconds cover the sends at 5 and 10 but stay well short of 15, and the extra second
    // keeps rounding from pushing the second send out of the run.
    Frames(60 * 11);
    const std::vector<EditionStatistic> sent = sdk->EventsNamed("ingame");
    ASSERT_EQ(sent.size(), 2u);
    ASSERT_EQ(sent[0].attributes.size(), 1u);
    EXPECT_EQ(sent[0].attributes[0].first, "time");
    // Whole seconds of real time: 5 and 10, give or take the frame sum's rounding.
    const int first = std::stoi(sent[0].attributes[0].second);
    const int second = std::stoi(sent[1].attributes[0].second);
    EXPECT_NEAR(first, 5, 1);
    // The gap is checked apart from the first value, so a loop that starts late cannot hide a
    // wrong interval.
    EXPECT_NEAR(second - first, 5, 1);
}

TEST_F(EditionStatistics, TheNativeRectangleOfA1080By1920ScreenIs972By544At54And1049) {
    ASSERT_TRUE(engine::Screen::SetResolution(1080, 1920));
    // The order is width, height, x, y. The width is 1080 / 10 x 9 = 972, the height the whole
    // part of 972 x 0.56 = 544.32, and x half of the remaining 108. This call also fills the cache
    // at this screen size.
    EXPECT_EQ(NativeAdManger::GetNativeAdPosAndSize(), (std::array<int, 4>{972, 544, 54, 1049}));
    // Cached: a later screen size changes only the uncached answers.
    ASSERT_TRUE(engine::Screen::SetResolution(720, 1280));
    EXPECT_EQ(NativeAdManger::NativeAdSize().x, 972.0f);
    EXPECT_EQ(NativeAdManger::NativeAdPos().y, 1049.0f);
    EXPECT_EQ(NativeAdManger::GetNativeAdSize().x, 648.0f);
    EXPECT_EQ(NativeAdManger::GetNativeAdSize().y, 362.0f) << "whole part of 648 x 0.56";
    // Integer division of the screen's sides: 1279 / 10 = 127.
    ASSERT_TRUE(engine::Screen::SetResolution(719, 1279));
    // The division comes before the multiplication: 719 / 10 = 71 and 71 x 9 = 639, where 719 x
    // 0.9 would give 647. The 80 left over puts x at 40.
    EXPECT_EQ(NativeAdManger::GetNativeAdSize().x, 639.0f);
    EXPECT_EQ(NativeAdManger::GetNativeAdPos(1.0f).x, 40.0f);
    // The 357 is the whole part of 639 x 0.56 = 357.84, so y is 795.
    EXPECT_EQ(NativeAdManger::GetNativeAdPos(1.0f).y, 1279.0f - 127.0f - 357.0f);
}

TEST_F(EditionStatistics, TheServerTimingIsParsedOnceAndFallsBackWhenItIsNotANumber) {
    struct Case {
        bool success;
        const char* jg;
        const char* sc;
        bool got;
        float autoTime, firstTime;
        bool error;
    };
    // The times fall back as a pair: in the third row the valid 30 is given up along with the
    // unreadable "ten", leaving 90 and 20. A failed fetch keeps the same defaults without logging
    // an error, even though its strings are numbers.
    const Case cases[] = {{false, "30", "10", false, 90, 20, false},
                          {true, "30", "10", true, 30, 10, false},
                          {true, "30", "ten", true, 90, 20, true},
                          {true, "", "10", true, 90, 20, true}};
    for (const Case& c : cases) {
        // A fresh world for each row keeps an earlier success from blocking the fetch, and starts
        // the call counts from zero.
        engine::ResetEngineState();
        EditionWorld world;
        NativeAdManger* fresh = world.LoadFront();
        world.sdk->SetGameParam("jg", c.jg);
        world.sdk->SetGameParam("sc", c.sc);
        fresh->GetServerConfig();
        ASSERT_EQ(world.sdk->CountCalls("FetchGameParams 1"), 1);
        engine::LogCapture log;
        // The fetch stays open until the test finishes it here, so the capture above is in place
        // before the answer is parsed.
        ASSERT_TRUE(world.sdk->FinishFetch(c.success));
        EXPECT_EQ(fresh->IsGameParamInfoGot(), c.got) << c.jg << " " << c.sc;
        EXPECT_EQ(fresh->AutoPlaqueAdTime(), c.autoTime);
        EXPECT_EQ(fresh->FirstPlaqueAdTime(), c.firstTime);
        EXPECT_EQ(log.Contains("后台数据配置有问题，解析出现错误!"), c.error);
        EXPECT_TRUE(log.Contains(std::string("GetGameParamInfo,result: ") + (c.success ? "True" : "False") + ",jg:" + c.jg));
        fresh->GetServerConfig();
        // A second request is made only if the first brought no usable values: the total stays at
        // 1 for the second row and becomes 2 for the others, including those where the fetch
        // succeeded but parsing failed.
        EXPECT_EQ(world.sdk->CountCalls("FetchGameParams 1"), c.got ? 1 : 2) << "fetched once it got them";
    }
}

} // namespace
} // namespace game::test
