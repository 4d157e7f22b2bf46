// The states that start and wire a screen: the UI start order, the
// sub-panel relay, the canvas-group activation and the graph-variable texts.

#include <gtest/gtest.h>

#include "engine/core/objects/object.h"
#include "engine/graph/graph_blackboard.h"
#include "engine/graph/graph_variable.h"
#include "framework/actors/core/mains/actor.h"
#include "framework/blackboards/dictionary/variable_blackboard.h"
#include "framework/ui_panels/screens/begin_ui_states.h"
#include "framework/ui_panels/displays/graph_text_displayers.h"
#include "framework/ui_panels/screens/ui_blackboards.h"
#include "framework/ui_panels/commands/ui_panel_command_keeper.h"
#include "framework/ui_panels/panels/zidaziz_ui_panel.h"
#include "ui_panels_test_support.h"

namespace kestrun {
namespace {

using test_support::Calls;

// One list for the whole test binary, since the panels and controls below have no link to a common
// owner. It outlives each test, so a test has to clear it before use.
Calls& Journal() {
    static Calls journal;
    return journal;
}

class JournalPanel : public ZidazizUIPanel {
public:
    static void Describe(engine::TypeBuilder<JournalPanel>& t) { t.Base<ZidazizUIPanel>(); }

protected:
    // The base runs first, so the line means that the panel's own initialising is done.
    void OnInitialize() override {
        ZidazizUIPanel::OnInitialize();
        Journal().push_back(name() + ":initialize");
    }
};

class JournalControl : public StrippedActor {
public:
    // Recorded before the base call, so that whatever beginning sets off comes after this line.
    void Begin() override {
        Journal().push_back(name() + ":begin");
        StrippedActor::Begin();
    }
    static void Describe(engine::TypeBuilder<JournalControl>& t) { t.Base<StrippedActor>(); }

protected:
    // Replaces the inherited action without calling it; the controls in this test only need to
    // show when they are initialised.
    void InitializeAction() override { Journal().push_back(name() + ":initialize"); }
};

TEST(BeginUI, InitializesEveryPanelThenInitializesAndBeginsTheControls) {
    engine::RegisterType<JournalPanel>("JournalPanel");
    engine::RegisterType<JournalControl>("JournalControl");
    Journal().clear();
    auto* panels = engine::SceneObject::Create("AllPanels")->AddComponent<MainBehaviourGroup>();
    auto* controls = engine::SceneObject::Create("Controls")->AddComponent<ActorGroup>();
    for (const char* name : {"P1", "P2"})
        panels->actorList().push_back(engine::SceneObject::Create(name)->AddComponent<JournalPanel>());
    // Kept for a second initialise call after the state has run.
    auto* shared = panels->actorList()[0].get();
    for (const char* name : {"C1", "C2"})
        controls->actorList().push_back(engine::SceneObject::Create(name)->AddComponent<JournalControl>());

    engine::SceneObject* canvas = engine::SceneObject::Create("Canvas");
    auto* host = canvas->AddComponent<StrippedActor>();
    auto* board = canvas->AddComponent<UICanvasBlackboard>();
    board->AllPanelsCVK = test_support::Key<MainBehaviourGroupCVK>("allPanels");
    // Each key on the canvas board is paired with the value that initialising files under it. The
    // begin state is given only the keys and finds both groups through the host.
    board->AllPanels = panels;
    board->PanelGroupControlsCVK = test_support::Key<ActorGroupCVK>("controls");
    board->PanelGroupControls = controls;
    host->SetBlackboard(board);
    auto* begin = engine::SceneObject::Create("BeginUI")->AddComponent<BeginUIState>();
    begin->SetKeys(board->PanelGroupControlsCVK.get(), board->AllPanelsCVK.get());
    // Must come before the enter, as the groups are not on the blackboard until the host is
    // initialised.
    host->InitializeIfNot();
    begin->CheckoutEnter(host);
    // The panel was already initialised by the state, so this call adds no second "P1:initialize"
    // to the journal.
    shared->InitializeIfNot();
    // Three complete passes, not one control after another: C2 is initialised before C1 begins, so
    // a control that begins finds the other controls ready.
    EXPECT_EQ(Journal(), (Calls{"P1:initialize", "P2:initialize", "C1:initialize", "C2:initialize", "C1:begin",
                                "C2:begin"}));
    // The work is done within the enter, without any update.
    EXPECT_TRUE(begin->IsFinished());
}

// Two sub-panels share one set of signals, so every handler hears every request and has to pick
// out its own.
struct SubPanelFixture : ::testing::Test {
    test_support::PanelSignals s;
    UIPanelKey* first = test_support::MakeKey("First");
    UIPanelKey* second = test_support::MakeKey("Second");

