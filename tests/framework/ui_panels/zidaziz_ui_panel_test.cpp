// The self-contained panel: its state gates, fades, optional states, event
// order and the global commands it obeys.

#include <gtest/gtest.h>

#include "engine/core/loop/application.h"
#include "engine/core/objects/object.h"
#include "framework/ui_panels/commands/ui_panel_command_keeper.h"
#include "framework/ui_panels/panels/zidaziz_ui_panel.h"
#include "ui_panels_test_support.h"

namespace kestrun {
namespace {

using test_support::Calls;
using test_support::StepState;
using Slot = ZidazizUIPanel::Slot;

// The switch has no default on purpose of coverage: compilers that check enum switches can then
// report an enumerator without a case. The trailing return serves values outside the four names,
// so a stray state shows up in a failure message as "?".
const char* Name(PanelStates state) {
    switch (state) {
    case PanelStates::Showing: return "Showing";
    case PanelStates::Hiding: return "Hiding";
    case PanelStates::Hidden: return "Hidden";
    case PanelStates::Visible: return "Visible";
    }
    return "?";
}

// Builds one keyed panel with a canvas group, next to a keeper that holds the four command
// signals. The panel is left uninitialized, so a test can still add states or change the duration
// before it calls InitializeIfNot. Googletest builds a new fixture for each test, so events starts
// empty every time.
struct PanelFixture : ::testing::Test {
    test_support::PanelSignals signals;
    UIPanelKey* key = test_support::MakeKey("Menu");
    ZidazizUIPanel* panel = nullptr;
    engine::CanvasGroup* group = nullptr;
    Calls events;

