// The panel actor's appearance machine, its trackers and its log lines, and
// the states placed inside a panel actor's states.

#include <gtest/gtest.h>

#include "engine/core/diagnostics/debug.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "framework/foundation/events/action_key.h"
#include "framework/ui_panels/panels/panel_actor_states.h"
#include "ui_panels_test_support.h"

namespace kestrun {
namespace {

using test_support::Calls;
using test_support::PanelActorRig;

// Owns a rig whose panel actor has a recording step state for each phase of its appearance. The
// counters follow the actor's begin and stop events, not the calls to Show and Hide.
struct PanelActorFixture : ::testing::Test {
    UIPanelKey* key = test_support::MakeKey("Shop");
    PanelActorRig* rig = nullptr;
    int begins = 0;
    int stops = 0;

    PanelActorFixture() {
        // The types are registered before the rig is built, which is why the rig is created in the
        // constructor body and not in a member initialiser.
        test_support::RegisterPanelTestTypes();
        rig = new PanelActorRig("ShopPanel", key);
        rig->actor->onActorBegin.Subscribe(Action<IActor*>([this](IActor*) { ++begins; }));
        rig->actor->onActorStopped.Subscribe(Action<IActor*>([this](IActor*) { ++stops; }));
    }
    ~PanelActorFixture() override { delete rig; }
    bool At(test_support::StepState* state) const { return rig->Current() == state; }
    // Returns the journal entries added after mark, which is an earlier journal.size(). The
    // journal must not be cleared in between, or the start would lie past its end.
    Calls Since(size_t mark) const { return Calls(rig->journal.begin() + static_cast<long>(mark), rig->journal.end()); }
};

TEST_F(PanelActorFixture, NormalShowAndHideRunThroughShowingAndHidingAndTheCheckouts) {
    rig->Settle();
    ASSERT_TRUE(At(rig->hidden));
    rig->actor->Show();
    EXPECT_TRUE(rig->actor->IsRunning());
    EXPECT_TRUE(At(rig->showing));
    EXPECT_EQ(begins, 0) << "the begin checkout waits for visible";
    // Finishing a state does not move the machine by itself; the following Update makes the
    // transition. The hide below uses the same pair of calls.
    rig->showing->FinishIfNot();
    rig->actor->Update();
    EXPECT_TRUE(At(rig->visible));
    EXPECT_EQ(begins, 1);
    rig->actor->Show();
    EXPECT_TRUE(At(rig->visible)) << "Show while visible does nothing";

    rig->actor->Hide();
    // The running flag drops as soon as Hide is called, while the stop event waits for the hidden
    // state. Between the two the actor is neither running nor reported as stopped.
    EXPECT_FALSE(rig->actor->IsRunning());
    rig->hiding->FinishIfNot();
    rig->actor->Update();
    EXPECT_TRUE(At(rig->hidden));
    EXPECT_EQ(stops, 1);
    // Both trackers have ended: one completed on reaching visible, the other on reaching hidden.
    EXPECT_FALSE(rig->actor->IsTrackingBegin());
    EXPECT_FALSE(rig->actor->IsTrackingStop());
}

TEST_F(PanelActorFixture, ShowWhileShowingReentersAndHideWhileShowingGoesStraightToHiding) {
    rig->Settle();
    rig->actor->Show();
    // Taken after the first Show, so that only the effect of the second one is compared: the state
    // is left and entered again instead of being ignored.
    const size_t mark = rig->journal.size();
    rig->actor->Show();
    EXPECT_EQ(Since(mark), (Calls{"Showing:exit", "Showing:enter"}));
    rig->actor->Hide();
    EXPECT_TRUE(At(rig->hiding));
    EXPECT_FALSE(rig->actor->IsRunning());
    // Hide came before visible was reached, so the begin was never completed. Its tracker is kept
    // and does not count as a begin.
    EXPECT_TRUE(rig->actor->IsTrackingBegin()) << "the begin tracker waits for the next visible";
    rig->actor->Show();
    EXPECT_TRUE(At(rig->showing)) << "Show while hiding switches to showing";
}

TEST_F(PanelActorFixture, TheImmediatePathDoesNotMarkRunningButCompletesAPendingBegin) {
    // With this flag a state completes inside its own enter, so the immediate calls reach visible
    // or hidden without an Update.
    rig->immediateShowing->finishOnEnter = true;
    rig->immediateHiding->finishOnEnter = true;
    rig->Settle();
    rig->actor->ImmediateShow();
    EXPECT_TRUE(At(rig->visible)) << "a state finishing in its enter is left at once";
    EXPECT_FALSE(rig->actor->IsRunning());
    // ImmediateShow starts no begin tracker, so reaching visible has nothing to complete and no
    // begin event is raised.
    EXPECT_EQ(begins, 0);
    rig->actor->ImmediateHide();
    EXPECT_TRUE(At(rig->hidden));

    // Begin sets the running flag and leaves a begin pending. The immediate hide after it keeps
    // the actor from visible, so begins is still 0 until the next ImmediateShow completes it.
    rig->actor->Begin();
    rig->actor->ImmediateHide();
    EXPECT_TRUE(rig->actor->IsRunning()) << "the immediate path leaves the running flag alone";
    EXPECT_EQ(begins, 0);
    rig->actor->ImmediateShow();
    EXPECT_EQ(begins, 1) << "the pending begin tracker completes on visible by the immediate road";
    EXPECT_FALSE(rig->actor->IsTrackingBegin());
}

TEST_F(PanelActorFixture, DebugLinesOfANormalShowAndOfTheActionKeys) {
    rig->Settle();
    rig->actor->SetCanDebug(true);
    auto* both = test_support::Asset<ActionKey<>>("Both");
    auto* stop = test_support::Asset<ActionKey<>>("StopKey");
    // The same key fills the first two places, initialise and begin, and a separate one stops.
    // This tests which role wins when one key matches both.
    rig->actor->SetKeys(both, both, stop);
    engine::LogCapture log;
    rig->actor->Show();
    const Calls lines = log.Texts(engine::LogLevel::Info);
    // Guards the two indexed reads below. Further lines may follow, since only the first two and
    // their order are fixed.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Begin ShopPanel");
    EXPECT_EQ(lines[1], "Setting showing state");

    // Drops the lines written by Show, so that the checks below see only what the action keys
    // cause.
    log.Clear();
    rig->actor->Invoke(both);
    EXPECT_FALSE(log.Contains("Beginning by key")) << "a key equal to both only initialises";
    // The actor is still showing at this point, so the stop key takes it straight to hiding, as
    // Hide does.
    rig->actor->Invoke(stop);
    EXPECT_TRUE(log.Contains("Stop ShopPanel"));
    EXPECT_TRUE(At(rig->hiding));
}

TEST_F(PanelActorFixture, AMissingInitializeStateIsAnError) {
    // An empty field replaces the state that the rig had set. This has to happen before
    // InitializeIfNot, which is why the test does not call Settle first.
    rig->actor->initializeState() = StateField{};
    engine::LogCapture log;
    rig->actor->InitializeIfNot();
    EXPECT_TRUE(log.Contains("Initial Actor State is null ShopPanel"));
}

TEST_F(PanelActorFixture, TheParallelStateRunsFromInitializationToFinish) {
    // The state has to be in the parallel slot before Settle, because initialisation starts it. It
    // then runs beside whichever appearance state is current.
    test_support::StepState* always = rig->Add("Always", rig->actor->parallelAlwaysState());
    rig->Settle();
    EXPECT_TRUE(always->IsRunning());
    rig->actor->Finish();
    EXPECT_FALSE(always->IsRunning());
    // The parallel state is the last to leave, so its exit ends the journal, after any exit of the
    // appearance machine.
    EXPECT_EQ(rig->journal.back(), "Always:exit") << "the machine finishes first";
}

// --- states placed inside a panel actor's states

struct InnerStateFixture : PanelActorFixture {
    // Built after the base fixture, as C++ constructs base classes first, so the test types are
    // already registered by then.
    test_support::PanelSignals signals;
};

TEST_F(InnerStateFixture, CommandHandlerDrivesItsActorForItsOwnKeyOnly) {
    auto* handler = rig->showing->sceneObject()->AddComponent<PanelCommandHandlerState>();
    handler->SetCommands(signals.open, signals.openImmediate, signals.close, signals.closeImmediate);
    // In the parallel slot the handler listens in whichever appearance state the actor is, hidden
    // included. Otherwise it could not receive the command that opens a hidden panel.
    rig->actor->parallelAlwaysState().SetMonoState(handler);
    rig->immediateShowing->finishOnEnter = true;
    rig->Settle();
    // The key was never set on the handler: it comes from the panel actor that the state was
    // entered with.
    EXPECT_EQ(handler->PanelKey(), key);

    PanelCommandArg other;
    other.PanelKey = test_support::MakeKey("Other");
    signals.open->Raise(other);
    EXPECT_TRUE(At(rig->hidden));
    PanelCommandArg own;
    own.PanelKey = key;
    signals.openImmediate->Raise(own);
    EXPECT_TRUE(At(rig->visible));
    signals.close->Raise(own);
    EXPECT_TRUE(At(rig->hiding));

    // Ends the handler's subscriptions by a direct call, while the actor stays in hiding. An open
    // command that still got through would switch it to showing.
    handler->CheckoutExit();
    signals.open->Raise(own);
    EXPECT_TRUE(At(rig->hiding)) << "unsubscribed on exit";

    // Entered without an actor, so its key is null. The default command raised below names no
    // panel either, so a bare comparison of the two keys would count as a match.
    auto* stray = engine::SceneObject::Create("Stray")->AddComponent<PanelCommandHandlerState>();
    stray->SetCommands(signals.open, nullptr, nullptr, nullptr);
    stray->CheckoutEnter(nullptr);
    EXPECT_EQ(stray->PanelKey(), nullptr);
    signals.open->Raise(PanelCommandArg{});
    EXPECT_TRUE(At(rig->hiding)) << "without a panel actor every command is ignored";
}

TEST_F(InnerStateFixture, EventSendersRaiseWithTheActorAndItsKey) {
    Calls heard;
    // Each listener keeps its own kind but shares the heard list by reference, so entries from
    // different signals stay in the order in which they were raised.
    auto listen = [&heard](const char* kind) {
        return Action<PanelEventArg>([&heard, kind](const PanelEventArg& arg) {
            heard.push_back(std::string(kind) + " " + test_support::NameOf(arg.PanelKey.get()) + " " +
                            (arg.Actor == nullptr ? "none" : MainComponent(arg.Actor)->name()));
        });
    };
    signals.appearing->Register(listen("appearing"));
    signals.visible->Register(listen("visible"));
    auto* sender = rig->showing->sceneObject()->AddComponent<PanelEventSenderState>();
    // The first event is raised on enter and the second on exit, so one sender can frame a whole
    // phase.
    sender->SetEvents(signals.appearing, signals.visible);
    sender->CheckoutEnter(rig->actor);
    sender->CheckoutExit();
    auto* plain = engine::SceneObject::Create("Plain")->AddComponent<PanelEventSenderState>();
    plain->SetEvents(signals.appearing, nullptr);
    // Without an actor the event is still raised, with neither key nor actor, which the list shows
    // as "none none". Only the enter is called, so the null exit event plays no part.
    plain->CheckoutEnter(nullptr);
    EXPECT_EQ(heard, (Calls{"appearing Shop ShopPanel", "visible Shop ShopPanel", "appearing none none"}));
}

TEST_F(InnerStateFixture, RequestSenderRaisesItsArgAndFinishes) {
    Calls heard;
    signals.openRequest->Register(Action<PanelRequestArg>([&heard](const PanelRequestArg& arg) {
        heard.push_back(test_support::NameOf(arg.PanelKey.get()) + (arg.WaitForOtherPanelDisappear ? " wait" : "") +
                        (arg.OtherClosesImmediately ? " now" : ""));
    }));
    auto* sender = engine::SceneObject::Create("Sender")->AddComponent<OnEnterSendPanelRequestState>();
    PanelRequestArg arg;
    arg.PanelKey = key;
    // Only this flag is set, so the expected entry is "Shop wait" without " now". That shows the
    // two flags are passed on separately.
    arg.WaitForOtherPanelDisappear = true;
    sender->SetRequest(signals.openRequest, arg);
    // No actor is needed because the key travels in the argument. The state finishes within its
    // enter, so a machine can move on without waiting for it.
    sender->CheckoutEnter(nullptr);
    EXPECT_EQ(heard, (Calls{"Shop wait"}));
    EXPECT_TRUE(sender->IsFinished());
}

TEST_F(InnerStateFixture, CanvasToggleSwitchesCanvasAndRaycasterOfTheMovementTransform) {
    engine::SceneObject* canvasObject = engine::SceneObject::Create("Canvas");
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    auto* raycaster = canvasObject->AddComponent<engine::GraphicRaycaster>();
    // The toggle sits on a different object and finds the canvas only through the actor's movement
    // transform.
    rig->actor->SetMovementTransform(canvasObject->transform());
    auto* toggle = engine::SceneObject::Create("Toggle")->AddComponent<OnEnterPanelCanvasToggleState>();
    // Runs with the default setting, which switches both components off. SetIsEnabled takes effect
    // at the next enter, so the state is entered again below.
    toggle->CheckoutEnter(rig->actor);
    EXPECT_FALSE(canvas->enabled());
    EXPECT_FALSE(raycaster->enabled());
    toggle->CheckoutExit();
    EXPECT_FALSE(canvas->enabled()) << "exit changes nothing";
    toggle->SetIsEnabled(true);
    toggle->CheckoutEnter(rig->actor);
    EXPECT_TRUE(canvas->enabled());
    EXPECT_TRUE(raycaster->enabled());
}

} // namespace
} // namespace kestrun
