// Every level of the default content, played as the headless run plays it:
// each known solution drawn with the scripted pointer wins, drawing nothing
// loses, and the same drawing gives the same end, body for body and particle
// for particle.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/content/resources.h"
#include "engine/core/loop/application.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/graph/graph_owner.h"
#include "engine/input/input_source.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "game/app/level_start.h"
#include "game/level_flow/wiring/level_wiring.h"
#include "game/meta/inventory/data/inventory_keys.h"
#include "game/rope/drawing/rope_controller.h"
#include "game/rope/drawing/rope_configuration.h"
#include "level_play.h"
#include "studio/widgets/progressor.h"

namespace game::test {
namespace {

// Levels are played through the PlayLevel helpers, and the LevelPlay they return is checked for
// its outcome, coins, log lines and end positions. The parameterized suite covers each entry of
// ContentLevels, while the LevelRoad tests look closer at single levels, some changing the content
// or the inventory in a callback first. The undo test steps the engine by hand instead, so it does
// its own reset, loading and quit. The determinism tests play one drawing twice, in one process
// and in two.
class LevelAutoplay : public ::testing::TestWithParam<ContentLevel> {};

TEST_P(LevelAutoplay, EveryKnownSolutionWinsAndNothingDrawnLoses) {
    const ContentLevel& level = GetParam();
    // Without this, a level with no solutions would skip the loop and pass with none tried.
    ASSERT_GT(level.solutions, 0) << level.scene << " has no known solution";
    for (int solution = 0; solution < level.solutions; ++solution) {
        const LevelPlay play = PlayLevel(level.number, solution);
        ASSERT_TRUE(play.finished) << level.scene << " solution " << solution << " was not decided in "
                                   << play.frames << " frames";
        EXPECT_EQ(play.record.level, level.scene);
        EXPECT_TRUE(play.record.won) << level.scene << " solution " << solution << " (" << play.record.drawn
                                     << ") lost";
        EXPECT_EQ(play.errors, 0) << play.firstError;
    }
    // Only levels marked corrected get this extra play: one drawing is refused, and the level must
    // still be won afterwards.
    if (level.corrected) {
        const LevelPlay refused = PlayLevelRefusedFirst(level.number);
        ASSERT_TRUE(refused.finished);
        EXPECT_EQ(refused.record.refusals, 1) << level.scene << " took its refused drawing";
        EXPECT_TRUE(refused.record.won) << level.scene << " (" << refused.record.drawn << ") lost after the refusal";
    }
    const LevelPlay nothing = PlayLevel(level.number, -1);
    ASSERT_TRUE(nothing.finished);
    EXPECT_EQ(nothing.record.drawn, "nothing");
    EXPECT_FALSE(nothing.record.won) << level.scene << " is won without a rope";
    // An unexpected win prints the play's log without its debug lines, to show what decided it.
    if (nothing.record.won)
        for (const std::string& line : nothing.log)
            if (line.find("[debug]") == std::string::npos) std::printf("  %s\n", line.c_str());
}

// The scene name becomes the test's name, so scene names must be unique and made of characters
// gtest accepts there.
INSTANTIATE_TEST_SUITE_P(Content, LevelAutoplay, ::testing::ValuesIn(ContentLevels()),
                         [](const ::testing::TestParamInfo<ContentLevel>& info) { return info.param.scene; });

TEST(LevelDeterminism, TheSameDrawingEndsBitIdenticalInOneProcess) {
    // Both plays share a process, so state left behind by the first would show up as a difference
    // in the second.
    const LevelPlay first = PlayLevel(1, 0);
    const LevelPlay second = PlayLevel(1, 0);
    ASSERT_TRUE(first.finished && second.finished);
    EXPECT_EQ(first.frames, second.frames);
    // Equal sizes make the shared index valid, and the check for emptiness keeps the loop from
    // passing with nothing compared.
    ASSERT_EQ(first.positions.size(), second.positions.size());
    ASSERT_FALSE(first.positions.empty());
    for (size_t i = 0; i < first.positions.size(); ++i) {
        // Exact comparison is intended: EXPECT_FLOAT_EQ would let a drift in the last bits
        // through.
        EXPECT_EQ(first.positions[i].x, second.positions[i].x) << i;
        EXPECT_EQ(first.positions[i].y, second.positions[i].y) << i;
        EXPECT_EQ(first.positions[i].z, second.positions[i].z) << i;
    }
}

// A plain, case-sensitive substring search, so "Hit from" matches a hit by whatever object is
// named after it.
bool Logged(const LevelPlay& play, const std::string& part) {
    for (const std::string& text : play.log)
        if (text.find(part) != std::string::npos) return true;
    return false;
}

// The player inventory of the main scene's player board.
std::shared_ptr<InventoryData> PlayerInventory() {
    // A missing key or variable gives null instead of a crash, and callers assert on it inside
    // their callbacks.
    auto* key = engine::Resources::Load<InventoryDataCVK>("inventory/keys/PlayerInventory");
    auto* board = engine::Resources::Load<kestrun::BlackboardKey>("inventory/boards/Player");
    auto variable = key != nullptr ? key->GetGlobal(board) : nullptr;
    return variable ? variable->Value() : nullptr;
}

TEST(LevelRoad, TheKnownSolutionWinsWithThreeStarsPaysTheCoinsAndTheNextLevelFollows) {
    std::shared_ptr<InventoryData> inventory;
    const LevelPlay play = PlayLevels("content", 1, 2, [&inventory] {
        inventory = PlayerInventory();
        ASSERT_NE(inventory, nullptr);
        // A known start makes the total checkable: 100 + 40 for level 1 + 40 for level 2 = 180.
        inventory->SetItemCount("Currency=Coin", 100);
    });
    // Asserted again because an ASSERT in the callback returns only from the callback, not from
    // the test.
    ASSERT_NE(inventory, nullptr);
    ASSERT_EQ(play.records.size(), 2u);
    EXPECT_TRUE(play.records[0].won);
    EXPECT_EQ(play.records[0].stars, 3);
    EXPECT_EQ(play.records[0].coins, 40) << "twice level 1's star value of 10, plus its base reward of 20";
    EXPECT_EQ(inventory->GetItemCount("Currency=Coin"), 180) << "both levels' coins are credited";
    EXPECT_EQ(play.records[1].level, "Level2") << "the level index advanced and the next scene loaded";
    EXPECT_TRUE(Logged(play, "Game Mode Win"));
    EXPECT_TRUE(Logged(play, "Used UI Set : Set1"));
    EXPECT_EQ(play.errors, 0) << play.firstError;
}

TEST(LevelRoad, WithoutARopeTheCarHitsTheHouseAndTheLevelIsLost) {
    const LevelPlay play = PlayLevel(1, -1);
    ASSERT_TRUE(play.finished);
    EXPECT_FALSE(play.record.won);
    EXPECT_TRUE(Logged(play, "Hit from : Car1"));
    EXPECT_TRUE(Logged(play, "Game Mode Lose"));
    EXPECT_FALSE(Logged(play, "Game Mode Win"));
    EXPECT_FALSE(Logged(play, "Used UI Set")) << "a lost level shows no result";
}

TEST(LevelRoad, ARopeThatTearsFailsTheLevel) {
    // The autoplay suite expects this same drawing to win level 4, so the changed resistance is
    // what turns it into a loss. The asset is altered in the callback, in memory only.
    const LevelPlay play = PlayLevel(4, 0, [] {
        auto* rope = dynamic_cast<RopeConfiguration*>(engine::Resources::LoadAsset("levels/configs/Rope"));
        ASSERT_NE(rope, nullptr);
        rope->TearResistance = 300.0f;
    });
    ASSERT_TRUE(play.finished);
    EXPECT_EQ(play.record.drawn, "1-2");
    EXPECT_FALSE(play.record.won) << "the torn rope's condition fails the level";
    EXPECT_FALSE(Logged(play, "Hit from")) << "before the train reaches anything";
    EXPECT_TRUE(Logged(play, "Game Mode Lose"));
}

// A player's drag on level 1 with the scripted pointer, then the undo
// button; the HUD's budget bar follows both.
TEST(LevelRoad, TheUndoButtonTakesBackTheLastRopeAndItsBudget) {
    // This test doesn't go through PlayLevel, so it starts from a clean engine state itself. The
    // save folder and the content are set before the scene loads, and the level is chosen after
    // it.
    engine::ResetEngineState();
    UseFreshSaveFolder();
    engine::Resources::Initialize("content");
    ASSERT_NE(engine::SceneManager::LoadScene("Main"), nullptr);
    ASSERT_GT(StartAtLevel(1), 0);
    auto frames = [](int n) {
        for (int i = 0; i < n; ++i) engine::Application::Step(1.0f / 60.0f);
    };
    LevelWiring* wiring = nullptr;
    // The frame is stepped in the loop's increment, so the break leaves right when the drawing
    // graph is found running and the drag can begin.
    for (int i = 0; i < 300; ++i, frames(1)) {
        engine::SceneObject* level = engine::SceneObject::Find("Level1");
        wiring = level == nullptr ? nullptr : level->GetComponent<LevelWiring>();
        if (wiring != nullptr && wiring->DrawingGraph->IsRunning()) break;
    }
    ASSERT_NE(wiring, nullptr);
    auto* controller = engine::SceneObject::Find("RopeRig")->GetComponent<RopeController>();
    // Pins are placed in the world, while the pointer works in screen coordinates; the depth is
    // dropped.
    auto screen = [](const char* pin) {
        const engine::Vector3 p =
            engine::Camera::main()->WorldToScreenPoint(engine::SceneObject::Find(pin)->transform()->position());
        return engine::Vector2{p.x, p.y};
    };
    const engine::Vector2 a = screen("Pin3"), b = screen("Pin5");
    engine::InputSource::SetMousePosition(a);
    engine::InputSource::PressMouseButton(0);
    // The press gets a few frames at the first pin before the pointer moves.
    frames(3);
    // The pointer moves 5% of the way per frame: i = 10 is halfway and i = 20 is on the second
    // pin. The drawing thus sees a drag, not a jump.
    for (int i = 1; i <= 20; ++i) {
        engine::InputSource::SetMousePosition(a + (b - a) * (static_cast<float>(i) / 20.0f));
        frames(1);
    }
    engine::InputSource::ReleaseMouseButton(0);
    frames(3);
    ASSERT_EQ(controller->Ropes().size(), 1u);
    // The rope used 25 of a budget of 100, so the text reads 75 and the bar's target is 75 / 100 =
    // 0.75.
    EXPECT_EQ(controller->RemaininRopeTextData->Data(), "75");
    engine::SceneObject* bar = engine::SceneObject::Find("RopeBar");
    ASSERT_NE(bar, nullptr);
    auto* progressor = bar->GetComponent<velmor::Progressor>();
    EXPECT_FLOAT_EQ(progressor->TargetValue(), 0.75f);
    // The target changes at once but the visible fill moves towards it, so the image is checked
    // only after a third of a second.
    frames(20);
    EXPECT_FLOAT_EQ(bar->GetComponent<engine::Image>()->fillAmount(), 0.75f) << "the bar's fill follows";
    engine::SceneObject* undo = engine::SceneObject::Find("UndoButton");
    ASSERT_NE(undo, nullptr) << "shown with the first rope";
    // Calls the button directly, without a pointer; the result tells whether the click was taken.
    EXPECT_TRUE(undo->GetComponent<engine::Button>()->Click());
    frames(1);
    EXPECT_TRUE(controller->Ropes().empty());
    EXPECT_EQ(controller->RemaininRopeTextData->Data(), "100");
    EXPECT_FLOAT_EQ(progressor->TargetValue(), 1.0f);
    // Quit comes before the reset, and the reset leaves no scene or input state to the next test
    // in this process.
    engine::Application::Quit();
    engine::ResetEngineState();
}

// The end state as text with every float written exactly.
std::string EndState(const LevelPlay& play) {
    // Hexfloat writes each value's exact bits, as 0.1f becomes 0x1.99999ap-4. The default six
    // digits could make two different floats look the same.
    std::ostringstream out;
    out << play.frames << "\n";
    for (const engine::Vector3& p : play.positions) out << std::hexfloat << p.x << " " << p.y << " " << p.z << "\n";
    return out.str();
}

// Run as a child with LEVEL_END_STATE set, it only writes the end state;
// run plainly, it starts two such children and compares what they wrote.
TEST(LevelDeterminism, TheSameDrawingEndsBitIdenticalAcrossProcesses) {
    // This branch also ends the recursion: a child returns here and never reaches the code that
    // starts children.
    if (const char* out = std::getenv("LEVEL_END_STATE")) {
        const LevelPlay play = PlayLevel(3, 0);
        // A failure here makes the child exit with a nonzero code, which the parent's check of
        // std::system catches.
        ASSERT_TRUE(play.finished);
        std::ofstream(out) << EndState(play);
        return;
    }
    // On Linux this link names the running executable, so the children are the same build as the
    // parent.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string states[2];
    for (int run = 0; run < 2; ++run) {
        const std::string file = ::testing::TempDir() + "level_end_state_" + std::to_string(run) + ".txt";
        // The filter limits the child to this one test, and the quotes keep paths with spaces
        // whole.
        const std::string command = "LEVEL_END_STATE='" + file + "' '" + self + "' --gtest_filter=" +
                                    "LevelDeterminism.TheSameDrawingEndsBitIdenticalAcrossProcesses > /dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0);
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        states[run] = text.str();
        std::remove(file.c_str());
    }
    // Two empty files would compare equal, so the text must first be long enough to hold real
    // positions.
    EXPECT_GT(states[0].size(), 100u);
    EXPECT_EQ(states[0], states[1]);
}

} // namespace
} // namespace game::test
