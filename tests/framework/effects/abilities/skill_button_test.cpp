// The skill button through the engine's UI and keyboard: presses and
// releases, a key that goes down and up in one frame, an image that takes
// no pointer, and a press held across the state's entry.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"
#include "engine/input/input.h"
#include "engine/input/input_source.h"
#include "engine/ui/image.h"
#include "framework/actors/core/mains/mono_actor.h"
#include "framework/effects/abilities/skill_button_state.h"

namespace kestrun {
namespace {

// Drives one skill button from a loaded scene with injected mouse and key input, then reads its
// pressed flag, its image colour and the events it raises. The fixture subscribes to both press
// events before a test enters the state, so presses also shows that nothing is reported ahead of
// the entry. Each test calls CheckoutEnter itself, since what happens before, at and after the
// entry is what is being checked.
class SkillButtonTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Resources::Initialize("tests/framework/effects/abilities/data");
        // Input state is static and two tests end with Space still down, so it is reset before the
        // scene is loaded.
        engine::Input::Reset();
        engine::Scene* scene = engine::SceneManager::LoadScene("SkillButton");
        ASSERT_NE(scene, nullptr);
        for (engine::SceneObject* root : scene->GetRootGameObjects()) {
            if (auto* actor = root->GetComponent<MonoActor>()) player = actor;
            if (auto* found = root->GetComponentInChildren<SkillButtonState>()) button = found;
        }
        ASSERT_NE(player, nullptr);
        ASSERT_NE(button, nullptr);
        image = button->sceneObject()->GetComponent<engine::Image>();
        player->InitializeIfNot();
        button->onStartPress.Subscribe([this](SkillButtonState*) { presses.push_back("start"); });
        button->onStopPress.Subscribe([this](SkillButtonState*) { presses.push_back("stop"); });
        engine::InputSource::SetMousePosition({500.0f, 500.0f});
        Frame();
    }
    static void Frame() { engine::Application::Step(0.05f); }
    // Each call steps a frame of its own, so a press and a release made here never share one; the
    // key test calls InputSource directly for that.
    static void Pointer(bool down) {
        if (down) {
            engine::InputSource::PressMouseButton(0);
        } else {
            engine::InputSource::ReleaseMouseButton(0);
        }
        Frame();
    }
    // Opaque red is this scene's pressed look; tests ask only whether it shows, not which colour
    // replaces it.
    bool Red() const { return image->color == engine::Color(1.0f, 0.0f, 0.0f, 1.0f); }

    engine::LogCapture log;
    MonoActor* player = nullptr;
    SkillButtonState* button = nullptr;
    engine::Image* image = nullptr;
    std::vector<std::string> presses;
};

TEST_F(SkillButtonTest, APointerPressColoursAndReportsOnceUntilItIsReleased) {
    button->CheckoutEnter(player);
    Pointer(true);
    EXPECT_TRUE(button->IsBeingPressed());
    EXPECT_TRUE(Red());
    Pointer(false);
    EXPECT_FALSE(Red());
    Pointer(false); // a release without a press
    EXPECT_EQ(presses, (std::vector<std::string>{"start", "stop"}));
}

TEST_F(SkillButtonTest, AKeyDownAndUpInOneFrameStartsThenStops) {
    // The keyboard step depends on the platform, so it is chosen before the entry. The setting is
    // static and is put back at the end for later tests.
    engine::Application::SetPlatform(engine::RuntimePlatform::WindowsPlayer);
    button->CheckoutEnter(player);
    engine::InputSource::PressKey(engine::KeyCode::Space);
    engine::InputSource::ReleaseKey(engine::KeyCode::Space);
    Frame();
    EXPECT_EQ(presses, (std::vector<std::string>{"start", "stop"}));
    button->CheckoutExit();
    engine::InputSource::PressKey(engine::KeyCode::Space);
    Frame();
    EXPECT_EQ(presses.size(), 2u) << "the keyboard step goes with the exit";
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
}

TEST_F(SkillButtonTest, APhoneHasNoKeyboardStep) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    button->CheckoutEnter(player);
    engine::InputSource::PressKey(engine::KeyCode::Space);
    Frame();
    EXPECT_TRUE(presses.empty());
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
}

TEST_F(SkillButtonTest, AnImageThatTakesNoPointerIgnoresPresses) {
    image->raycastTarget = false;
    button->CheckoutEnter(player);
    // The handler is called directly, past the UI's own raycast, so it is the button that has to
    // respect raycastTarget.
    button->OnPointerDown({});
    EXPECT_FALSE(button->IsBeingPressed());
    EXPECT_TRUE(presses.empty());
}

TEST_F(SkillButtonTest, APressHeldBeforeEntryIsShownAndReportedAtTheEntry) {
    Pointer(true);
    EXPECT_TRUE(button->IsBeingPressed());
    EXPECT_TRUE(presses.empty()) << "not entered: only the flag changes";
    button->CheckoutEnter(player);
    EXPECT_TRUE(Red());
    EXPECT_EQ(presses, (std::vector<std::string>{"start"}));
    button->CheckoutExit();
    // The exit with the pointer still down reported no stop, and neither does this release:
    // presses stays at the one "start" to the end.
    Pointer(false);
    Pointer(true);
    Pointer(false);
    button->CheckoutEnter(player);
    EXPECT_FALSE(Red()) << "a press and release outside leave nothing";
    EXPECT_EQ(presses.size(), 1u);
}

} // namespace
} // namespace kestrun