    SubPanelFixture() {
        // The keeper is the only object here that is given the signals. Handler() passes none on,
        // so the commands expected below depend on this component being there.
        auto* keeper = engine::SceneObject::Create("Keeper")->AddComponent<ZidazizUIPanelCommandKeeper>();
        keeper->SetCommands(s.open, s.openImmediate, s.close, s.closeImmediate);
        keeper->SetRequests(s.openRequest, s.openImmediateRequest, s.closeRequest, s.closeImmediateRequest);
    }
    SubPanelHandlerState* Handler(UIPanelKey* key) {
        engine::SceneObject* panelObject = engine::SceneObject::Create(key->name() + "Panel");
        panelObject->AddComponent<ZidazizUIPanel>()->SetPanelKey(key);
        auto* handler = engine::SceneObject::Create(key->name() + "Handler")->AddComponent<SubPanelHandlerState>();
        // Direct makes the field use the value set on it instead of looking up a key. That is what
        // allows the tests to enter a handler with no host.
        handler->panelMainBehaviourSceneObject().Options = VariableFieldOptions::Direct;
        handler->panelMainBehaviourSceneObject().SetDefaultValue(panelObject);
        return handler;
    }
};

TEST_F(SubPanelFixture, EachHandlerRelaysOnlyItsOwnKeyAndInitializesItsPanel) {
    SubPanelHandlerState* a = Handler(first);
    SubPanelHandlerState* b = Handler(second);
    a->CheckoutEnter(nullptr);
    b->CheckoutEnter(nullptr);
    // Nobody initialised the panel beforehand; entering the handler did it.
    EXPECT_TRUE(dynamic_cast<ZidazizUIPanel*>(a->panelKeyOwner())->IsInitialized());
    // The flags are set, but a handler passes the request on as a plain open of its key. There are
    // no slots here and nothing to wait for.
    test_support::PanelSignals::Request(s.openRequest, first, true, true);
    test_support::PanelSignals::Request(s.closeImmediateRequest, second);
    // A key that neither handler owns gets no answer.
    test_support::PanelSignals::Request(s.openImmediateRequest, test_support::MakeKey("Other"));
    EXPECT_EQ(s.commands, (Calls{"open First", "close-immediately Second"}));
    // One handler leaves by its exit, the other is destroyed while still entered. Both ways must
    // take it off the request signals.
    a->CheckoutExit();
    engine::Object::DestroyImmediate(b->sceneObject());
    test_support::PanelSignals::Request(s.closeRequest, first);
    test_support::PanelSignals::Request(s.closeRequest, second);
    EXPECT_EQ(s.commands.size(), 2u) << "exited and destroyed handlers relay nothing";
}

TEST(ActivationCanvasGroup, BlocksRaycastsOnlyWhileEntered) {
    engine::SceneObject* object = engine::SceneObject::Create("Panel");
    auto* group = object->AddComponent<engine::CanvasGroup>();
    // Starts out false, so the true seen after entering can only come from the state.
    group->blocksRaycasts = false;
    auto* host = object->AddComponent<StrippedActor>();
    auto* board = object->AddComponent<UIPanelBlackboard>();
    board->PanelCanvasGroupCVK = test_support::Key<CanvasGroupCVK>("canvasGroup");
    board->PanelCanvasGroup = group;
    host->SetBlackboard(board);
    host->InitializeIfNot();
    auto* state = engine::SceneObject::Create("Activation")->AddComponent<ActivationCanvasGroupState>();
    state->SetKey(board->PanelCanvasGroupCVK.get());
    state->CheckoutEnter(host);
    EXPECT_TRUE(group->blocksRaycasts);
    // Leaving sets the flag back to false, and the panel stops catching pointer input.
    state->CheckoutExit();
    EXPECT_FALSE(group->blocksRaycasts);
}

// Each test works on a global graph board with an int and a string variable. Global is what lets a
// displayer reach it with only a key and no host.
struct GraphTextFixture : ::testing::Test {
    engine::GraphBlackboard* board = nullptr;
    BlackboardKey* boardKey = test_support::Asset<BlackboardKey>("LevelBoard");
    engine::TextLabel* label = engine::SceneObject::Create("Label")->AddComponent<engine::TextLabel>();

