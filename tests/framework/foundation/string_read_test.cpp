/*
 * Pins down a text format whose entries are joined by "|" and written as prefix, "*", name, "="
 * and value, as in "i*x=3". The tests go from building entries to reading one value, parsing bare
 * values, and collecting lists, dictionaries and flags. Two differences matter to callers: single
 * getters want the name with its prefix and take the last duplicate, while typed lists and
 * dictionaries return names without it and dictionaries keep the first. Unreadable values are
 * reported through the log, which the tests capture.
 */
#include "framework/foundation/serialization/string_read.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/diagnostics/debug.h"

namespace kestrun {
namespace {

using engine::LogCapture;
using engine::LogLevel;

TEST(StringReadConstruct, WritesPrefixNameAndValue) {
    EXPECT_EQ(StringRead::ConstructFloat("speed", 1.5f), "f*speed=1.5");
    EXPECT_EQ(StringRead::ConstructInt("lives", -3), "i*lives=-3");
    EXPECT_EQ(StringRead::ConstructBool("boss", true), "b*boss=True");
    EXPECT_EQ(StringRead::ConstructBool("boss", false), "b*boss=False");
    EXPECT_EQ(StringRead::ConstructString("title", "Deep"), "s*title=Deep");
}

TEST(StringReadConstruct, FloatsRoundTripThroughTheGetter) {
    for (float value : {0.1f, -2.75f, 1e-7f, 123456.78f, 3.0f}) {
        float read = 0.0f;
        ASSERT_TRUE(StringRead::GetFloat(StringRead::ConstructFloat("v", value), "f*v", read));
        // Exact equality is intended: the text must carry enough digits to restore the same float.
        // A fixed number of decimals would lose 1e-7f.
        EXPECT_EQ(read, value);
    }
}

TEST(StringReadGetters, TheLastMatchWins) {
    float value = 0.0f;
    EXPECT_TRUE(StringRead::GetFloat("f*a=1|f*a=2", "f*a", value));
    EXPECT_EQ(value, 2.0f);
}

TEST(StringReadGetters, TheNameIncludesThePrefix) {
    const std::string text = StringRead::ConstructFloat("speed", 1.5f);
    float value = 0.0f;
    EXPECT_FALSE(StringRead::GetFloat(text, "speed", value));
    EXPECT_TRUE(StringRead::GetFloat(text, "f*speed", value));
    EXPECT_EQ(value, 1.5f);
}

TEST(StringReadGetters, EachTypeReadsItsOwnEntries) {
    // The odd spelling of "tRuE" checks that case is ignored when a bool is read.
    const std::string text = "i*x=3|s*t=hi|b*on=tRuE|f*s=-0.5";
    int32_t i = 0;
    bool b = false;
    float f = 0.0f;
    std::string s;
    EXPECT_TRUE(StringRead::GetInt(text, "i*x", i));
    EXPECT_EQ(i, 3);
    EXPECT_TRUE(StringRead::GetBool(text, "b*on", b));
    EXPECT_TRUE(b);
    EXPECT_TRUE(StringRead::GetFloat(text, "f*s", f));
    EXPECT_EQ(f, -0.5f);
    EXPECT_TRUE(StringRead::GetString(text, "s*t", s));
    EXPECT_EQ(s, "hi");
    // A getter only looks at entries holding its own prefix.
    EXPECT_FALSE(StringRead::GetInt(text, "s*t", i));
}

TEST(StringReadGetters, AMissingStringIsEmptyAndFalse) {
    std::string value = "stale";
    EXPECT_FALSE(StringRead::GetString("s*t=hi", "s*nothing", value));
    // The output is overwritten even on failure, so a caller who wants to keep a default must put
    // it back after a false result.
    EXPECT_EQ(value, "");
}

TEST(StringReadGetters, AValueEndsAtItsFirstEquals) {
    std::string value;
    // The value "a=b" is cut at its own "=", so text containing that sign does not survive being
    // written and read back.
    EXPECT_TRUE(StringRead::GetString("s*t=a=b", "s*t", value));
    EXPECT_EQ(value, "a");
}

TEST(StringReadGetters, UnreadableNumbersAreLoggedAndNeutral) {
    LogCapture log;
    int32_t i = 7;
    // True means that the entry was found, not that its value was readable: i goes from 7 to 0. A
    // caller cannot detect a bad number from the result alone.
    EXPECT_TRUE(StringRead::GetInt("i*x=three", "i*x", i));
    EXPECT_EQ(i, 0);
    float f = 7.0f;
    EXPECT_TRUE(StringRead::GetFloat("f*x=", "f*x", f));
    EXPECT_EQ(f, 0.0f);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    // No match is an expected outcome: nothing is logged.
    log.Clear();
    EXPECT_FALSE(StringRead::GetInt("i*x=1", "i*y", i));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST(StringReadParse, NumberAndBoolForms) {
    struct Case {
        const char* text;
        bool ok;
        float value;
    };
    // Surrounding spaces, a leading plus and an exponent are accepted. A decimal comma, empty
    // text, "inf" and a trailing "f" are refused.
    const Case cases[] = {{"1.5", true, 1.5f},   {" 2 ", true, 2.0f},  {"+3", true, 3.0f}, {"-0.25", true, -0.25f},
                          {"1e3", true, 1000.0f}, {"1,5", false, 0.0f}, {"", false, 0.0f}, {"inf", false, 0.0f},
                          {"1.5f", false, 0.0f}};
    for (const Case& c : cases) {
        float value = 0.0f;
        EXPECT_EQ(StringRead::ParseFloat(c.text, value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
    float special = 0.0f;
    // The special values are read only from their full words, so "NaN" and "-Infinity" pass where
    // "inf" above did not.
    EXPECT_TRUE(StringRead::ParseFloat("NaN", special));
    EXPECT_TRUE(std::isnan(special));
    EXPECT_TRUE(StringRead::ParseFloat("-Infinity", special));
    EXPECT_TRUE(std::isinf(special) && special < 0.0f);

    int32_t i = 0;
    // 2147483647 is the largest int32_t; one more is refused and does not wrap to a negative
    // number.
    EXPECT_TRUE(StringRead::ParseInt("2147483647", i));
    EXPECT_FALSE(StringRead::ParseInt("2147483648", i));
    EXPECT_FALSE(StringRead::ParseInt("1.0", i));

    bool b = true;
    EXPECT_TRUE(StringRead::ParseBool("FALSE", b));
    EXPECT_FALSE(b);
    EXPECT_FALSE(StringRead::ParseBool("yes", b));
}

TEST(StringReadLists, KeepOnlyTheirTypeAndStripThePrefix) {
    std::vector<std::string> names;
    std::vector<int32_t> values;
    // The two vectors run in parallel: names[n] belongs to values[n].
    StringRead::GetAllInts("i*x=3|s*t=hi", names, values);
    EXPECT_EQ(names, std::vector<std::string>{"x"});
    EXPECT_EQ(values, std::vector<int32_t>{3});
}

TEST(StringReadLists, EveryOccurrenceOfThePrefixIsRemoved) {
    std::vector<std::string> names;
    std::vector<float> values;
    // "xf*bf*" does not start with the prefix but contains it, which is enough to be selected.
    // Both occurrences are then cut out, leaving "xb".
    StringRead::GetAllFloats("f*a=1|xf*bf*=2|f*c=3", names, values);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "xb", "c"}));
    EXPECT_EQ(values, (std::vector<float>{1.0f, 2.0f, 3.0f}));
}

TEST(StringReadLists, EntriesWithoutValueOrUnreadableAreLeftOut) {
    LogCapture log;
    std::vector<std::string> names;
    std::vector<bool> values;
    // "b*b" has no "=" and is skipped silently, while "maybe" is skipped with an error. The name
    // is dropped along with the value, which keeps the vectors aligned.
    StringRead::GetAllBools("b*a=True|b*b|b*c=maybe|b*d=false", names, values);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "d"}));
    EXPECT_EQ(values, (std::vector<bool>{true, false}));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u); // only the unreadable "maybe"
}

