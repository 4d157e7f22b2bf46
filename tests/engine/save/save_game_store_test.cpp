// The save-game store: typed round trips, the files on disk, refused names
// and damaged files.

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/diagnostics/debug.h"
#include "engine/save/save_game_store.h"
#include "save_test_folder.h"

namespace engine {
namespace {

using save_test::SaveFolderTest;

// One stored type: save a value, then check that it loads back exactly.
struct RoundTripCase {
    // Both the printed form and the suffix of the generated test name, so names must be unique and
    // made of letters, digits or underscores.
    std::string name;
    // Saving and checking are separate closures so that a test can clear the cache between them.
    // The types of the literals inside pick the stored type, so 0.1f and 0.1 test different ones.
    std::function<void()> save;
    std::function<void()> expectLoaded;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

// Where a load takes a default, that default differs from the saved value, so a load that quietly
// fell back would fail the check. The cases can share f.save because the fixture gives a fresh
// folder to each test. The Json case also fixes the returned form: spaces are dropped and members
// stay as written, b before a.
const RoundTripCase kRoundTrips[] = {
    {"Bool", [] { SaveGameStore::Save("k", true, "f.save"); },
     [] { EXPECT_TRUE(SaveGameStore::Load("k", "f.save", false)); }},
    {"Int", [] { SaveGameStore::Save("k", -7, "f.save"); },
     [] { EXPECT_EQ(SaveGameStore::Load("k", "f.save", 0), -7); }},
    {"IntExtremes",
     [] {
         SaveGameStore::Save("min", std::numeric_limits<int>::min(), "f.save");
         SaveGameStore::Save("max", std::numeric_limits<int>::max(), "f.save");
     },
     [] {
         // The default also states the expected type: a plain 0 asks for an int, while
         // std::int64_t{0} in the next case asks for the 64-bit type.
         EXPECT_EQ(SaveGameStore::Load("min", "f.save", 0), std::numeric_limits<int>::min());
         EXPECT_EQ(SaveGameStore::Load("max", "f.save", 0), std::numeric_limits<int>::max());
     }},
    {"Long",
     [] {
         // These limits lie far beyond 2^53, above which a double no longer holds every integer,
         // so a path through double would change the maximum.
         SaveGameStore::Save("min", std::numeric_limits<std::int64_t>::min(), "f.save");
         SaveGameStore::Save("max", std::numeric_limits<std::int64_t>::max(), "f.save");
     },
     [] {
         EXPECT_EQ(SaveGameStore::Load("min", "f.save", std::int64_t{0}), std::numeric_limits<std::int64_t>::min());
         EXPECT_EQ(SaveGameStore::Load("max", "f.save", std::int64_t{0}), std::numeric_limits<std::int64_t>::max());
     }},
    {"Float",
     [] {
         SaveGameStore::Save("tenth", 0.1f, "f.save");
         // The smallest positive float is subnormal. A conversion that flushed it to zero would
         // return a value equal to the default and fail the check.
         SaveGameStore::Save("tiny", std::numeric_limits<float>::denorm_min(), "f.save");
         SaveGameStore::Save("max", std::numeric_limits<float>::max(), "f.save");
         SaveGameStore::Save("negativeZero", -0.0f, "f.save");
         // Its shortest text read as a double rounds to the next float.
         SaveGameStore::Save("doubleRounding", 0x1.5c87fap-84f, "f.save");
     },
     [] {
         EXPECT_EQ(SaveGameStore::Load("tenth", "f.save", 0.0f), 0.1f);
         EXPECT_EQ(SaveGameStore::Load("tiny", "f.save", 0.0f), std::numeric_limits<float>::denorm_min());
         EXPECT_EQ(SaveGameStore::Load("max", "f.save", 0.0f), std::numeric_limits<float>::max());
         // -0.0f == 0.0f is true, so an equality check would accept a lost sign. The sign bit
         // tells them apart, and the default 1.0f has it clear.
         EXPECT_TRUE(std::signbit(SaveGameStore::Load("negativeZero", "f.save", 1.0f)));
         EXPECT_EQ(SaveGameStore::Load("doubleRounding", "f.save", 0.0f), 0x1.5c87fap-84f);
     }},
    {"FloatNonFinite",
     [] {
         // JSON has no number literal for NaN or the infinities, so these three values cannot be
         // stored as plain JSON numbers and need their own case.
         SaveGameStore::Save("nan", std::numeric_limits<float>::quiet_NaN(), "f.save");
         SaveGameStore::Save("inf", std::numeric_limits<float>::infinity(), "f.save");
         SaveGameStore::Save("-inf", -std::numeric_limits<float>::infinity(), "f.save");
     },
     [] {
         // NaN compares unequal even to itself, so EXPECT_EQ could never pass here.
         EXPECT_TRUE(std::isnan(SaveGameStore::Load("nan", "f.save", 0.0f)));
         EXPECT_EQ(SaveGameStore::Load("inf", "f.save", 0.0f), std::numeric_limits<float>::infinity());
         EXPECT_EQ(SaveGameStore::Load("-inf", "f.save", 0.0f), -std::numeric_limits<float>::infinity());
     }},
    {"Double",
     [] {
         SaveGameStore::Save("tenth", 0.1, "f.save");
         // The largest finite double: rounding its text upward would overflow to infinity.
         SaveGameStore::Save("big", 1.7976931348623157e308, "f.save");
         SaveGameStore::Save("nan", std::numeric_limits<double>::quiet_NaN(), "f.save");
     },
     [] {
         EXPECT_EQ(SaveGameStore::Load("tenth", "f.save", 0.0), 0.1);
         EXPECT_EQ(SaveGameStore::Load("big", "f.save", 0.0), 1.7976931348623157e308);
         EXPECT_TRUE(std::isnan(SaveGameStore::Load("nan", "f.save", 0.0)));
     }},
    {"String",
     [] {
         // The bytes C3 A9 are one two-byte UTF-8 character. The quotes and the newline must be
         // escaped in JSON, and {0} must come back as plain text rather than be taken for a format
         // placeholder.
         SaveGameStore::Save("k", "caf\xC3\xA9 \"quoted\"\n{0}", "f.save");
         SaveGameStore::Save("empty", std::string(), "f.save");
     },
     [] {
         EXPECT_EQ(SaveGameStore::Load("k", "f.save", ""), "caf\xC3\xA9 \"quoted\"\n{0}");
         // A stored empty string counts as a value. Treating it like an absent key would return
         // "default".
         EXPECT_EQ(SaveGameStore::Load("empty", "f.save", "default"), "");
     }},
    {"Json", [] { SaveGameStore::SaveJson("k", R"({"b": 1, "a": [true, null, 0.5]})", "f.save"); },
     [] { EXPECT_EQ(SaveGameStore::LoadJson("k", "f.save"), R"({"b":1,"a":[true,null,0.5]})"); }},
};

class SaveRoundTripTest : public SaveFolderTest, public ::testing::WithParamInterface<RoundTripCase> {};

// The load follows the save with the cache still in place. The capture starts before both steps,
// so a warning from either one fails the test.
TEST_P(SaveRoundTripTest, LoadsBackWhatWasSaved) {
    LogCapture log;
    GetParam().save();
    GetParam().expectLoaded();
    EXPECT_TRUE(log.Lines().empty());
}

TEST_P(SaveRoundTripTest, SurvivesARestart) {
    GetParam().save();
    // Dropping the cached contents forces the next load to read the file again, as a new process
    // would. Without this line the check could pass on memory alone.
    SaveGameStore::ClearCache();
    GetParam().expectLoaded();
}

// The case name ends the full test name, as in Types/SaveRoundTripTest.SurvivesARestart/Bool. The
// fixture turns such slashes into underscores for its folder name.
INSTANTIATE_TEST_SUITE_P(Types, SaveRoundTripTest, ::testing::ValuesIn(kRoundTrips),
                         [](const auto& info) { return info.param.name; });

class SaveGameStoreTest : public SaveFolderTest {};

TEST_F(SaveGameStoreTest, AbsentKeyOrFileGivesTheDefaultSilently) {
    LogCapture log;
    EXPECT_EQ(SaveGameStore::Load("missing", "none.save", 42), 42);
    EXPECT_FALSE(SaveGameStore::HasKey("missing", "none.save"));
    // LoadJson takes no default. It reports absence through an empty optional instead.
    EXPECT_FALSE(SaveGameStore::LoadJson("missing", "none.save").has_value());
    // From here the file exists and only the key is missing, which is a separate path from the
    // missing file above.
    SaveGameStore::Save("other", 1, "f.save");
    EXPECT_EQ(SaveGameStore::Load("missing", "f.save", "fallback"), "fallback");
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(SaveGameStore::FileExists("none.save")) << "reading creates no file";
}

TEST_F(SaveGameStoreTest, WrongStoredTypeWarnsAndGivesTheDefault) {
    SaveGameStore::Save("RemainingHint", 3, "f.save");
    LogCapture log;
    // The float default asks for a float but the key holds an int. The store does not convert 3 to
    // 3.0f: it warns and hands back 1.5f.
    EXPECT_EQ(SaveGameStore::Load("RemainingHint", "f.save", 1.5f), 1.5f);
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              std::vector<std::string>{
                  "SaveGameStore: key RemainingHint in f.save holds a value of type int, not float; using the default"});
    // Dropping the first warning makes the count below cover just the next two calls.
    log.Clear();
    // A 64-bit integer could hold 3 without loss, yet the stored type has to match exactly, so the
    // default 9 comes back.
    EXPECT_EQ(SaveGameStore::Load("RemainingHint", "f.save", std::int64_t{9}), 9) << "no widening";
    EXPECT_FALSE(SaveGameStore::LoadJson("RemainingHint", "f.save").has_value());
    // One warning from the 64-bit load and one from LoadJson.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
    // Asking with the type that was saved still finds 3, so the mismatched loads neither converted
    // nor removed the entry.
    EXPECT_EQ(SaveGameStore::Load("RemainingHint", "f.save", 0), 3) << "the stored value is untouched";
}

TEST_F(SaveGameStoreTest, UnreadableEntriesWarnAndSurviveOtherWrites) {
    // Two ways for an entry to be unreadable in a file that parses: "plain" lacks the type and
    // value wrapper, and "big" claims to be an int although 10000000000 exceeds the int maximum of
    // 2147483647. "ok" shows that bad neighbours do not spoil a good entry.
    WriteText("f.save", R"({"plain": 5, "big": {"type": "int", "value": 10000000000}, "ok": {"type": "int", "value": 2}})");
    LogCapture log;
    EXPECT_EQ(SaveGameStore::Load("plain", "f.save", 1), 1);
    EXPECT_EQ(SaveGameStore::Load("big", "f.save", 1), 1);
    EXPECT_EQ(SaveGameStore::Load("ok", "f.save", 1), 2);
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              (std::vector<std::string>{"SaveGameStore: key plain in f.save has an unreadable value; using the default",
                                        "SaveGameStore: key big in f.save has an unreadable value; using the default"}));
    // HasKey reports presence, not readability, so it can be true for a key whose load falls back
    // to the default.
    EXPECT_TRUE(SaveGameStore::HasKey("plain", "f.save"));

