// The player's progress kept across runs of the game: each run starts a
// fresh engine on the same save folder, as a new process would, and quits at
// its end as the app does.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/resources.h"
#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "engine/save/save_game_store.h"
#include "engine/ui/text_label.h"
#include "game/app/autoplay.h"
#include "game/level_flow/wiring/level_wiring.h"
#include "level_play.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;

bool Logged(const LevelPlay& play, const std::string& part) {
    for (const std::string& text : play.log)
        if (text.find(part) != std::string::npos) return true;
    return false;
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A value of a blackboard's save file as the framework writes it; null when absent.
nlohmann::json SavedValue(const std::string& folder, const std::string& board, const std::string& id) {
    const nlohmann::json file = nlohmann::json::parse(ReadText(fs::path(folder) / (board + ".save")), nullptr, false);
    if (!file.is_object() || !file.contains(id)) return nullptr;
    return file[id]["value"]["value"];
}

int Saved(const std::string& folder, const std::string& board, const std::string& id) {
    const nlohmann::json value = SavedValue(folder, board, id);
    return value.is_number_integer() ? value.get<int>() : -1000;
}

// The player inventory's dictionary, JSON text inside its save entry; null when absent.
nlohmann::json SavedItems(const std::string& folder) {
    const nlohmann::json inventory = SavedValue(folder, "Player", "PlayerInventory");
    if (!inventory.is_object() || !inventory["_serializedJson_itemDictionary"].is_string()) return nullptr;
    return nlohmann::json::parse(inventory["_serializedJson_itemDictionary"].get<std::string>(), nullptr, false);
}

int SavedCoins(const std::string& folder) {
    const nlohmann::json items = SavedItems(folder);
    if (items.is_object() && items["value"].is_array())
        for (const nlohmann::json& pair : items["value"])
            if (pair[0] == "Currency=Coin" && pair[1].is_number_integer()) return pair[1].get<int>();
    return -1000;
}

// An entry in the save store's form: a JSON text of a boxed int.
nlohmann::json IntEntry(int value) { return {{"type", "json"}, {"value", {{"$type", "Int32"}, {"value", value}}}}; }

// The player board's file with coins (and a skin unlocked, held at 0).
void WritePlayer(const std::string& folder, int coins) {
    const nlohmann::json items = {{"$type", "Dictionary<String,Int32>"},
                                  {"value", {{"Currency=Coin", coins}, {"Skin=Red", 0}}}};
    const nlohmann::json inventory = {{"$type", "InventoryData"},
                                      {"value", {{"_serializedJson_itemDictionary", items.dump()}, {"_displayName", "Player"}}}};
    std::ofstream(fs::path(folder) / "Player.save")
        << nlohmann::json{{"PlayerInventory", {{"type", "json"}, {"value", inventory}}}}.dump(2);
}

PlayOptions FromSave(const std::string& folder, int levels) {
    return {.level = 0, .player = {.solution = 0, .levels = levels}, .saveFolder = folder};
}

TEST(Progress, WonLevelsTheirCoinsAndStarsCarryIntoTheNextRun) {
    const std::string folder = UseFreshSaveFolder();
    const LevelPlay first = Play(FromSave(folder, 3));
    ASSERT_EQ(first.records.size(), 3u);
    for (const Autoplay::LevelRecord& record : first.records) EXPECT_TRUE(record.won) << record.level;
    EXPECT_TRUE(Logged(first, "Progress: new game at level 1 (Level1), saved in " + folder));
    EXPECT_EQ(first.errors, 0) << first.firstError;
    EXPECT_EQ(Saved(folder, "Progression", "CurrentLevelIndex"), 3);
    EXPECT_EQ(Saved(folder, "Progression", "TotalStars"), 9);
    EXPECT_EQ(SavedCoins(folder), 120) << "40 coins for each of the three levels, in the player inventory";

    const LevelPlay second = Play(FromSave(folder, 1));
    EXPECT_TRUE(Logged(second, "Progress: continuing at level 4 (Level4) with 120 coins and 9 stars")) << second.log.size();
    ASSERT_EQ(second.records.size(), 1u);
    EXPECT_EQ(second.record.level, "Level4");
    EXPECT_TRUE(second.record.won);
    EXPECT_EQ(SavedCoins(folder), 120 + second.record.coins);
    EXPECT_EQ(Saved(folder, "Progression", "TotalStars"), 12);
    EXPECT_EQ(SavedValue(folder, "Progression", "IsFirstTimeRun"), false) << "the first run is over";
    EXPECT_EQ(second.errors, 0) << second.firstError;
}

// Won, and the window closed on the result screen before its next button:
// the next run starts at the next level, the level's coins and stars kept.
TEST(Progress, ALevelWonAndLeftOnItsResultScreenIsNotPlayedAgain) {
    const std::string folder = UseFreshSaveFolder();
    engine::Resources::Initialize("content");
    ASSERT_NE(engine::SceneManager::LoadScene("Main"), nullptr);
    Autoplay player({.solution = 0, .levels = 1});
    LevelWiring* wiring = nullptr;
    for (int frame = 0; frame < 1200 && (wiring == nullptr || wiring->phase() != LevelWiring::Phase::Won); ++frame) {
        player.Step();
        engine::Application::Step(1.0f / 60.0f);
        engine::SceneObject* level = engine::SceneObject::Find("Level1");
        wiring = level == nullptr ? nullptr : level->GetComponent<LevelWiring>();
    }
    ASSERT_NE(wiring, nullptr);
    ASSERT_EQ(wiring->phase(), LevelWiring::Phase::Won);
    for (int frame = 0; frame < 60; ++frame) engine::Application::Step(1.0f / 60.0f); // graded, coins paid
    engine::Application::Quit();
    EXPECT_EQ(Saved(folder, "Progression", "CurrentLevelIndex"), 0) << "its next button was never pressed";

    const LevelPlay next = Play(FromSave(folder, 1));
    EXPECT_TRUE(Logged(next, "Progress: continuing at level 2 (Level2) with 40 coins and 3 stars"));
    EXPECT_EQ(next.record.level, "Level2");
}

// The level's HUD shows the player's coins from the start, saved ones included,
// and follows the coins the result screen pays.
TEST(Progress, TheLevelsCoinTextShowsTheSavedCoinsAndFollowsThePayment) {
    const std::string folder = UseFreshSaveFolder();
    WritePlayer(folder, 70);
    engine::Resources::Initialize("content");
    ASSERT_NE(engine::SceneManager::LoadScene("Main"), nullptr);
    Autoplay player({.solution = 0, .levels = 1});
    engine::TextLabel* coins = nullptr;
    for (int frame = 0; frame < 120 && coins == nullptr; ++frame) {
        engine::Application::Step(1.0f / 60.0f);
        engine::SceneObject* text = engine::SceneObject::Find("CoinText");
        coins = text == nullptr ? nullptr : text->GetComponent<engine::TextLabel>();
    }
    ASSERT_NE(coins, nullptr) << "the level rig's HUD holds the coin text";
    engine::Application::Step(1.0f / 60.0f);
    EXPECT_EQ(coins->text, "70");
    for (int frame = 0; frame < 1500 && coins->text == "70"; ++frame) {
        player.Step();
        engine::Application::Step(1.0f / 60.0f);
    }
    EXPECT_EQ(coins->text, "110") << "the level's 40 coins added";
    engine::Application::Quit();
}

struct DamagedFile {
    const char* name;
    std::string text;
};
void PrintTo(const DamagedFile& file, std::ostream* out) { *out << file.name; }

class DamagedSave : public ::testing::TestWithParam<DamagedFile> {};

// The progression's file damaged, the player board's sound: the damage is
// logged with the file's path, the file kept aside as ".corrupt" at the next
// save, the progression starts clean and the player's coins and unlocks are
// still there.
TEST_P(DamagedSave, IsLoggedKeptAsideAndTheRestOfTheProgressIsKept) {
    const std::string folder = UseFreshSaveFolder();
    const fs::path progression = fs::path(folder) / "Progression.save";
    std::ofstream(progression, std::ios::binary) << GetParam().text;
    WritePlayer(folder, 70);

    const LevelPlay play = Play(FromSave(folder, 1));
    EXPECT_TRUE(Logged(play, "damaged file " + progression.string())) << (play.log.empty() ? "" : play.log.front());
    EXPECT_TRUE(Logged(play, "Progress: continuing at level 1 (Level1) with 70 coins and 0 stars"));
    ASSERT_EQ(play.records.size(), 1u);
    EXPECT_TRUE(play.record.won);
    EXPECT_EQ(ReadText(fs::path(folder) / "Progression.save.corrupt"), GetParam().text) << "kept as it was";
    EXPECT_EQ(Saved(folder, "Progression", "CurrentLevelIndex"), 1) << "a sound file again, with the new progress";
    EXPECT_EQ(SavedCoins(folder), 70 + play.record.coins);
    EXPECT_NE(SavedItems(folder).dump().find(R"(["Skin=Red",0])"), std::string::npos) << "held at 0, still unlocked";
    EXPECT_FALSE(fs::exists(fs::path(folder) / "Player.save.corrupt"));
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedSave,
                         ::testing::Values(DamagedFile{"Truncated", R"({"CurrentLevelIndex": {"type": "json", "val)"},
                                           DamagedFile{"Garbage", std::string("\x7f\x00\xff garbage", 11)},
                                           DamagedFile{"NotAnObject", "[1, 2, 3]"}),
                         [](const ::testing::TestParamInfo<DamagedFile>& info) { return info.param.name; });

// A sound file with values no player could have: each is logged and the
// progression goes on from what can be used.
TEST(Progress, SavedValuesThatCannotBeUsedAreLoggedAndLeftAside) {
    const std::string folder = UseFreshSaveFolder();
    std::ofstream(fs::path(folder) / "Progression.save")
        << nlohmann::json{{"CurrentLevelIndex", IntEntry(-4)},
                          {"TotalStars", {{"type", "json"}, {"value", {{"$type", "String"}, {"value", "many"}}}}}}
               .dump(2);
    const LevelPlay play = Play(FromSave(folder, 1));
    EXPECT_TRUE(Logged(play, "CurrentLevelIndex -4 is no level; starting at level 1."));
    EXPECT_TRUE(Logged(play, "Skipped saved entry TotalStars of Progression.save"));
    EXPECT_EQ(play.record.level, "Level1");
    EXPECT_EQ(Saved(folder, "Progression", "TotalStars"), 3) << "the level's stars on a total of 0";
}

} // namespace
} // namespace game::test
