/*
 * Pins how argument lists become options or an error, where the save folder lies and which files a
 * reset deletes. The parser is called directly with literal lists and judged through ok(), error
 * and options. The folder test hands SaveFolder a lookup over a map, so the real environment plays
 * no part, while the reset test works on real files in a temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <unistd.h>

#include "game/app/command_line.h"
#include "game/app/save_location.h"

namespace {

using game::ParseCommandLine;

TEST(CommandLine, ReadsEveryOption) {
    const auto result = ParseCommandLine(
        {"--frames", "200", "--content", "content/examples", "--remote", "my-remote.json", "--list-types", "Event"});
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.options.remote, "my-remote.json");
    EXPECT_EQ(result.options.frames, 200);
    EXPECT_EQ(result.options.content, "content/examples");
    // An assertion rather than an expectation, because the next line dereferences the optional.
    ASSERT_TRUE(result.options.listTypes.has_value());
    EXPECT_EQ(*result.options.listTypes, "Event");
    EXPECT_FALSE(result.options.help);
}

TEST(CommandLine, DefaultsAndOptionalFilter) {
    const auto none = ParseCommandLine({});
    ASSERT_TRUE(none.ok());
    EXPECT_EQ(none.options.frames, 300);
    EXPECT_EQ(none.options.content, "content");
    EXPECT_EQ(none.options.remote, "") << "the content root's remote.json, when there is one";
    EXPECT_FALSE(none.options.listTypes.has_value());

    // A filter is optional: the next option is not taken for one.
    const auto bare = ParseCommandLine({"--list-types", "--frames", "0"});
    ASSERT_TRUE(bare.ok()) << bare.error;
    // An optional without a value never equals a string, so this tells the bare option, present
    // with an empty filter, from one that was not given at all.
    EXPECT_EQ(bare.options.listTypes, std::string());
    EXPECT_EQ(bare.options.frames, 0);

    EXPECT_TRUE(ParseCommandLine({"--help"}).options.help);
}

TEST(CommandLine, RefusesWhatItCannotRead) {
    // Each inner list is one whole command line. The numbers fail as text, negative, with a
    // trailing letter, empty, missing, and too large for 32 bits (99999999999). Other rows put an
    // option where a value belongs, name an unknown option or add a stray word. "Reward" is
    // refused although "reward" is accepted, so case matters.
    const std::vector<std::vector<std::string_view>> cases = {
        {"--frames", "abc"}, {"--frames", "-1"},  {"--frames", "3x"},       {"--frames", ""},
        {"--frames"},        {"--frames", "99999999999"}, {"--content"}, {"--content", "--frames"},
        {"--speed", "2"},    {"extra"}, {"--save-dir"}, {"--save-dir", "--headless"}, {"--save-dir", ""},
        {"--ads"},           {"--ads", "always"}, {"--ads", "Reward"}, {"--remote"}, {"--remote", ""},
        {"--remote", "--headless"},
    };
    for (const auto& args : cases) {
        const auto result = ParseCommandLine(args);
        EXPECT_FALSE(result.ok()) << "accepted: " << (args.empty() ? "" : args[0]) << " " << (args.size() > 1 ? args[1] : "");
    }
    // The wording is compared in full, including the refused value quoted back to the user.
    EXPECT_EQ(ParseCommandLine({"--frames", "abc"}).error, "--frames needs a whole number of 0 or more, not 'abc'");
    EXPECT_EQ(game::kUsageExitCode, 2);
}

// Where the progress goes, and starting afresh.
TEST(CommandLine, TheSaveFolderAndTheResetAndWhetherALevelWasAskedFor) {
    const auto plain = ParseCommandLine({});
    EXPECT_EQ(plain.options.saveDir, "");
    EXPECT_FALSE(plain.options.resetProgress);
    EXPECT_FALSE(plain.options.levelGiven);
    const auto given = ParseCommandLine({"--save-dir", "/tmp/saves", "--reset-progress", "--level", "1"});
    ASSERT_TRUE(given.ok()) << given.error;
    EXPECT_EQ(given.options.saveDir, "/tmp/saves");
    EXPECT_TRUE(given.options.resetProgress);
    EXPECT_TRUE(given.options.levelGiven) << "--level 1 is asked for, not the default";
}

TEST(CommandLine, TheSimulatedAdsRewardUnlessToldToFailOrNotBeReady) {
    EXPECT_EQ(ParseCommandLine({}).options.ads, "reward");
    for (const char* answer : {"reward", "fail", "not-ready"}) {
        const auto result = ParseCommandLine({"--ads", answer});
        ASSERT_TRUE(result.ok()) << result.error;
        EXPECT_EQ(result.options.ads, answer);
    }
    EXPECT_EQ(ParseCommandLine({"--ads", "always"}).error, "--ads needs reward, fail or not-ready");
}

TEST(SaveLocation, FollowsTheDesktopConvention) {
    struct Case {
        std::string saveDir;
        std::map<std::string, std::string> environment;
        std::string folder;
    };
    // In order: XDG_DATA_HOME wins over HOME; HOME alone gives .local/share below it; an empty and
    // then a relative XDG_DATA_HOME count as unset; an explicit folder is used as it stands, with
    // no rope_game added; with nothing to go by, the result is an empty path.
    const Case cases[] = {
        {"", {{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/p"}}, "/data/rope_game"},
        {"", {{"HOME", "/home/p"}}, "/home/p/.local/share/rope_game"},
        {"", {{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}}, "/home/p/.local/share/rope_game"},
        {"", {{"XDG_DATA_HOME", "relative/data"}, {"HOME", "/home/p"}}, "/home/p/.local/share/rope_game"},
        {"mine", {{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/p"}}, "mine"},
        {"", {}, ""},
    };
    for (const Case& c : cases) {
        // Answers like getenv, with nullptr for a name that is not set, which keeps unset apart
        // from set but empty. The returned pointer belongs to the map in c, which outlives the
        // SaveFolder call.
        const auto lookup = [&c](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(game::SaveFolder(c.saveDir, lookup).string(), c.folder) << c.saveDir << " " << c.environment.size();
    }
}

TEST(SaveLocation, TheResetRemovesTheSaveFilesAndNothingElse) {
    // Unique to the process: other checkouts may run this test at the same time.
    const std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) / ("reset_progress_" + std::to_string(::getpid()));
    // Process ids come round again, so files left by an earlier run are cleared before the count
    // below depends on them.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const char* name : {"Progression.save", "Player.save", "Player.save.corrupt", "preferences.json"})
        std::ofstream(folder / name) << "{}";
    // Two of the four files go. "Player.save.corrupt" stays although its name begins with that of
    // a removed file, so a match on the prefix would fail here.
    EXPECT_EQ(game::ResetProgress(folder), 2);
    EXPECT_FALSE(std::filesystem::exists(folder / "Progression.save"));
    EXPECT_FALSE(std::filesystem::exists(folder / "Player.save"));
    EXPECT_TRUE(std::filesystem::exists(folder / "Player.save.corrupt")) << "a damaged copy is the player's to keep";
    EXPECT_TRUE(std::filesystem::exists(folder / "preferences.json"));
    // A folder that does not exist counts as nothing removed, not as an error.
    EXPECT_EQ(game::ResetProgress(folder / "absent"), 0);
    std::filesystem::remove_all(folder);
}

} // namespace
