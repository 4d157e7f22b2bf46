// The desktop's file of remote values and the two providers that answer
// from it: what each JSON value answers, what is logged for a file that is
// not JSON, a value of the wrong type and a name nothing asks for.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/core/diagnostics/debug.h"
#include "game/services/remote/providers/remote_data_providers.h"
#include "game/services/remote/values/remote_value_file.h"

namespace game::test {
namespace {

using Lines = std::vector<std::string>;

// Checks how JSON text answers typed requests, first through the providers and then on the value
// file itself. A file is built from text or read from disk and installed in RemoteValues, where a
// provider looks it up at each request. A request carries a fallback, which comes back when the
// name is absent or the value has the wrong type; only the wrong type is logged as an error. The
// file also remembers which names were asked for, so that the rest can be reported. This constant
// is just the label the messages carry.
constexpr const char* kFile = "content/remote.json";

std::shared_ptr<RemoteValueFile> Values(const std::string& text) { return RemoteValueFile::FromText(text, kFile); }

TEST(RemoteValueFileTest, EachValueAnswersTheTypesItCanBeReadAs) {
    // "big" lies above the int maximum of 2147483647, and "wholeReal" is written as a real but has
    // no fraction. These two are the edge cases for int requests.
    auto file = Values(R"({"flag": true, "whole": 3, "real": 2.5, "big": 3000000000, "wholeReal": 4.0,
                           "name": "blue", "list": [1], "nothing": null})");
    DirectMaxRemoteDataProvider provider;
    // The provider was made before the install and still sees the values, so it holds no file of
    // its own from construction.
    RemoteValues::Install(file);
    engine::LogCapture log;
    EXPECT_TRUE(provider.GetRemoteData<bool>("flag", false));
    EXPECT_EQ(provider.GetRemoteData<int>("whole", 0), 3);
    EXPECT_FLOAT_EQ(provider.GetRemoteData<float>("whole", 0.0f), 3.0f);
    EXPECT_FLOAT_EQ(provider.GetRemoteData<float>("real", 0.0f), 2.5f);
    // 4.0 can become an int without loss and is accepted. The 2.5 in "real" would lose its
    // fraction and is refused below.
    EXPECT_EQ(provider.GetRemoteData<int>("wholeReal", 0), 4);
    EXPECT_EQ(provider.GetRemoteData<std::string>("name", ""), "blue");
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());

    // Wrong types keep the caller's value, each logged with the file and the name.
    EXPECT_EQ(provider.GetRemoteData<int>("real", 7), 7);
    // The value is refused, not wrapped or clamped, so the caller gets back its own 7.
    EXPECT_EQ(provider.GetRemoteData<int>("big", 7), 7);
    // A number is not read as a truth value: 3 does not count as true, and the fallback false is
    // returned.
    EXPECT_FALSE(provider.GetRemoteData<bool>("whole", false));
    EXPECT_EQ(provider.GetRemoteData<int>("list", 7), 7);
    // A null is a value of the wrong type, not an absent name. It is therefore logged, where an
    // absent name is not.
    EXPECT_EQ(provider.GetRemoteData<std::string>("nothing", "kept"), "kept");
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              Lines({"Remote values content/remote.json: \"real\": the variable is an int, the file holds a number; "
                     "the variable keeps its value",
                     "Remote values content/remote.json: \"big\": the variable is an int, the file holds the whole "
                     "number 3000000000; the variable keeps its value",
                     "Remote values content/remote.json: \"whole\": the variable is a bool, the file holds the whole "
                     "number 3; the variable keeps its value",
                     "Remote values content/remote.json: \"list\": the variable is an int, the file holds a list; "
                     "the variable keeps its value",
                     "Remote values content/remote.json: \"nothing\": the variable is text, the file holds null; "
                     "the variable keeps its value"}));
    // A name the file does not hold answers the caller's value quietly.
    log.Clear();
    // The capture was cleared first, so the request line is the only message an absent name
    // leaves.
    EXPECT_FLOAT_EQ(provider.GetRemoteData<float>("interstitialTimer", 30.0f), 30.0f);
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
    EXPECT_EQ(log.Texts(), Lines({"KEST_VORNSUITE : Loading remote data, interstitialTimer"}));
}

