// The desktop's analytics event file: one JSON line per event with its
// arguments in order, texts escaped whatever they hold, appended beside the
// save folder's other files without touching them, bounded by moving a full
// file aside, and never written through a link.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/core/diagnostics/debug.h"
#include "game/services/sdk/analytics_event_sink.h"
#include "game/services/sdk/sdk_services.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;

fs::path FreshFolder(const std::string& name) {
    const fs::path folder = fs::path(::testing::TempDir()) /
                            ("analytics_sink_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// A file that cannot be opened gives an empty list, so the callers check the size before they
// index.
std::vector<std::string> ReadLines(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The offset 6 is the length of "Event_", and the conversion stops at the quote after the digits.
// The event name "NewDesignEvent" cannot match by accident, as no underscore follows it.
int EventNumber(const std::string& line) { return std::stoi(line.substr(line.find("Event_") + 6)); }

// The line without its time, which changes from run to run.
std::string WithoutTime(const std::string& line) {
    // The cut falls just after the comma, so the result starts with the sdk field. A line without
    // that field is returned whole, and a failed comparison then shows all of it.
    const size_t sdk = line.find(",\"sdk\":");
    return sdk == std::string::npos ? line : line.substr(sdk + 1);
}

TEST(AnalyticsEventSinkTest, EachEventIsOneLineOfTimeSdkEventAndItsArgumentsInOrder) {
    const AnalyticsCall call{"LevelComplete",
                             {{"level", AnalyticsValue::Number(3)},
                              {"attempt", AnalyticsValue::Number(1)},
                              {"score", AnalyticsValue::Score(std::nullopt)},
                              {"reward", AnalyticsValue::Reward(PublisherReward{"Gem", "Currency", 5})}}};
    // The time is passed in as text, so the complete line can be compared exactly.
    EXPECT_EQ(AnalyticsEventSink::Line("2024-05-01T12:00:03.250Z", "VornAnalytics", call),
              "{\"time\":\"2024-05-01T12:00:03.250Z\",\"sdk\":\"VornAnalytics\",\"event\":\"LevelComplete\","
              "\"arguments\":{\"level\":3,\"attempt\":1,\"score\":null,"
              "\"reward\":{\"name\":\"Gem\",\"type\":\"Currency\",\"amount\":5}}}");
    // The readable form leaves out the argument names and relies on their order alone.
    EXPECT_EQ(call.Text(), "LevelComplete(3, 1, none, {Gem, Currency, 5})");
}

TEST(AnalyticsEventSinkTest, TextsAreEscapedAndBrokenUtf8BecomesTheReplacementCharacter) {
    // Valid Chinese text must pass through unescaped. The lone lead byte C3 becomes one
    // replacement character and the "x" after it survives. ED A0 80 encodes a surrogate, which
    // UTF-8 does not allow, and its three bytes become three replacements.
    const std::string text = std::string("a\"b\\c\nd\x01") + "加载" + "\xC3" + "x" + "\xED\xA0\x80";
    const AnalyticsCall call{"NewDesignEvent", {{"eventName", AnalyticsValue::Text(text)}}};
    EXPECT_EQ(WithoutTime(AnalyticsEventSink::Line("t", "GA", call)),
              "\"sdk\":\"GA\",\"event\":\"NewDesignEvent\",\"arguments\":{\"eventName\":"
              "\"a\\\"b\\\\c\\nd\\u0001加载\\ufffdx\\ufffd\\ufffd\\ufffd\"}}");
}

TEST(AnalyticsEventSinkTest, EventsAreAppendedBesideTheSaveFilesWhichStayAsTheyWere) {
    const fs::path folder = FreshFolder("append");
    { std::ofstream(folder / "Progression.save") << "saved"; }
    AnalyticsEventSink sink(folder);
    // The sink is given only the folder; it creates the event file in it under its own fixed name.
    sink.Append("GA", {"NewDesignEvent", {{"eventName", AnalyticsValue::Text("Map_Opened")}}});
    AnalyticsEventSink again(folder); // the next run goes on in the same file
    again.Append("GA", {"NewDesignEvent", {{"eventName", AnalyticsValue::Text("Map_Closed")}}});
    const std::vector<std::string> lines = ReadLines(folder / kAnalyticsEventFileName);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("Map_Opened"), std::string::npos);
    EXPECT_NE(lines[1].find("Map_Closed"), std::string::npos);
    EXPECT_EQ(lines[0].rfind("{\"time\":\"", 0), 0u);
    EXPECT_EQ(ReadLines(folder / "Progression.save"), std::vector<std::string>{"saved"});
    // Exactly two entries, the save and the event file, so the sink leaves no temporary or lock
    // file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
}

TEST(AnalyticsEventSinkTest, AFullFileIsMovedAsideSoAtMostTwoFilesOfTheLimitStay) {
    const fs::path folder = FreshFolder("bound");
    // A line takes roughly 100 bytes, so 400 bytes hold only a few events. The twenty appended
    // below force several moves, and the file moved aside has to be replaced as well.
    AnalyticsEventSink sink(folder, 400);
    for (int i = 0; i < 20; ++i)
        sink.Append("GA", {"NewDesignEvent", {{"eventName", AnalyticsValue::Text("Event_" + std::to_string(i))}}});
    EXPECT_LE(fs::file_size(folder / kAnalyticsEventFileName), 400u);
    EXPECT_LE(fs::file_size(folder / kAnalyticsEventPreviousFileName), 400u);
    const std::vector<std::string> last = ReadLines(folder / kAnalyticsEventFileName);
    // Calling back or front on an empty vector is undefined, hence the hard stop.
    ASSERT_FALSE(last.empty());
    EXPECT_NE(last.back().find("Event_19"), std::string::npos) << "the newest events are kept";
    const std::vector<std::string> previous = ReadLines(folder / kAnalyticsEventPreviousFileName);
    ASSERT_FALSE(previous.empty());
    // Numbers must run on across the two files: if the older one ends with event 17, the current
    // one has to start with 18. A gap would mean that the event which caused the move was dropped.
    EXPECT_EQ(EventNumber(previous.back()) + 1, EventNumber(last.front())) << "no event lost at the move";
}

TEST(AnalyticsEventSinkTest, ALinkInThePlaceOfTheFileIsNeverWrittenThroughAndIsLoggedOnce) {
    const fs::path folder = FreshFolder("link");
    { std::ofstream(folder / "Player.save") << "coins"; }
    // Following this link would append JSON to the player's save, so the sink has to notice the
    // link before it writes.
    fs::create_symlink(folder / "Player.save", folder / kAnalyticsEventFileName);
    AnalyticsEventSink sink(folder);
    engine::LogCapture log;
    sink.Append("GA", {"NewDesignEvent", {{"eventName", AnalyticsValue::Text("A")}}});
    // The second append is refused like the first but logs nothing more, so a blocked file does
    // not fill the log with one error per event.
    sink.Append("GA", {"NewDesignEvent", {{"eventName", AnalyticsValue::Text("B")}}});
    EXPECT_EQ(ReadLines(folder / "Player.save"), std::vector<std::string>{"coins"});
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_NE(log.Texts(engine::LogLevel::Error).front().find("it is a link"), std::string::npos);
}

TEST(AnalyticsEventSinkTest, TheDesktopAnalyticsStandInsWriteIntoTheInstalledFile) {
    const fs::path folder = FreshFolder("desktop");
    SdkServices::InstallDesktopStandIns();
    SdkServices::PublisherAnalytics().LevelStart(1, 1, std::nullopt); // no file yet: nowhere
    SdkServices::InstallAnalyticsSink(std::make_shared<AnalyticsEventSink>(folder));
    SdkServices::PublisherAnalytics().LevelStart(1, 1, std::nullopt);
    SdkServices::Analytics().NewProgressionEvent(GAProgressionStatus::Start, "level_001");
    const std::vector<std::string> lines = ReadLines(folder / kAnalyticsEventFileName);
    // Three calls were made and two lines are there: the call made before the sink existed is
    // dropped, not held back for later.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(WithoutTime(lines[0]),
              "\"sdk\":\"VornAnalytics\",\"event\":\"LevelStart\",\"arguments\":{\"level\":1,\"attempt\":1,\"score\":null}}");
    // The progression status is written as the word "Start", not as the number behind the enum.
    EXPECT_EQ(WithoutTime(lines[1]), "\"sdk\":\"GA\",\"event\":\"NewProgressionEvent\","
                                     "\"arguments\":{\"status\":\"Start\",\"progression\":\"level_001\"}}");
    EXPECT_TRUE(IsInternetReachable(SdkServices::Reachability()));
}

} // namespace
} // namespace game::test