    GraphTextFixture() {
        board = engine::SceneObject::Create("Level")->AddComponent<engine::GraphBlackboard>();
        board->SetGlobal(true);
        // No value is written, so the index starts at 0, the number behind the first expected
        // text.
        board->AddVariable("index", engine::TypeOf<int>());
        board->AddVariable("title", engine::TypeOf<std::string>());
        // The id names the object that carries the board, "Level"; the asset's own name,
        // "LevelBoard", plays no part in finding it.
        boardKey->SetVariableConfigKeyID("Level");
    }
};

TEST_F(GraphTextFixture, IndexTextShowsTheValuePlusTheAdditionAndFollowsChanges) {
    auto* shown = engine::SceneObject::Create("Index")->AddComponent<IndexVariableTextDisplayer>();
    shown->Configure(boardKey, "Level ", "!", label);
    // The second argument is added to the value for display, so an index counted from 0 can be
    // shown as counted from 1.
    shown->SetVariableKey(test_support::Key<intCVK>("index"), 1);
    shown->CheckoutEnter(nullptr);
    // Entering writes the text at once, without waiting for a change: 0 + 1 gives "Level 1!".
    EXPECT_EQ(label->text, "Level 1!");
    // The variable's change event refreshes the text: 4 + 1 gives 5. The variable itself keeps 4.
    board->FindVariable<int>("index")->Write(4);
    EXPECT_EQ(label->text, "Level 5!");
    shown->CheckoutExit();
    board->FindVariable<int>("index")->Write(7);
    EXPECT_EQ(label->text, "Level 5!") << "the last text stays after exit";
}

TEST_F(GraphTextFixture, AnyTypeTextAndADestroyedDisplayerLeavesNoListener) {
    // This displayer prints the variable's value whatever its type and takes no addition.
    auto* shown = engine::SceneObject::Create("Title")->AddComponent<GlobalBlackboardVariableTextDisplayer>();
    shown->Configure(boardKey, "<b>", "</b>", label);
    shown->SetVariableKey(test_support::Key<stringCVK>("title"));
    shown->CheckoutEnter(nullptr);
    board->FindVariable<std::string>("title")->Write("Forest");
    EXPECT_EQ(label->text, "<b>Forest</b>");
    // Destroyed without a prior exit, so the destruction itself has to remove the listener from
    // the variable.
    engine::Object::DestroyImmediate(shown->sceneObject());
    EXPECT_FALSE(board->FindVariable("title")->HasValueChangedListeners());
    // A listener left on the board would now be called for a displayer that no longer exists.
    board->FindVariable<std::string>("title")->Write("Desert");

    auto* missing = engine::SceneObject::Create("Missing")->AddComponent<IndexVariableTextDisplayer>();
    missing->Configure(boardKey, "", "", label);
    // An int key that bears the id of the string variable: the name is found, but the type does
    // not fit. Entering must cope with this and leave the displayer without a variable.
    missing->SetVariableKey(test_support::Key<intCVK>("title"), 0);
    missing->CheckoutEnter(nullptr);
    EXPECT_EQ(missing->variable(), nullptr) << "a variable of another type is none";
}

} // namespace
} // namespace kestrun
