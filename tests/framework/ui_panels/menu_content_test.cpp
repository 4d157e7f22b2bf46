// The authored menu: a canvas, two panel actors in a group and a button on
// each that requests the other panel. A click through the pointer system
// fades one panel out and the other in, with the panel events and the
// group's slots in order.

#include <gtest/gtest.h>

#include "engine/content/resources.h"
#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"
#include "engine/input/input_source.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas_group.h"
#include "framework/actors/core/mains/actor.h"
#include "framework/ui_panels/groups/panel_group_control_state.h"
#include "ui_panels_test_support.h"

namespace kestrun {
namespace {

using test_support::Calls;

struct MenuFixture : ::testing::Test {
    engine::Scene* scene = nullptr;
    PanelActor* home = nullptr;
    PanelActor* shop = nullptr;
    engine::CanvasGroup* homeGroup = nullptr;
    engine::CanvasGroup* shopGroup = nullptr;
    PanelGroupControlState* group = nullptr;
    StrippedActor* canvas = nullptr;
    // Panel events and group commands go into one list, so a comparison also proves their order
    // relative to each other.
    Calls journal;

    // Returns void because the ASSERT macros leave the enclosing function with a plain return. The
    // tests call it first, as the other members are null until then.
    void Load() {
        engine::Resources::Initialize("content/ui_panels_demo");
        // Makes (500, 500) the middle of the screen, the point that ClickCentre uses.
        engine::Screen::SetResolution(1000, 1000);
        // Captures the log only around the scene load, so that an authoring error, such as a
        // reference that cannot be resolved, fails the load check with its own text.
        engine::LogCapture log;
        scene = engine::SceneManager::LoadScene("Menu");
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << (log.Texts().empty() ? "" : log.Texts().front());
        for (engine::SceneObject* root : scene->GetRootGameObjects()) {
            if (root->name() == "Canvas") canvas = root->GetComponent<StrippedActor>();
            if (root->name() == "PanelGroupControl")
                group = root->GetComponentInChildren<PanelGroupControlState>();
        }
        ASSERT_TRUE(canvas != nullptr && group != nullptr);
        // The panels are found by child order under the canvas: Home is the first child and Shop
        // the second. Reordering them in the scene would swap the two pointers.
        home = canvas->transform()->GetChild(0)->sceneObject()->GetComponent<PanelActor>();
        shop = canvas->transform()->GetChild(1)->sceneObject()->GetComponent<PanelActor>();
        ASSERT_TRUE(home != nullptr && shop != nullptr);
        homeGroup = home->sceneObject()->GetComponent<engine::CanvasGroup>();
        shopGroup = shop->sceneObject()->GetComponent<engine::CanvasGroup>();
        // The actor's pool key is not authored data yet: wired here.
        auto* pool = engine::Resources::Load<IScriptableObjectPoolCVK>("keys/sopool.asset.json");
        home->SetPoolFields(true, pool, nullptr);
        shop->SetPoolFields(true, pool, nullptr);
        // Registered before the actors are initialised, since the first Hidden events are raised
        // while the panels settle.
        Journal();
    }
    void Journal() {
        for (const char* name : {"Appearing", "Visible", "Hiding", "Hidden"}) {
            auto* event = engine::Resources::Load<PanelEventSignalContainer>(std::string("signals/") + name);
            // The captured name points to a string literal, so it stays valid after the loop has
            // ended. Each handler therefore keeps the label of its own signal.
            event->Register(Action<PanelEventArg>([this, name](const PanelEventArg& arg) {
                journal.push_back(std::string(name) + " " + test_support::NameOf(arg.PanelKey.get()));
            }));
        }
        for (const char* name : {"Open", "OpenImmediate", "Close", "CloseImmediate"}) {
            auto* command = engine::Resources::Load<PanelCommandSignalContainer>(std::string("signals/") + name);
            command->Register(Action<PanelCommandArg>([this, name](const PanelCommandArg& arg) {
                // The prefix keeps a command apart from the event it leads to, as in "command
                // Close Home" followed by "Hiding Home".
                journal.push_back(std::string("command ") + name + " " + test_support::NameOf(arg.PanelKey.get()));
            }));
        }
    }
    // An empty slot reads as "none", so a full state can be compared as one string.
    std::string Slot(PanelGroupControlState::Slot slot) const { return test_support::NameOf(group->SlotKey(slot)); }
    // visible, appearing, hiding, waiting-normal
    std::string Slots() const {
        using S = PanelGroupControlState::Slot;
        return Slot(S::Visible) + " " + Slot(S::Appearing) + " " + Slot(S::Hiding) + " " + Slot(S::WaitingNormal);
    }
    static void Frame() { engine::Application::Step(0.05f); }
    // Move, press and release each get a frame of their own, so the pointer system can see each
    // change of input. A call therefore advances time by three frames, 0.15 s.
    static void ClickCentre() {
        engine::InputSource::SetMousePosition({500.0f, 500.0f});
        Frame();
        engine::InputSource::PressMouseButton(0);
        Frame();
        engine::InputSource::ReleaseMouseButton(0);
        Frame();
    }
};

TEST_F(MenuFixture, AClickOnTheHomeButtonFadesHomeOutThenShopInThroughTheGroup) {
    Load();
    // Initialisation lets both panels settle hidden, and the begin then starts the group, which
    // opens its initial panel. The journal below depends on this order.
    canvas->InitializeIfNot();
    canvas->BeginIfNot();
    EXPECT_EQ(journal, (Calls{"Hidden Home", "Hidden Shop", "command OpenImmediate Home", "Appearing Home",
                              "Visible Home"}))
        << "the panels settle hidden before the group listens, then the initial panel opens at once";
    EXPECT_EQ(Slots(), "Home none none none");
    EXPECT_FLOAT_EQ(homeGroup->alpha(), 1.0f);
    EXPECT_TRUE(homeGroup->blocksRaycasts);
    // Both buttons lie under the centre of the screen, so the hidden panel must let raycasts
    // through for the click to reach the visible one.
    EXPECT_FALSE(shopGroup->blocksRaycasts);

    journal.clear();
    ClickCentre();
    EXPECT_EQ(journal, (Calls{"command Close Home", "Hiding Home"}));
    // During the fade Home holds the visible and the hiding slot at once, while Shop is held back
    // until Home reports that it is hidden.
    EXPECT_EQ(Slots(), "Home none Home Shop") << "Shop waits in the normal slot";
    EXPECT_FALSE(homeGroup->blocksRaycasts) << "no second click while fading";

    float last = homeGroup->alpha();
    for (int i = 0; i < 4; ++i) {
        Frame();
        EXPECT_LT(homeGroup->alpha(), last) << "frame " << i;
        last = homeGroup->alpha();
    }
    Frame();
    EXPECT_FLOAT_EQ(homeGroup->alpha(), 0.0f) << "the fade of 0.25 s lands in its fifth frame";
    EXPECT_EQ(journal.size(), 2u) << "the machine leaves the finished hiding state at its next update";
    // The whole handover happens in this one frame: Home reports hidden, the group answers with
    // the open command and Shop starts to appear.
    Frame();
    EXPECT_EQ(journal, (Calls{"command Close Home", "Hiding Home", "Hidden Home", "command Open Shop",
                              "Appearing Shop"}));
    EXPECT_EQ(Slots(), "none Shop none none");
    EXPECT_FLOAT_EQ(homeGroup->alpha(), 0.0f);
    // The group stores the panel that was left in its own blackboard, so the value is read there
    // through the key asset.
    const std::string previous = test_support::NameOf(
        engine::Resources::Load<UIPanelKeyCVK>("keys/previousPanel.asset.json")
            ->Get(group->VariableBlackboard())
            ->Value()
            .get());
    EXPECT_EQ(previous, "Home");

    // Six frames, as many as Home took from the click to its Hidden event: five for the fade and
    // one for the machine to leave the finished state.
    for (int i = 0; i < 6; ++i) Frame();
    EXPECT_EQ(journal.back(), "Visible Shop");
    EXPECT_EQ(Slots(), "Shop none none none");
    EXPECT_FLOAT_EQ(shopGroup->alpha(), 1.0f);
    EXPECT_TRUE(shopGroup->blocksRaycasts);
    EXPECT_TRUE(shop->IsRunning());
    EXPECT_FALSE(home->IsRunning());

    // Repeats the click at the same point with the roles exchanged. It can reach the Shop button
    // only because Home no longer blocks raycasts.
    journal.clear();
    ClickCentre();
    EXPECT_EQ(journal, (Calls{"command Close Shop", "Hiding Shop"})) << "the Shop button asks for Home";
}

} // namespace
} // namespace kestrun