    // Adding a key must carry the unreadable entries along into the file. Clearing the cache
    // afterwards makes the checks look at what reached the disk, where dropped entries would be
    // missing.
    SaveGameStore::Save("new", true, "f.save");
    SaveGameStore::ClearCache();
    EXPECT_TRUE(SaveGameStore::HasKey("plain", "f.save"));
    EXPECT_TRUE(SaveGameStore::HasKey("big", "f.save"));
    EXPECT_TRUE(SaveGameStore::Load("new", "f.save", false));
}

TEST_F(SaveGameStoreTest, SaveOverwritesAKeyWithAnyType) {
    SaveGameStore::Save("k", 1, "f.save");
    // The second save replaces the type together with the value. If the old int tag stayed, the
    // string load would give its default instead of "text".
    SaveGameStore::Save("k", "text", "f.save");
    SaveGameStore::ClearCache();
    EXPECT_EQ(SaveGameStore::Load("k", "f.save", ""), "text");
}

TEST_F(SaveGameStoreTest, EveryWriteReachesDiskWithoutATemporaryLeftBehind) {
    SaveGameStore::Save("a", 1, "slot.save");
    // The listing is compared as a whole, so a leftover temporary would show up as a second name.
    EXPECT_EQ(FolderListing(), std::vector<std::string>{"slot.save"});
    SaveGameStore::Save("b", 2, "slot.save");
    SaveGameStore::DeleteKey("a", "slot.save");
    EXPECT_EQ(FolderListing(), std::vector<std::string>{"slot.save"});
    // The search includes the quotes, so it matches the key itself and not a letter a inside some
    // other word of the file.
    EXPECT_EQ(ReadText("slot.save").find("\"a\""), std::string::npos);
    EXPECT_NE(ReadText("slot.save").find("\"b\""), std::string::npos);
}

TEST_F(SaveGameStoreTest, StaleTemporaryFromACrashIsIgnoredAndReplaced) {
    SaveGameStore::Save("k", 1, "slot.save");
    // Imitates a crash partway through a write: the temporary holds a cut-off object while
    // slot.save is still complete.
    WriteText("slot.save.tmp", "{\"k\": half");
    SaveGameStore::ClearCache();
    // The value 1 can only come from slot.save. Reading the temporary would meet broken JSON.
    EXPECT_EQ(SaveGameStore::Load("k", "slot.save", 0), 1);
    // The stale temporary must not block the next save, and the listing shows that it is gone
    // afterwards.
    SaveGameStore::Save("k", 2, "slot.save");
    EXPECT_EQ(FolderListing(), std::vector<std::string>{"slot.save"});
}

TEST_F(SaveGameStoreTest, FloatsAreWrittenInShortestForm) {
    SaveGameStore::Save("f", 0.1f, "f.save");
    SaveGameStore::Save("d", 2.5, "f.save");
    const std::string text = ReadText("f.save");
    EXPECT_NE(text.find("0.1"), std::string::npos) << text;
    // 0.1f widened to double is about 0.10000000149, so this text would appear if the float were
    // written with a double's digits.
    EXPECT_EQ(text.find("0.100000001"), std::string::npos) << text;
    EXPECT_NE(text.find("2.5"), std::string::npos) << text;
}

TEST_F(SaveGameStoreTest, FilesKeepEntriesInWriteOrder) {
    SaveGameStore::Save("zeta", 1, "f.save");
    SaveGameStore::Save("alpha", 2, "f.save");
    const std::string text = ReadText("f.save");
    // The keys are saved against alphabetical order, so a container that sorts its keys would put
    // alpha first and fail here.
    EXPECT_LT(text.find("zeta"), text.find("alpha"));
}

TEST_F(SaveGameStoreTest, FilesAreIndependent) {
    // The same key goes into both files with different values, so entries cached by key alone
    // would collide.
    SaveGameStore::Save("k", 1, "a.save");
    SaveGameStore::Save("k", 2, "b.save");
    EXPECT_EQ(SaveGameStore::Load("k", "a.save", 0), 1);
    EXPECT_EQ(SaveGameStore::Load("k", "b.save", 0), 2);
}

TEST_F(SaveGameStoreTest, DeleteKeyAndDeleteFile) {
    SaveGameStore::Save("k", 1, "f.save");
    SaveGameStore::Save("j", 1, "f.save");
    SaveGameStore::DeleteKey("k", "f.save");
    // Makes the next two checks read the file, which proves that the deletion was written and that
    // j survived it.
    SaveGameStore::ClearCache();
    EXPECT_FALSE(SaveGameStore::HasKey("k", "f.save"));
    EXPECT_TRUE(SaveGameStore::HasKey("j", "f.save"));

    EXPECT_TRUE(SaveGameStore::FileExists("f.save"));
    SaveGameStore::DeleteFile("f.save");
    EXPECT_FALSE(SaveGameStore::FileExists("f.save"));
    // j was in memory a moment ago. If DeleteFile removed only the file, the cached entry would
    // still answer here.
    EXPECT_FALSE(SaveGameStore::HasKey("j", "f.save")) << "the cache forgets it too";

    LogCapture log;
    // Deleting something that does not exist is no error: nothing is logged, and DeleteKey must
    // not create the file in order to remove a key from it.
    SaveGameStore::DeleteFile("never.save");
    SaveGameStore::DeleteKey("k", "never.save");
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(FolderListing().empty());
}

TEST_F(SaveGameStoreTest, JsonTextThatDoesNotParseIsRefused) {
    LogCapture log;
    // The object breaks off after its colon. The refusal happens at save time, so no entry is left
    // for a later load to trip over.
    SaveGameStore::SaveJson("k", "{\"a\": ", "f.save");
    EXPECT_TRUE(log.Contains("SaveGameStore: refused JSON text that does not parse for key k in f.save"));
    EXPECT_FALSE(SaveGameStore::HasKey("k", "f.save"));
}

TEST_F(SaveGameStoreTest, JsonTextNestedTooDeepIsRefused) {
    LogCapture log;
    // The 300 brackets are balanced, so the text is valid JSON and depth is the only reason to
    // refuse it: 300 is more than the 256 levels allowed.
    SaveGameStore::SaveJson("k", std::string(300, '[') + std::string(300, ']'), "f.save");
    EXPECT_TRUE(log.Contains(
        "SaveGameStore: refused JSON text that is nested deeper than 256 levels for key k in f.save"));
    EXPECT_FALSE(SaveGameStore::HasKey("k", "f.save"));
}

TEST_F(SaveGameStoreTest, TextThatIsNotUtf8IsRefused) {
    LogCapture log;
    // The byte FF occurs nowhere in valid UTF-8. It is tried once in the value and once in the
    // key, which gives the two errors counted below.
    SaveGameStore::Save("k", "bad \xFF byte", "f.save");
    SaveGameStore::Save("bad \xFF key", 1, "f.save");
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_FALSE(SaveGameStore::HasKey("k", "f.save"));
    // A refused entry must not linger in memory, where it could make later writes of the same file
    // fail.
    SaveGameStore::Save("k", 1, "f.save");
    EXPECT_EQ(SaveGameStore::Load("k", "f.save", 0), 1) << "the file is still writable";
}

TEST_F(SaveGameStoreTest, ChangingTheFolderForgetsTheCache) {
    SaveGameStore::Save("k", 1, "f.save");
    const auto first = Folder();
    // The second folder is a sibling of the first, still under the fixture's root, so it would be
    // removed with the rest.
    SaveGameStore::SetFolder(first.parent_path() / "other");
    // Both folders use the name f.save. A cache kept across the switch would answer for the wrong
    // folder.
    EXPECT_FALSE(SaveGameStore::HasKey("k", "f.save"));
    // The entry is found again after the return because the save had already reached the disk.
    SaveGameStore::SetFolder(first);
    EXPECT_TRUE(SaveGameStore::HasKey("k", "f.save"));
}

TEST_F(SaveGameStoreTest, ResetReturnsToTheDefaultFolder) {
    // Undoes the folder chosen in SetUp. Only the path is checked and nothing is saved, so no
    // folder appears in the working directory.
    ResetSaveState();
    EXPECT_EQ(SaveGameStore::Folder(), std::filesystem::path("saves"));
}

// Names that would leave the save folder, or name nothing.
struct RefusedName {
    // Kept apart from the name because text such as "../x" is not allowed in a test name.
    const char* label;
    // A std::string rather than a C string, since one case contains a NUL byte in the middle.
    std::string name;
};

void PrintTo(const RefusedName& c, std::ostream* os) { *os << c.label; }

// The Nul case passes the length 3, because building the string from the literal alone would stop
// at the NUL and give the harmless name "a". The backslash and "C:x" are separators or drive
// syntax on Windows but ordinary characters on POSIX, and they are refused either way.
const RefusedName kRefusedNames[] = {
    {"ParentPrefix", "../x"},
    {"Absolute", "/abs"},
    {"Separator", "a/b"},
    {"BackslashSeparator", "a\\b"},
    {"Empty", ""},
    {"Parent", ".."},
    {"Current", "."},
    {"DriveQualified", "C:x"},
    {"Nul", std::string("a\0b", 3)},
};

class RefusedNameTest : public SaveFolderTest, public ::testing::WithParamInterface<RefusedName> {};

TEST_P(RefusedNameTest, IsRefusedWithAnErrorAndTouchesNoFile) {
    const std::string& name = GetParam().name;
    // Concatenating std::string values keeps an embedded NUL, so the expected message contains the
    // complete refused name in that case too.
    const std::string error = "SaveGameStore: refused file name outside the save folder: " + name;
    LogCapture log;

    SaveGameStore::Save("k", 5, name);
    // Compares the whole list of errors: one save gives exactly one line.
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{error});
    SaveGameStore::SaveJson("k", "{}", name);
    EXPECT_EQ(SaveGameStore::Load("k", name, 9), 9);
    EXPECT_FALSE(SaveGameStore::HasKey("k", name));
    EXPECT_FALSE(SaveGameStore::FileExists(name));
    SaveGameStore::DeleteKey("k", name);
    SaveGameStore::DeleteFile(name);
    // Save, SaveJson, Load, HasKey, FileExists, DeleteKey and DeleteFile add one error each, which
    // makes seven. A new operation tried above has to raise this number.
    EXPECT_EQ(log.Count(LogLevel::Error), 7u) << "every operation refuses";

