// Stored settings: round trips across a restart, type mismatches, deletion.

#include <string>

#include <gtest/gtest.h>

#include "engine/core/diagnostics/debug.h"
#include "engine/save/preferences.h"
#include "save_test_folder.h"

namespace engine {
namespace {

class PreferencesTest : public save_test::SaveFolderTest {};

TEST_F(PreferencesTest, SavedValuesSurviveARestart) {
    Preferences::SetInt("levelEnter", 12);
    Preferences::SetFloat("volume", 0.1f);
    Preferences::SetString("Language", "fr");
    // The value is itself JSON, so its quotes and braces must come back unchanged from inside the
    // stored file.
    Preferences::SetString("HongbaoStarter.HongbaoData", R"({"hongbaoAmount":8.88,"gotNewUserHongbao":true})");
    Preferences::Save();
    // Reset plays the restart: it drops the values in memory, so the reads below have to come from
    // the file.
    Preferences::Reset();

    EXPECT_EQ(Preferences::GetInt("levelEnter"), 12);
    // Compared exactly, although 0.1 has no exact binary form: the written text must be precise
    // enough to give back the same float.
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Preferences::GetString("Language"), "fr");
    EXPECT_EQ(Preferences::GetString("HongbaoStarter.HongbaoData"),
              R"({"hongbaoAmount":8.88,"gotNewUserHongbao":true})");
}

TEST_F(PreferencesTest, UnsavedChangesAreLostOnRestart) {
    Preferences::SetInt("kept", 1);
    Preferences::Save();
    Preferences::SetInt("kept", 2);
    Preferences::SetInt("lost", 3);
    Preferences::Reset();
    // The value falls back to the last saved 1, not to the default 0, so Reset discards the later
    // change without losing the file.
    EXPECT_EQ(Preferences::GetInt("kept"), 1);
    EXPECT_FALSE(Preferences::HasKey("lost"));
}

TEST_F(PreferencesTest, ValuesReadBackBeforeAnySave) {
    Preferences::SetInt("ShowgameMenu", 4);
    EXPECT_EQ(Preferences::GetInt("ShowgameMenu"), 4);
    EXPECT_TRUE(Preferences::HasKey("ShowgameMenu"));
    EXPECT_TRUE(FolderListing().empty()) << "nothing is written before Save";
}

TEST_F(PreferencesTest, AbsentKeysGiveTheDefaults) {
    EXPECT_EQ(Preferences::GetInt("none"), 0);
    EXPECT_EQ(Preferences::GetFloat("none"), 0.0f);
    EXPECT_EQ(Preferences::GetString("none"), "");
    EXPECT_EQ(Preferences::GetInt("none", 5), 5);
    EXPECT_EQ(Preferences::GetString("none", "d"), "d");
    // Checked after the reads, which shows that asking with a default does not create the key.
    EXPECT_FALSE(Preferences::HasKey("none"));
}

TEST_F(PreferencesTest, AKeyOfAnotherTypeGivesTheDefaultSilently) {
    Preferences::SetFloat("f", 1.5f);
    Preferences::SetInt("i", 2);
    Preferences::SetString("s", "3");
    LogCapture log;
    // No conversion takes place: 1.5 is not cut to 1, and the text "3" further down is not parsed
    // as a number.
    EXPECT_EQ(Preferences::GetInt("f", 7), 7);
    EXPECT_EQ(Preferences::GetString("f", "d"), "d");
    EXPECT_EQ(Preferences::GetFloat("i", 0.5f), 0.5f);
    EXPECT_EQ(Preferences::GetInt("s", 7), 7);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(Preferences::GetFloat("f"), 1.5f) << "the stored value is untouched";
}

TEST_F(PreferencesTest, SettingAnotherTypeReplacesTheValue) {
    Preferences::SetInt("k", 1);
    Preferences::SetString("k", "one");
    EXPECT_EQ(Preferences::GetString("k"), "one");
    // A key holds one value, not one for each type, so the earlier 1 is gone and the default comes
    // back.
    EXPECT_EQ(Preferences::GetInt("k", -1), -1);
}

TEST_F(PreferencesTest, DeleteKeyAndDeleteAllLastAcrossARestart) {
    Preferences::SetInt("a", 1);
    Preferences::SetInt("b", 2);
    Preferences::SetString("c", "3");
    Preferences::Save();

    Preferences::DeleteKey("a");
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_TRUE(Preferences::HasKey("b"));
    // The deletion shows at once in memory; saving and resetting then proves that it reached the
    // file as well.
    Preferences::Save();
    Preferences::Reset();
    EXPECT_FALSE(Preferences::HasKey("a"));

    Preferences::DeleteAll();
    EXPECT_FALSE(Preferences::HasKey("b"));
    EXPECT_FALSE(Preferences::HasKey("c"));
    // Without this second Save, the reset would bring b back from the file written before.
    Preferences::Save();
    Preferences::Reset();
    EXPECT_FALSE(Preferences::HasKey("b"));
    EXPECT_FALSE(Preferences::HasKey("c"));
}

TEST_F(PreferencesTest, SaveWritesOneFileAtomically) {
    Preferences::SetInt("k", 1);
    Preferences::Save();
    // The listing must match exactly, so a temporary file left behind by the write would fail
    // here.
    EXPECT_EQ(FolderListing(), std::vector<std::string>{"preferences.json"});
}

TEST_F(PreferencesTest, SaveWithoutChangesWritesNothing) {
    // Reading an absent key must not count as a change, or the Save after it would create a file.
    Preferences::GetInt("k");
    Preferences::Save();
    EXPECT_TRUE(FolderListing().empty());
}

TEST_F(PreferencesTest, ResetKeepsTheFile) {
    Preferences::SetInt("k", 1);
    Preferences::Save();
    ResetSaveState();
    // The folder is set again after the wider reset so that the read goes to the file saved above.
    SaveGameStore::SetFolder(Folder());
    EXPECT_EQ(Preferences::GetInt("k"), 1);
}

TEST_F(PreferencesTest, ChangingTheSaveFolderMovesThePreferences) {
    Preferences::SetInt("k", 1);
    Preferences::Save();
    const auto first = Folder();
    // The sibling folder holds no preferences, so k must not be carried over from memory. Going
    // back must find the first folder's value again.
    SaveGameStore::SetFolder(first.parent_path() / "other");
    EXPECT_FALSE(Preferences::HasKey("k"));
    SaveGameStore::SetFolder(first);
    EXPECT_EQ(Preferences::GetInt("k"), 1);
}

TEST_F(PreferencesTest, DamagedFileReadsAsEmptyAndIsKeptOnTheNextSave) {
    // The JSON stops after the colon, so it cannot be parsed.
    WriteText("preferences.json", "{\"Language\": ");
    LogCapture log;
    EXPECT_EQ(Preferences::GetString("Language", "en"), "en");
    EXPECT_TRUE(log.ContainsSubstring("Preferences: damaged file " + PathOf("preferences.json").string() +
                                      " reads as empty"));
    // Reading the damaged file as empty is not a change in itself. If Save wrote here, the damaged
    // text would be replaced before anything new was set.
    Preferences::Save();
    EXPECT_EQ(ReadText("preferences.json"), "{\"Language\": ") << "no change, no write";

    // A real change makes Save write: the damaged text moves to the .corrupt file, and the new
    // file must load after a reset.
    Preferences::SetString("Language", "de");
    Preferences::Save();
    EXPECT_EQ(ReadText("preferences.json.corrupt"), "{\"Language\": ");
    Preferences::Reset();
    EXPECT_EQ(Preferences::GetString("Language"), "de");
}

TEST_F(PreferencesTest, TextThatIsNotUtf8IsRefused) {
    LogCapture log;
    // 0xC3 opens a two-byte UTF-8 sequence, and its second byte is missing. The refusal comes at
    // the set itself, with one error, and the key stays absent.
    Preferences::SetString("k", "\xC3");
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_FALSE(Preferences::HasKey("k"));
}

} // namespace
} // namespace engine
