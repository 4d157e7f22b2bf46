/*
 * Checks a dictionary that is stored as two parallel lists, data assets that announce changes to
 * their value, and the same kinds of asset loaded from JSON. The dictionary tests fill keyData and
 * valueData by hand and call the serialization hooks themselves. The content tests write asset
 * files into a temporary folder, point Resources at it and load them by path without the file
 * ending. The rebuild rule for repeated keys, checked directly at first, returns in the mission
 * test, where it settles the order of the scene names.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "engine/content/resources.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/diagnostics/debug.h"
#include "studio/data/data_assets.h"
#include "studio/data/missions.h"

namespace {

namespace fs = std::filesystem;
using velmor::IntStringDictionary;

// Copies the entries in iteration order, so a comparison checks their order as well as their
// contents.
std::vector<std::pair<int, std::string>> Entries(const IntStringDictionary& d) {
    return {d.begin(), d.end()};
}

struct RebuildCase {
    std::vector<int> keys;
    std::vector<std::string> values;
    std::vector<std::pair<int, std::string>> expected;
};

TEST(EngineSerializedDictionary, RebuildsInKeyListOrder) {
    // A repeated key keeps its first place but takes its last value: keys 2, 1, 2 with a, b, c
    // give 2 with c, then 1 with b. A key without a value is left out, so 5, 6, 7 with a, b end at
    // 6.
    const std::vector<RebuildCase> cases = {
        {{3, 1, 2}, {"a", "b", "c"}, {{3, "a"}, {1, "b"}, {2, "c"}}},
        {{1, 1}, {"a", "b"}, {{1, "b"}}},
        {{2, 1, 2}, {"a", "b", "c"}, {{2, "c"}, {1, "b"}}},
        {{5, 6, 7}, {"a", "b"}, {{5, "a"}, {6, "b"}}},
        {{}, {}, {}},
    };
    for (const RebuildCase& c : cases) {
        IntStringDictionary d;
        d.keyData = c.keys;
        d.valueData = c.values;
        d.OnAfterDeserialize();
        EXPECT_EQ(Entries(d), c.expected);
    }
}

TEST(EngineSerializedDictionary, ShortValueListIsDroppedByTheNextSave) {
    IntStringDictionary d;
    d.keyData = {1, 2, 3};
    d.valueData = {"a", "b"};
    d.OnAfterDeserialize();
    // Saving rewrites both lists from the entries that were rebuilt. Key 3 had no value and never
    // became an entry, so it disappears from keyData.
    d.OnBeforeSerialize();
    EXPECT_EQ(d.keyData, (std::vector<int>{1, 2}));
    EXPECT_EQ(d.valueData, (std::vector<std::string>{"a", "b"}));
}

TEST(EngineSerializedDictionary, MissingObjectKeyStopsTheRebuildThere) {
    auto* kept = engine::SceneObject::Create("kept");
    velmor::SceneobjectFloatDictionary d;
    d.keyData = {kept, nullptr, kept};
    d.valueData = {1.0f, 2.0f, 3.0f};
    engine::LogCapture log;
    d.OnAfterDeserialize();
    ASSERT_EQ(d.size(), 1u);
    // The same key comes again after the null with the value 3. Finding 1 shows that the rebuild
    // stopped at the null and did not just skip it.
    EXPECT_EQ(*d.Find(kept), 1.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST(ScriptableObjectData, SetDataNotifiesEvenForAnEqualValueAndLogsWhenAsked) {
    auto* coins = engine::DataAsset::Create<velmor::IntData>();
    coins->SetName("Coins");
    std::vector<int> seen;
    coins->OnValueChanged += [&seen](int v) { seen.push_back(v); };

    coins->SetData(5);
    coins->SetData(5);
    EXPECT_EQ(seen, (std::vector<int>{5, 5}));
    EXPECT_EQ(coins->Data(), 5);

    engine::LogCapture log; // debug is off
    coins->SetData(7);
    EXPECT_TRUE(log.Lines().empty());
}

class ContentDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name and the process id make the folder unique, so tests running side by side
        // do not overwrite each other's files.
        root_ = fs::temp_directory_path() /
                ("studio_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                 std::to_string(::getpid()));
        fs::remove_all(root_);
        // The subfolder has to exist before a mission is written, since an ofstream does not
        // create directories.
        fs::create_directories(root_ / "missions");
        engine::Resources::Initialize(root_.string());
    }
    void TearDown() override { fs::remove_all(root_); }
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before a test loads it.
    void Write(const std::string& path, const std::string& text) { std::ofstream(root_ / path) << text; }

    fs::path root_;
};

TEST_F(ContentDataTest, LoadedAssetStartsFromItsAuthoredValueAndLogsWithDebug) {
    Write("coins.asset.json", R"({"type": "IntData", "fields": {"SerializedData": 40, "debug": true}})");
    auto* coins = engine::Resources::Load<velmor::IntData>("coins");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->Data(), 40);

    engine::LogCapture log;
    coins->SetData(5);
    // The message starts with the asset's name, which here comes from loading it as coins, since
    // the JSON gives none.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"coins new value : 5"}));

    // A clone starts again from the authored value, as a fresh load does.
    auto* clone = engine::DataAsset::Instantiate(*coins);
    EXPECT_EQ(clone->Data(), 5); // SetData wrote the authored value too
}

TEST_F(ContentDataTest, SceneNamesFollowTheAuthoredEntryOrder) {
    for (int level : {1, 2, 3})
        Write("missions/m" + std::to_string(level) + ".asset.json",
              R"({"type": "MissionData", "fields": {"SceneName": "Level)" + std::to_string(level) + R"("}})");
    Write("missions/m3b.asset.json", R"({"type": "MissionData", "fields": {"SceneName": "Level3b"}})");
    Write("levels.asset.json", R"({"type": "MissionDictionaryData", "fields": {"SerializedData": {
        "keyData": [3, 1, 2, 3],
        "valueData": ["missions/m3", "missions/m1", "missions/m2", "missions/m3b"]}}})");
    Write("empty.asset.json", R"({"type": "MissionDictionaryData", "fields": {}})");

    auto* levels = engine::Resources::Load<velmor::MissionDictionaryData>("levels");
    ASSERT_NE(levels, nullptr);
    // Key 3 is listed first and again last, so it keeps the first place but leads to m3b: the
    // result starts with Level3b and Level3 does not appear.
    EXPECT_EQ(levels->GetSceneNames(), (std::vector<std::string>{"Level3b", "Level1", "Level2"}));
    // The JSON has no Note field, so the default text remains.
    EXPECT_EQ(levels->Note, "Default Mission Dictionary");
    ASSERT_TRUE(levels->Data().Contains(2));
    EXPECT_EQ((*levels->Data().Find(2))->SceneName, "Level2");

    auto* empty = engine::Resources::Load<velmor::MissionDictionaryData>("empty");
    ASSERT_NE(empty, nullptr);
    // Without SerializedData the asset still loads and simply has no scenes.
    EXPECT_TRUE(empty->GetSceneNames().empty());
}

} // namespace