TEST(RemoteValueFileTest, TextThatIsNoJsonObjectHasNoValuesAndSaysWhy) {
    // The list and the quoted string are valid JSON but not objects, so they fail for another
    // reason than the cut-off object and the empty text. All four must end the same way.
    for (const char* text : {"{\"a\": ", "[1, 2]", "", "\"text\""}) {
        engine::LogCapture log;
        auto file = Values(text);
        // A file object comes back even for unusable text. It simply holds no values, and a caller
        // can use it like any other.
        EXPECT_EQ(file->Count(), 0u) << text;
        const Lines errors = log.Texts(engine::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << text;
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test.
        EXPECT_EQ(errors[0].rfind("Remote values content/remote.json: ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find("every remote value is its default"), std::string::npos) << errors[0];
    }
}

TEST(RemoteValueFileTest, NamesNothingAskedForAreReportedOnceAsWarnings) {
    auto file = Values(R"({"interstitialTimer": 45, "interstitalTimer": 10})");
    engine::Boxed out;
    // The request does more than fetch: it marks the name as asked for, which keeps it out of the
    // report. The misspelt second name is never requested.
    EXPECT_TRUE(file->TryGet("interstitialTimer", engine::Boxed::Of(30.0f), out));
    engine::LogCapture log;
    file->ReportNamesNotAsked();
    // The second report must add nothing, since the expected list holds a single line.
    file->ReportNamesNotAsked();
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              Lines({"Remote values content/remote.json: no remote setting or remote-data container knows "
                     "\"interstitalTimer\"; it is ignored"}));
}

TEST(RemoteValueFileTest, AFileTheRunNamesMustBeThereTheContentsOwnMayBeMissing) {
    // The process ID in the name keeps test runs going on at the same time from using each other's
    // files.
    const std::string missing = ::testing::TempDir() + "remote-missing-" + std::to_string(::getpid()) + ".json";
    engine::LogCapture log;
    // The flag says whether the file must exist. A missing file gives zero values either way, but
    // only the required one adds an error, so the count stays at 1 after the second read.
    EXPECT_EQ(RemoteValueFile::Read(missing, true)->Count(), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(RemoteValueFile::Read(missing, false)->Count(), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << "a note, not an error";

    const std::string path = ::testing::TempDir() + "remote-" + std::to_string(::getpid()) + ".json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read back.
    std::ofstream(path) << R"({"interstitialStartLevel": 6})";
    engine::Boxed out;
    // The boxed 0 also tells the file which type is wanted, here an int.
    EXPECT_TRUE(RemoteValueFile::Read(path, true)->TryGet("interstitialStartLevel", engine::Boxed::Of(0), out));
    EXPECT_EQ(out.Unbox<int>(), 6);
    std::filesystem::remove(path);
}

TEST(RemoteDataProviders, WithoutRemoteValuesEachAnswersTheDefaultAndLogsWhy) {
    engine::LogCapture log;
    DirectMaxRemoteDataProvider direct;
    VornSuiteRemoteDataProvider suite;
    EXPECT_EQ(direct.GetRemoteData<int>("interstitialStartLevel", 3), 3);
    EXPECT_EQ(direct.GetRemoteData<int>("", 4), 4);
    EXPECT_EQ(suite.GetRemoteData<int>("LevelVariation", 5), 5);
    const Lines lines = log.Texts();
    // The exact count protects the indexing below.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "KEST_VORNSUITE : Loading remote data, interstitialStartLevel");
    EXPECT_NE(lines[1].find("before the ad-mediation SDK finished initialising"), std::string::npos) << lines[1];
    EXPECT_EQ(lines[3], "Aborting - Attempting to load remote data for a null object.");
    // Only the suite provider treats missing remote values as an error. The mediation provider's
    // reasons are logged at a lower level.
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), Lines({"Vorn suite not enabled!"}));

    RemoteValues::Install(Values(R"({"LevelVariation": 2})"));
    // The provider that has just answered 5 now answers 2, so having no values is not remembered
    // from one request to the next.
    EXPECT_EQ(suite.GetRemoteData<int>("LevelVariation", 5), 2);
}

TEST(RemoteDataProviders, AKeysRequestAsksWithTheVariablesCurrentValue) {
    RemoteValues::Install(Values("{}"));
    DirectMaxRemoteDataProvider direct;
    // The wrapper puts the variable's current value in place of the caller's fallback, provided
    // the types match. An int request gets 12 instead of 0; a float request keeps its own 0.5,
    // because the boxed int is not converted.
    DefaultingToCurrentValue asking(direct, engine::Boxed::Of(12));
    EXPECT_EQ(asking.GetRemoteData<int>("absent", 0), 12);
    EXPECT_FLOAT_EQ(asking.GetRemoteData<float>("absent", 0.5f), 0.5f) << "a current value of another type is not used";
}

} // namespace
} // namespace game::test