    EXPECT_TRUE(FolderListing().empty());
    // Where "../x" would have landed: right beside the save folder, which the listing above does
    // not cover.
    EXPECT_FALSE(std::filesystem::exists(Folder().parent_path() / "x"));
    EXPECT_FALSE(std::filesystem::exists("/abs"));
}

INSTANTIATE_TEST_SUITE_P(Names, RefusedNameTest, ::testing::ValuesIn(kRefusedNames),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(SaveGameStoreTest, ThePreferencesFileIsNotAStoreFile) {
    LogCapture log;
    // As a plain file name this would be acceptable. It is refused because it is reserved, and the
    // message says so instead of speaking of the save folder.
    SaveGameStore::Save("k", 1, "preferences.json");
    EXPECT_TRUE(log.Contains("SaveGameStore: refused file name reserved for the preferences: preferences.json"));
    EXPECT_TRUE(FolderListing().empty());
}

TEST_F(SaveGameStoreTest, OrdinaryNamesWithDotsAreAccepted) {
    SaveGameStore::Save("k", 1, "ModelPersistentBlackboard.save");
    SaveGameStore::Save("k", 1, ".hidden");
    // Only the complete names "." and ".." are special; a leading or inner dot is fine. The
    // listing is sorted by byte value, where '.' comes before 'M'.
    EXPECT_EQ(FolderListing(), (std::vector<std::string>{".hidden", "ModelPersistentBlackboard.save"}));
}

// Damaged files read as empty and keep their bytes until a save replaces them.
struct DamagedCase {
    const char* label;
    // A C string ends at its first NUL, so a damaged text containing a NUL byte could not be
    // expressed in this table.
    const char* text;
};

void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.label; }

