#include <gtest/gtest.h>

#include "game/app/command_line.h"

namespace {

using game::ParseCommandLine;

TEST(CommandLine, ReadsEveryOption) {
    const auto result = ParseCommandLine({"--frames", "200", "--content", "content/examples", "--list-types", "Event"});
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.options.frames, 200);
    EXPECT_EQ(result.options.content, "content/examples");
    ASSERT_TRUE(result.options.listTypes.has_value());
    EXPECT_EQ(*result.options.listTypes, "Event");
    EXPECT_FALSE(result.options.help);
}

TEST(CommandLine, DefaultsAndOptionalFilter) {
    const auto none = ParseCommandLine({});
    ASSERT_TRUE(none.ok());
    EXPECT_EQ(none.options.frames, 300);
    EXPECT_EQ(none.options.content, "content");
    EXPECT_FALSE(none.options.listTypes.has_value());

    // A filter is optional: the next option is not taken for one.
    const auto bare = ParseCommandLine({"--list-types", "--frames", "0"});
    ASSERT_TRUE(bare.ok()) << bare.error;
    EXPECT_EQ(bare.options.listTypes, std::string());
    EXPECT_EQ(bare.options.frames, 0);

    EXPECT_TRUE(ParseCommandLine({"--help"}).options.help);
}

TEST(CommandLine, RefusesWhatItCannotRead) {
    const std::vector<std::vector<std::string_view>> cases = {
        {"--frames", "abc"}, {"--frames", "-1"},  {"--frames", "3x"},       {"--frames", ""},
        {"--frames"},        {"--frames", "99999999999"}, {"--content"}, {"--content", "--frames"},
        {"--speed", "2"},    {"extra"},
    };
    for (const auto& args : cases) {
        const auto result = ParseCommandLine(args);
        EXPECT_FALSE(result.ok()) << "accepted: " << (args.empty() ? "" : args[0]) << " " << (args.size() > 1 ? args[1] : "");
    }
    EXPECT_EQ(ParseCommandLine({"--frames", "abc"}).error, "--frames needs a whole number of 0 or more, not 'abc'");
    EXPECT_EQ(game::kUsageExitCode, 2);
}

} // namespace
