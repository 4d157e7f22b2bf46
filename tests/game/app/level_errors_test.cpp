// Broken levels in a copy of the default content: a level scene that is
// missing, a known solution naming a pin no pin has, a level without a
// condition manager. Each is logged with the level's file and the object,
// and the game goes on with the next level.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "level_play.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The default content copied to a folder of its own, with Level2 changed by `edit`
// (or removed when `edit` is empty).
std::string BrokenContent(const std::string& name, const std::function<void(json&)>& edit) {
    const fs::path root = fs::path(::testing::TempDir()) / name;
    fs::remove_all(root);
    fs::copy("content", root, fs::copy_options::recursive);
    const fs::path level = root / "levels/scenes/Level2.scene.json";
    if (!edit) {
        fs::remove(level);
        return root.string();
    }
    json scene = json::parse(std::ifstream(level));
    edit(scene);
    std::ofstream(level) << scene.dump(1);
    return root.string();
}

// The level rig instance's overrides: what a level sets on its rig.
json* RigOverrides(json& scene) {
    for (json& object : scene["objects"])
        if (object.value("template", "") == "levels/templates/LevelRig") return &object["overrides"];
    return nullptr;
}

bool Logged(const LevelPlay& play, const std::string& part) {
    for (const std::string& text : play.log)
        if (text.find(part) != std::string::npos) return true;
    return false;
}

void ExpectLevel3After1(const LevelPlay& play) {
    ASSERT_EQ(play.records.size(), 2u);
    EXPECT_EQ(play.records[0].level, "Level1");
    EXPECT_TRUE(play.records[0].won);
    EXPECT_EQ(play.records[1].level, "Level3");
    EXPECT_TRUE(play.records[1].won);
}

TEST(LevelErrors, AMissingLevelSceneIsLoggedAndTheNextLevelPlays) {
    const LevelPlay play = PlayLevels(BrokenContent("missing_level", {}), 1, 2);
    EXPECT_TRUE(Logged(play, "Scene 'Level2' couldn't be loaded"));
    EXPECT_TRUE(Logged(play, "Level 1 'Level2' could not be loaded; loading 'Level3' instead"));
    ExpectLevel3After1(play);
}

TEST(LevelErrors, AKnownSolutionNamingNoPinIsLoggedWithTheFileAndTheCouple) {
    const LevelPlay play = PlayLevels(BrokenContent("unknown_pin", [](json& scene) {
        json* overrides = RigOverrides(scene);
        ASSERT_NE(overrides, nullptr);
        (*overrides)["Solutions.LevelSolutions.Solutions"][1]["SolutionCouples"][0]["PinTwo"] = 9;
    }), 2, 1);
    EXPECT_TRUE(Logged(play, "levels/scenes/Level2.scene.json at Solutions.LevelSolutions.Solutions[1]."
                             "SolutionCouples[0]: no pin under \"AttachPoints\" has PinID 9"));
    ASSERT_EQ(play.records.size(), 1u);
    EXPECT_TRUE(play.records[0].won) << "the first known solution still plays";
}

TEST(LevelErrors, ALevelWithoutAConditionManagerIsLoggedAndSkipped) {
    const LevelPlay play = PlayLevels(BrokenContent("no_manager", [](json& scene) {
        json* overrides = RigOverrides(scene);
        ASSERT_NE(overrides, nullptr);
        (*overrides)["Decision.active"] = false;
        (*overrides)["LevelWiring.ConditionManager"] = nullptr;
    }), 1, 2);
    EXPECT_TRUE(Logged(play, "levels/scenes/Level2.scene.json at Level2.LevelWiring.ConditionManager: the level has "
                             "no condition manager"));
    EXPECT_TRUE(Logged(play, "Skipping level 1"));
    ExpectLevel3After1(play);
}

} // namespace
} // namespace game::test