// The cases fail at different stages: text that is cut off, valid JSON of the wrong shape, a
// number beyond the double maximum of about 1.8e308, and excessive nesting. They are expected to
// behave alike.
const DamagedCase kDamaged[] = {
    {"Malformed", "{\"k\": {\"type\": \"int\", \"val"},
    {"NotAnObject", "[1, 2, 3]"},
    {"EmptyFile", ""},
    // A number no double holds once ended the process.
    {"NumberTooLarge", "{\"k\": {\"type\": \"double\", \"value\": 1e400}}"},
    // Deeper than the nesting bound: every later copy or dump of it recursed.
    {"TooDeep", "{\"k\": {\"type\": \"json\", \"value\": "
                "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["
                "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["
                "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["},
};

class DamagedFileTest : public SaveFolderTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedFileTest, ReadsAsEmptyWithAnErrorNamingTheFile) {
    WriteText("slot.save", GetParam().text);
    LogCapture log;
    EXPECT_EQ(SaveGameStore::Load("k", "slot.save", 4), 4);
    // Stops the test here if the count is wrong, since the later checks build on this single
    // error.
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.ContainsSubstring("SaveGameStore: damaged file " + PathOf("slot.save").string() +
                                      " reads as empty"));
    EXPECT_FALSE(SaveGameStore::HasKey("k", "slot.save"));
    // Deleting from a store that reads as empty must not write that empty state back, or the
    // damaged bytes would be lost.
    SaveGameStore::DeleteKey("k", "slot.save");
    EXPECT_EQ(ReadText("slot.save"), GetParam().text) << "reading leaves the file alone";
    // Load, HasKey and DeleteKey have all run by now. The later two reuse the result of the first
    // read, so they log nothing new.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "the error is logged once per read of the file";
}