TEST(StringReadLists, TypedKeepsWholeNamesInEntryOrder) {
    std::vector<std::string> names;
    std::vector<std::string> values;
    // "flag*Boss" carries no value and is left out, although its neighbours of different types are
    // all kept.
    StringRead::GetAllTyped("i*x=3|flag*Boss|s*t=hi", names, values);
    EXPECT_EQ(names, (std::vector<std::string>{"i*x", "s*t"}));
    EXPECT_EQ(values, (std::vector<std::string>{"3", "hi"}));
    // The vectors still hold the earlier results, so this shows that a call replaces their
    // contents and does not append.
    StringRead::GetAllTyped("", names, values);
    EXPECT_TRUE(names.empty());
}

TEST(StringReadDictionaries, FollowEntryOrderAndKeepTheFirstDuplicate) {
    engine::OrderedMap<std::string, std::string> strings = StringRead::GetAllStrings("s*b=2|s*a=1");
    ASSERT_EQ(strings.size(), 2u);
    // "b" comes first because it was written first; the map does not sort its names.
    EXPECT_EQ(strings.EntryAt(0).first, "b");
    EXPECT_EQ(strings.EntryAt(1).first, "a");

    LogCapture log;
    // The second "a" is refused with an error and 1 stays, the opposite of GetFloat, which would
    // return 2 for the same text.
    engine::OrderedMap<std::string, float> floats = StringRead::GetAllFloats("f*a=1|f*a=2");
    ASSERT_EQ(floats.size(), 1u);
    EXPECT_EQ(*floats.Find("a"), 1.0f);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST(StringReadFlags, InEntryOrder) {
    const std::string text = "flag*Boss|f*s=1|flag*Mini";
    EXPECT_EQ(StringRead::GetFlags(text), (std::vector<std::string>{"Boss", "Mini"}));
    EXPECT_TRUE(StringRead::ContainsFlag(text, "Mini"));
    // "flag" is the prefix of both entries and the name of neither.
    EXPECT_FALSE(StringRead::ContainsFlag(text, "flag"));
    // The name runs to the next "*".
    EXPECT_EQ(StringRead::GetFlags("flag*Boss*extra"), std::vector<std::string>{"Boss"});
}

} // namespace
} // namespace kestrun