    PanelFixture() {
        test_support::RegisterPanelTestTypes();
        // The keeper gets its commands before the panel exists, so they are in place by the time a
        // test initializes the panel.
        engine::SceneObject::Create("Keeper")->AddComponent<ZidazizUIPanelCommandKeeper>()->SetCommands(
            signals.open, signals.openImmediate, signals.close, signals.closeImmediate);
        engine::SceneObject* object = engine::SceneObject::Create("Panel");
        panel = object->AddComponent<ZidazizUIPanel>();
        group = object->AddComponent<engine::CanvasGroup>();
        panel->SetPanelKey(key);
        panel->SetCanvasGroup(group);
        // With Frame's step of 0.125 a fade of 0.5 moves alpha by 0.125 / 0.5 = 0.25 per step.
        // These numbers are exact in binary, so no rounding builds up over the frames.
        panel->SetDuration(0.5f);
        Listen();
    }
    // Each event notes its kind, the state it saw and the raycast flag.
    void Listen() {
        // The returned action copies the kind pointer, which is sound after note returns because
        // the callers pass string literals. The fixture itself is captured as this, so the action
        // must not be raised once the fixture is gone.
        auto note = [this](const char* kind) {
            return Action<ZidazizUIPanel*>([this, kind](ZidazizUIPanel* p) {
                // The global events are static and shared by every panel, so a second panel in a
                // test would otherwise write into this journal too.
                if (p != panel) return;
                events.push_back(std::string(kind) + " " + Name(p->CurrentState()) +
                                 (p->canvasGroup()->blocksRaycasts ? " raycasts" : " no-raycasts"));
            });
        };
        // The own event and the global one are separate objects. Their order in the journal
        // therefore comes from the order in which the panel raises them, not from the order of
        // these subscriptions.
        panel->onPanelBeginAppear.Subscribe(note("appear"));
        ZidazizUIPanel::onPanelBeginAppearGlobal.Subscribe(note("appear-global"));
        panel->onPanelVisible.Subscribe(note("visible"));
        ZidazizUIPanel::onPanelVisibleGlobal.Subscribe(note("visible-global"));
        panel->onPanelBeginHide.Subscribe(note("hide"));
        ZidazizUIPanel::onPanelBeginHideGlobal.Subscribe(note("hide-global"));
        panel->onPanelHidden.Subscribe(note("hidden"));
        ZidazizUIPanel::onPanelHiddenGlobal.Subscribe(note("hidden-global"));
    }
    // Puts a recording state on an object of its own and hands it to the panel's slot. The name
    // becomes the prefix of the journal entries, as in "Init:enter". The state keeps a bare
    // pointer to the journal, so the journal has to live as long as the state may still write to
    // it.
    StepState* State(const char* name, Slot slot, Calls& journal) {
        auto* state = engine::SceneObject::Create(name)->AddComponent<StepState>();
        state->journal = &journal;
        panel->SetState(slot, state);
        return state;
    }
    void Frame() { engine::Application::Step(0.125f); }
};

TEST_F(PanelFixture, InitializationTurnsRaycastsOffAndRunsTheInitializeStateInstantly) {
    Calls journal;
    State("Init", Slot::Initialize, journal);
    State("Begin", Slot::Beginning, journal);
    State("Stop", Slot::Stopping, journal);
    // Checked beforehand, since a flag that was already off would make the expectation after
    // initialization prove nothing.
    ASSERT_TRUE(group->blocksRaycasts);
    panel->InitializeIfNot();
    EXPECT_FALSE(group->blocksRaycasts);
    panel->BeginIfNot();
    panel->StopIfNot();
    // One journal shared by the three states pins their order relative to each other as well as
    // the enter and exit of each.
    EXPECT_EQ(journal, (Calls{"Init:enter", "Init:exit", "Begin:enter", "Begin:exit", "Stop:enter", "Stop:exit"}));
    EXPECT_EQ(panel->CurrentState(), PanelStates::Hidden) << "begin and stop leave the appearance alone";
}

// The test of elapsed comes before this frame's delta is added: alpha 1 is
// reached with elapsed = duration, the checkout one frame later.
TEST_F(PanelFixture, DefaultFadeArrivesOneFrameAfterTheDurationWithTheEventsInOrder) {
    panel->InitializeIfNot();
    group->SetAlpha(0.0f);
    // A frame has to run before Show, because the first fade step uses the last frame's delta.
    // This gives it 0.125, hence the alpha of 0.25 right after the call.
    Frame();
    panel->Show();
    EXPECT_EQ(events, (Calls{"appear Showing no-raycasts", "appear-global Showing no-raycasts"}));
    EXPECT_FLOAT_EQ(group->alpha(), 0.25f) << "the first step runs inside Show with the last frame's delta";
    Frame();
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    Frame();
    EXPECT_FLOAT_EQ(group->alpha(), 0.75f);
    Frame();
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    // Full alpha is not arrival: here elapsed has just reached 0.5, and the next frame's test is
    // the one that finds the fade finished.
    EXPECT_EQ(panel->CurrentState(), PanelStates::Showing);
    Frame();
    EXPECT_EQ(panel->CurrentState(), PanelStates::Visible);
    // The flag in the text shows that raycasts are switched on before the visible events are
    // raised, so a listener already finds a panel that takes input.
    EXPECT_EQ(events.back(), "visible-global Visible raycasts");

    events.clear();
    panel->Hide();
    EXPECT_EQ(events, (Calls{"hide Hiding no-raycasts", "hide-global Hiding no-raycasts"}))
        << "raycasts go off before the begin-hide events";
    // Showing took four frames after its call. Five here leave one to spare, so the end state is
    // pinned but not the frame on which it is reached.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_EQ(events.back(), "hidden-global Hidden no-raycasts");
}

// No frame is run in this test, so both fades must finish within Show and Hide themselves,
// including the state change and the events.
TEST_F(PanelFixture, ZeroDurationCompletesInsideTheCall) {
    panel->SetDuration(0.0f);
    panel->InitializeIfNot();
    group->SetAlpha(0.0f);
    panel->Show();
    EXPECT_EQ(panel->CurrentState(), PanelStates::Visible);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    panel->Hide();
    EXPECT_EQ(panel->CurrentState(), PanelStates::Hidden);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    // Two calls, each with a beginning and an arrival, each raised on the panel and globally: 2 *
    // 2 * 2 = 8.
    EXPECT_EQ(events.size(), 8u);
}

// One refused call: the state the panel is forced into, and whether the show pair or the hide pair
// is tried from it.
struct GateCase {
    PanelStates start;
    bool show;
};

TEST_F(PanelFixture, AppearanceCallsInTheWrongStateChangeNothing) {
    // Showing is refused from everything but Hidden, and hiding from everything but Visible. These
    // six rows are the full set of refused pairs.
    const GateCase cases[] = {{PanelStates::Visible, true}, {PanelStates::Showing, true}, {PanelStates::Hiding, true},
                              {PanelStates::Hidden, false}, {PanelStates::Showing, false},
                              {PanelStates::Hiding, false}};
    panel->InitializeIfNot();
    for (const GateCase& c : cases) {
        // Forces the state without a transition. It must raise no event itself, or the final check
        // on the journal would fail.
        panel->SetCurrentState(c.start);
        // The first pass tries the normal call and the second the immediate one. Both can use the
        // same forced state because a refused call has to leave it as it was.
        for (int i = 0; i < 2; ++i) {
            if (c.show) {
                i == 0 ? panel->Show() : panel->ImmediateShow();
            } else {
                i == 0 ? panel->Hide() : panel->ImmediateHide();
            }
        }
        EXPECT_EQ(panel->CurrentState(), c.start) << Name(c.start) << (c.show ? " show" : " hide");
    }
    EXPECT_TRUE(events.empty());
}

TEST_F(PanelFixture, ImmediateStatesLeaveRaycastsOffAndRaiseNoArrivalEvent) {
    Calls journal;
    State("ImmediateShow", Slot::ImmediateShow, journal);
    State("ImmediateHide", Slot::ImmediateHide, journal);
    // Registered only so that the journal would show it if an immediate show went through the
    // visible state.
    State("VisibleState", Slot::Visible, journal);
    panel->InitializeIfNot();
    panel->ImmediateShow();
    EXPECT_EQ(panel->CurrentState(), PanelStates::Visible);
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_EQ(events, (Calls{"appear Showing no-raycasts", "appear-global Showing no-raycasts"}));
    panel->ImmediateHide();
    EXPECT_EQ(panel->CurrentState(), PanelStates::Hidden);
    // The four are the begin events of the two calls, own and global. A hidden event would make it
    // more.
    EXPECT_EQ(events.size(), 4u) << "no hidden event either";
    EXPECT_EQ(journal, (Calls{"ImmediateShow:enter", "ImmediateShow:exit", "ImmediateHide:enter",
                              "ImmediateHide:exit"}))
        << "the visible state is never entered on this road";
}

// The counterpart of the test above: with the immediate slot empty the panel takes the usual
// visible checkout, which does switch raycasts on and raise the arrival events.
TEST_F(PanelFixture, ImmediateShowWithoutItsStateSetsAlphaAndChecksOutVisible) {
    panel->InitializeIfNot();
    group->SetAlpha(0.0f);
    panel->ImmediateShow();
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(group->blocksRaycasts);
    EXPECT_EQ(events.back(), "visible-global Visible raycasts");
}

TEST_F(PanelFixture, NormalStatesReplaceTheFadeAndHandOverToVisibleAndHidden) {
    Calls journal;
    // The two pointers are kept because these states do not end by themselves; the test decides
    // when each one finishes.
    StepState* show = State("Show", Slot::NormalShow, journal);
    StepState* hide = State("Hide", Slot::NormalHide, journal);
    State("VisibleState", Slot::Visible, journal);
    State("HiddenState", Slot::Hidden, journal);
    panel->InitializeIfNot();
    panel->Show();
    EXPECT_EQ(panel->CurrentState(), PanelStates::Showing);
    // Finishing the state moves the panel on within this call, so no frame is needed before the
    // next expectation.
    show->FinishIfNot();
    EXPECT_EQ(panel->CurrentState(), PanelStates::Visible);
    panel->Hide();
    hide->FinishIfNot();
    EXPECT_EQ(panel->CurrentState(), PanelStates::Hidden);
    // A second show enters the same state object again. It is left unfinished, which is why the
    // journal ends with "Show:enter" and no exit.
    panel->Show();
    EXPECT_EQ(journal, (Calls{"Show:enter", "Show:exit", "VisibleState:enter", "VisibleState:exit", "Hide:enter",
                              "Hide:exit", "HiddenState:enter", "HiddenState:exit", "Show:enter"}));
}

TEST_F(PanelFixture, CommandsReachOnlyThePanelWithTheirKeyAndAbsentKeysMatch) {
    // With no duration the normal open and close commands take full effect inside Raise, and the
    // states can be compared without running frames.
    panel->SetDuration(0.0f);
    auto* keyless = engine::SceneObject::Create("Keyless")->AddComponent<ZidazizUIPanel>();
    keyless->SetDuration(0.0f);
    panel->InitializeIfNot();
    keyless->InitializeIfNot();
    PanelCommandArg other;
    // A key that neither panel holds: it must miss the panel with another key and also the one
    // without a key.
    other.PanelKey = test_support::MakeKey("Other");
    signals.openImmediate->Raise(other);
    EXPECT_EQ(panel->CurrentState(), PanelStates::Hidden);
    EXPECT_EQ(keyless->CurrentState(), PanelStates::Hidden);

    // A default argument carries no key. It must not be read as a call to every panel, so the
    // keyed one stays hidden.
    signals.open->Raise(PanelCommandArg{});
    EXPECT_EQ(keyless->CurrentState(), PanelStates::Visible) << "no key matches no key";
    EXPECT_EQ(panel->CurrentState(), PanelStates::Hidden);
    PanelCommandArg own;
    own.PanelKey = key;
    signals.openImmediate->Raise(own);
    EXPECT_EQ(panel->CurrentState(), PanelStates::Visible);
    signals.close->Raise(own);
    EXPECT_EQ(panel->CurrentState(), PanelStates::Hidden);
    signals.openImmediate->Raise(own);
    signals.closeImmediate->Raise(own);
    EXPECT_EQ(panel->CurrentState(), PanelStates::Hidden);
}

TEST_F(PanelFixture, ADestroyedPanelLeavesNoCommandSubscriptionBehind) {
    panel->InitializeIfNot();
    // This panel is destroyed without ever being initialized, so tearing down must also cope with
    // a panel that has nothing to undo.
    auto* untouched = engine::SceneObject::Create("Never")->AddComponent<ZidazizUIPanel>();
    engine::Object::DestroyImmediate(untouched->sceneObject());
    engine::Object::DestroyImmediate(panel->sceneObject());
    PanelCommandArg own;
    own.PanelKey = key;
    // The key matches the destroyed panel, so a subscription left behind would be called here and
    // could reach a dead object.
    signals.open->Raise(own);
    signals.closeImmediate->Raise(own);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(signals.commands, (Calls{"open Menu", "close-immediately Menu"})) << "the journal alone still hears";
}

} // namespace
} // namespace kestrun