TEST_P(DamagedFileTest, FirstSaveKeepsTheDamagedBytesAsCorrupt) {
    WriteText("slot.save", GetParam().text);
    // Reads the file before the capture starts, which keeps the damage error out of this log. The
    // save then has to remember that the file was damaged when it was read.
    SaveGameStore::Load("k", "slot.save", 0);
    LogCapture log;
    SaveGameStore::Save("fresh", 1, "slot.save");
    EXPECT_TRUE(log.Contains("SaveGameStore: kept the damaged file as " + PathOf("slot.save.corrupt").string()));
    // The copy must match byte for byte, so that whatever is left in it can still be recovered by
    // hand.
    EXPECT_EQ(ReadText("slot.save.corrupt"), GetParam().text);
    EXPECT_EQ(FolderListing(), (std::vector<std::string>{"slot.save", "slot.save.corrupt"}));

    SaveGameStore::ClearCache();
    EXPECT_EQ(SaveGameStore::Load("fresh", "slot.save", 0), 1);
    // The file on disk is now valid. Moving it aside again would overwrite the damaged copy with
    // good data and lose the original bytes.
    SaveGameStore::Save("again", 2, "slot.save");
    EXPECT_EQ(ReadText("slot.save.corrupt"), GetParam().text) << "a good file is not moved aside";
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFileTest, ::testing::ValuesIn(kDamaged),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace
} // namespace engine
