// The panel group control: its slots through requests and panel events,
// with the two waiting slots, the previous panel and the log lines; the
// key group, the control actor, its blackboard and the linking state.

#include <gtest/gtest.h>

#include "engine/core/diagnostics/debug.h"
#include "framework/actors/core/groups/actor_group.h"
#include "framework/actors/core/lookups/actor_keys.h"
#include "framework/foundation/services/tag_container.h"
#include "framework/ui_panels/panels/panel_actor_states.h"
#include "framework/ui_panels/groups/panel_group_companions.h"
#include "framework/ui_panels/groups/panel_group_control_actor.h"
#include "framework/ui_panels/groups/panel_group_control_state.h"
#include "framework/ui_panels/groups/panel_key_group.h"
#include "framework/ui_panels/panels/zidaziz_ui_panel.h"
#include "ui_panels_test_support.h"

namespace kestrun {
namespace {

using test_support::Calls;
using test_support::PanelSignals;
using Slot = PanelGroupControlState::Slot;

// Each test gets a new copy of this set-up, wired but not yet initialised or entered. The panels
// receive a key and none of the signals, so nothing here answers a command: the test plays the
// panel's part, raising the event that a real panel would send, and then reads the slots and the
// journal.
struct GroupFixture : ::testing::Test {
    PanelSignals s;
    // The keys stand before the panels because members are initialised in declaration order and
    // each Panel call below takes one of them.
    UIPanelKey* A = test_support::MakeKey("A");
    UIPanelKey* B = test_support::MakeKey("B");
    UIPanelKey* C = test_support::MakeKey("C");
    ZidazizUIPanel* panelA = Panel("PanelA", A);
    ZidazizUIPanel* panelB = Panel("PanelB", B);
    ZidazizUIPanel* panelC = Panel("PanelC", C);
    MainBehaviourGroup* group = engine::SceneObject::Create("Group")->AddComponent<MainBehaviourGroup>();
    PanelGroupControlActor* actor = nullptr;
    UIPanelGroupControlBlackboard* board = nullptr;
    PanelGroupControlState* state = nullptr;
    UIPanelKeyCVK* previousKey = test_support::Key<UIPanelKeyCVK>("previous");
    MainBehaviourGroupCVK* groupKey = test_support::Key<MainBehaviourGroupCVK>("group");
    // The index is the numeric value of Slot, as the cast in the constructor's last loop relies on
    // it: 0 is waiting-immediate, 2 is visible, 5 is initial.
    UIPanelKeyCVK* slotKeys[6] = {};

    // Wires everything but starts nothing. Tests that change the group, the initial panel or the
    // key group do so before Enter, while the blackboard and the panel set are not yet built.
    GroupFixture() {
        test_support::RegisterPanelTestTypes();
        // Only A and B are members. C has a panel too but stays foreign until a test adds it,
        // which is how the membership checks are exercised.
        group->actorList().push_back(panelA);
        group->actorList().push_back(panelB);
        engine::SceneObject* object = engine::SceneObject::Create("Control");
        actor = object->AddComponent<PanelGroupControlActor>();
        board = object->AddComponent<UIPanelGroupControlBlackboard>();
        actor->SetBlackboard(board);
        // This order has to match both the six board assignments below and the values of Slot. A
        // name moved here alone would leave the tests running, with the key names no longer
        // telling which slot they belong to.
        const char* names[] = {"waitingImmediate", "waitingNormal", "visible", "appearing", "hiding", "initial"};
        for (int i = 0; i < 6; ++i) slotKeys[i] = test_support::Key<UIPanelKeyCVK>(names[i]);
        board->WaitingImmediateOpenPanelCVK = slotKeys[0];
        board->WaitingNormalOpenPanelCVK = slotKeys[1];
        board->VisiblePanelCVK = slotKeys[2];
        board->AppearingPanelCVK = slotKeys[3];
        board->HidingPanelCVK = slotKeys[4];
        board->InitialPanelCVK = slotKeys[5];
        // The board and the state are given the same key assets, here and for the group and the
        // slots. The key is what joins them: the state finds its entry on the board through it.
        board->previousPanel_.Key = previousKey;
        board->panelGroup_.Key = groupKey;
        board->panelGroup_.InitialValue = group;
        engine::SceneObject* stateObject = engine::SceneObject::Create("GroupState");
        stateObject->transform()->SetParent(object->transform(), false);
        state = stateObject->AddComponent<PanelGroupControlState>();
        // Requests come in, commands go out and events come back. Within each of the three calls
        // the arguments share one type, so a swapped pair would still compile and show up only as
        // wrong journal lines or slots.
        state->SetRequests(s.openRequest, s.openImmediateRequest, s.closeRequest, s.closeImmediateRequest);
        state->SetCommands(s.open, s.openImmediate, s.close, s.closeImmediate);
        state->SetEvents(s.visible, s.hidden, s.hiding, s.appearing);
        // Casting the loop index to Slot ties this loop to the enum's order; a value inserted into
        // the enum would shift the keys after it.
        for (int i = 0; i < 6; ++i) state->SetSlotKey(static_cast<Slot>(i), slotKeys[i]);
        state->SetGroupKey(groupKey);
        state->SetPreviousPanelKey(previousKey);
        // The state runs as the actor's active state, so Begin on the actor enters it and Stop
        // exits it.
        actor->activeState().SetMonoState(state);
    }
    static ZidazizUIPanel* Panel(const char* name, UIPanelKey* key) {
        auto* panel = engine::SceneObject::Create(name)->AddComponent<ZidazizUIPanel>();
        panel->SetPanelKey(key);
        return panel;
    }
    // Initialising comes first, then Begin enters the state. A test that needs a second run calls
    // Stop and Begin on the actor itself, without initialising again.
    void Enter() {
        actor->InitializeIfNot();
        actor->Begin();
    }
    std::string SlotText(Slot slot) const { return test_support::NameOf(state->SlotKey(slot)); }
    // Previous is not one of the six slots, so it is read from the blackboard through its own key
    // rather than from the state.
    std::string Previous() { return test_support::NameOf(previousKey->Get(board)->Value().get()); }
    // visible, appearing, hiding, waiting-normal, waiting-immediate, previous
    std::string Slots() {
        // Six words in a fixed order, with "none" for an empty place. "A none none B none none"
        // thus means that A is visible and B waits in the normal slot.
        return SlotText(Slot::Visible) + " " + SlotText(Slot::Appearing) + " " + SlotText(Slot::Hiding) + " " +
               SlotText(Slot::WaitingNormal) + " " + SlotText(Slot::WaitingImmediate) + " " + Previous();
    }
    // Whatever is neither A nor B yields panelC, a null key included.
    ZidazizUIPanel* PanelOf(UIPanelKey* key) { return key == A ? panelA : key == B ? panelB : panelC; }
    // The four event helpers send the panel together with its own key, so actor and key agree.
    // Tests that need another pairing, such as a null actor, call PanelSignals::Event directly.
    void Appearing(UIPanelKey* key) { PanelSignals::Event(s.appearing, PanelOf(key), key); }
    void Visible(UIPanelKey* key) { PanelSignals::Event(s.visible, PanelOf(key), key); }
    void Hiding(UIPanelKey* key) { PanelSignals::Event(s.hiding, PanelOf(key), key); }
    void Hidden(UIPanelKey* key) { PanelSignals::Event(s.hidden, PanelOf(key), key); }
    // The flag wait holds the new panel back until the visible one has hidden. The flag now speaks
    // of the other panel: it turns the close command for that one into close-immediately and
    // leaves the way the requested panel opens unchanged.
    void Open(UIPanelKey* key, bool wait = false, bool now = false) {
        PanelSignals::Request(s.openRequest, key, wait, now);
    }
    void OpenImmediately(UIPanelKey* key, bool wait = false, bool now = false) {
        PanelSignals::Request(s.openImmediateRequest, key, wait, now);
    }
    void Close(UIPanelKey* key) { PanelSignals::Request(s.closeRequest, key); }
    // A visible, by its own events.
    void ShowA() {
        // Takes A through the regular cycle instead of writing the slot, so the state is left as
        // real events leave it. The journal is then cleared, and the expectations that follow list
        // only later commands.
        Open(A);
        Appearing(A);
        Visible(A);
        s.commands.clear();
    }
};

// Follows the slots step by step. They are compared after each event, since it is the event from
// the panel, not the command sent to it, that moves a key from slot to slot.
TEST_F(GroupFixture, OnePanelGoesRoundTheSlotCycle) {
    Enter();
    // A and B from the group; entering has already built the set.
    EXPECT_EQ(state->panelSet().size(), 2u);
    Open(A);
    EXPECT_EQ(s.commands, (Calls{"open A"}));
    Appearing(A);
    EXPECT_EQ(Slots(), "none A none none none none");
    Visible(A);
    EXPECT_EQ(Slots(), "A none none none none none");
    Close(A);
    // The journal accumulates within a test, so the earlier open is listed again.
    EXPECT_EQ(s.commands, (Calls{"open A", "close A"}));
    Hiding(A);
    // While hiding, A sits in two slots at once: it joins hiding but keeps visible until the
    // hidden event. Later checks for a visible panel depend on this overlap.
    EXPECT_EQ(Slots(), "A none A none none none");
    Hidden(A);
    // The hidden event empties both places that A held and records it as previous.
    EXPECT_EQ(Slots(), "none none none none none A");
}

TEST_F(GroupFixture, OpeningWithTheWaitFlagWaitsForTheVisiblePanelToHide) {
    Enter();
    ShowA();
    Open(B, true);
    // Only the close goes out now. B is parked, and its open command is held back until A reports
    // hidden.
    EXPECT_EQ(s.commands, (Calls{"close A"}));
    EXPECT_EQ(Slots(), "A none none B none none");
    Hiding(A);
    Hidden(A);
    EXPECT_EQ(s.commands, (Calls{"close A", "open B"}));
    // B has left the waiting slot but is not in appearing yet, because no appearing event was
    // raised for it. The release only sends the command.
    EXPECT_EQ(Slots(), "none none none none none A");
}

TEST_F(GroupFixture, OpeningWithoutWaitingOverlapsAndTheHiddenPanelBecomesPrevious) {
    Enter();
    ShowA();
    // With wait false and now true, B opens at once in the ordinary way while A is told to close
    // immediately.
    Open(B, false, true);
    EXPECT_EQ(s.commands, (Calls{"open B", "close-immediately A"})) << "the open comes before the close";
    Appearing(B);
    Hiding(A);
    // B becomes visible while A is still hiding and takes over the visible slot. When A's hidden
    // event arrives, it must therefore leave the visible slot alone, as that no longer holds A.
    Visible(B);
    EXPECT_EQ(SlotText(Slot::Visible), "B");
    Hidden(A);
    // Mended: previous is the panel that hid, and hiding is emptied.
    EXPECT_EQ(Slots(), "B none none none none A");
}

// Nothing here switches debugging on, so the same kinds of clash that write lines in the next test
// must leave the Info log empty.
TEST_F(GroupFixture, ClashLinesFollowTheMainsDebugFlag) {
    Enter();
    engine::LogCapture log;
    Open(A);
    Appearing(A);
    // Asked for again while appearing, and below once more while visible: two separate clash
    // cases.
    Open(A);
    Visible(A);
    Open(A);
    Visible(B); // contradicts the slots
    EXPECT_TRUE(log.Texts(engine::LogLevel::Info).empty());
}

TEST_F(GroupFixture, OpenRequestsThatClashWithTheSlotsAreLoggedOrDropped) {
    // Switched on before entering; without it the expected lines below would not be written.
    actor->SetCanDebug(true);
    Enter();
    engine::LogCapture log;
    Open(A);
    Appearing(A);
    Open(A);
    EXPECT_TRUE(log.Contains("Already opening A (UIPanelKey)"));
    Visible(A);
    Open(A);
    EXPECT_TRUE(log.Contains("Already opened A (UIPanelKey)"));
    Close(A);
    Hiding(A);
    // The same text was logged a few lines above, so the log is emptied to make sure that the next
    // match comes from the request made during hiding.
    log.Clear();
    Open(A);
    EXPECT_TRUE(log.Contains("Already opened A (UIPanelKey)")) << "hiding and still the visible panel";
    log.Clear();
    s.commands.clear();
    // Two passes, so that a request dropped in the first must not change how the second is
    // treated.
    for (int i = 0; i < 2; ++i) {
        OpenImmediately(A);
        Close(A);
    }
    // B belongs to the group but is not visible, so there is nothing to close. C fails the
    // membership check before any slot is looked at.
    Close(B);
    Open(C);
    OpenImmediately(C);
    EXPECT_TRUE(s.commands.empty()) << "hiding A takes no request; B is not visible; C is foreign";
    // Debugging is on, yet these requests leave no line at any level, unlike an ordinary Open of A
    // in the same situation.
    EXPECT_TRUE(log.Texts().empty());
}

TEST_F(GroupFixture, OpenImmediatelyIsIgnoredSilentlyWhileThePanelAppearsOrShows) {
    Enter();
    engine::LogCapture log;
    Open(A);
    Appearing(A);
    OpenImmediately(A);
    Visible(A);
    OpenImmediately(A);
    // The one command comes from the first Open; neither immediate request added another.
    EXPECT_EQ(s.commands, (Calls{"open A"}));
    EXPECT_TRUE(log.Texts().empty());
}

TEST_F(GroupFixture, OpenImmediatelyOverAVisiblePanelClosesItAndOpensTheRequestedOne) {
    Enter();
    ShowA();
    // The close of A comes before the open of B here. An ordinary open without waiting sends them
    // the other way round, so the two paths must not be merged without keeping each order.
    OpenImmediately(B, false, false);
    // Mended: the requested panel is no longer dropped.
    EXPECT_EQ(s.commands, (Calls{"close A", "open-immediately B"}));
    // B completes its appearance before A has even begun to hide. The slots must come out the same
    // as when the two overlap in the usual order.
    Appearing(B);
    Visible(B);
    Hiding(A);
    Hidden(A);
    EXPECT_EQ(Slots(), "B none none none none A");
}

TEST_F(GroupFixture, OpenImmediatelyWithTheWaitFlagUsesItsOwnSlot) {
    Enter();
    ShowA();
    // Both flags are set: wait parks B, and now makes the close of A an immediate one.
    OpenImmediately(B, true, true);
    EXPECT_EQ(s.commands, (Calls{"close-immediately A"}));
    // The separate slot remembers how B was asked for. On release it is opened immediately,
    // whereas a key from the normal slot gets the plain open.
    EXPECT_EQ(SlotText(Slot::WaitingImmediate), "B");
    Hiding(A);
    Hidden(A);
    EXPECT_EQ(s.commands, (Calls{"close-immediately A", "open-immediately B"}));
}

TEST_F(GroupFixture, BothWaitingSlotsAreServedByOneHiddenEventNormalFirst) {
    // C joins before Enter so that it is a member when its request arrives.
    group->AddMain(panelC);
    Enter();
    ShowA();
    Open(B, true);
    // A has been told to close but has not reported hiding, so it still counts as visible and this
    // request sends a second close. The journal therefore holds "close A" twice.
    OpenImmediately(C, true);
    EXPECT_EQ(Slots(), "A none none B C none");
    Hiding(A);
    Hidden(A);
    // One hidden event releases both slots, so two panels are opened. Neither waiting request
    // replaces the other.
    EXPECT_EQ(s.commands, (Calls{"close A", "close A", "open B", "open-immediately C"}));
    EXPECT_EQ(Slots(), "none none none none none A");
}

TEST_F(GroupFixture, EventsThatContradictTheSlotsAreLoggedAndChangeNothing) {
    actor->SetCanDebug(true);
    Enter();
    engine::LogCapture log;
    // A panel may become visible only if its key is in appearing. That slot is empty here, so the
    // event is refused even though A is a member.
    Visible(A);
    EXPECT_TRUE(log.ContainsSubstring("become VISIBLE by this , GroupState (PanelGroupControlState) key = A"))
        << "appearing holds no key";
    EXPECT_EQ(SlotText(Slot::Visible), "none");
    Open(A);
    Appearing(A);
    // Now appearing does hold a key, but A's and not B's. The slot has to match the event's key,
    // not merely be filled.
    Visible(B);
    EXPECT_TRUE(log.Contains("This panel wasn't expected to become VISIBLE by this , GroupState "
                             "(PanelGroupControlState) key = B (UIPanelKey) WTF???"));
    // The matching rule for the other end: hiding is empty, so B cannot have finished hiding.
    Hidden(B);
    EXPECT_TRUE(log.Contains("This panel wasn't expected to become HIDDEN by this , GroupState "
                             "(PanelGroupControlState) key = B (UIPanelKey) WTF???"));
    // Both refused events left A where its own appearing event had put it.
    EXPECT_EQ(Slots(), "none A none none none none");
    log.Clear();
    // Membership is tested before the slots. An event from a foreign panel thus never counts as a
    // contradiction, and nothing is logged for it even with debugging on.
    PanelSignals::Event(s.visible, panelC, C);
    PanelSignals::Event(s.appearing, panelC, C);
    EXPECT_TRUE(log.Texts().empty()) << "foreign panels are ignored without a trace";
    EXPECT_EQ(SlotText(Slot::Appearing), "A");
}

// Opening the previous panel goes through the state's own open request, so it meets the same
// checks and waiting rules as a request from elsewhere.
TEST_F(GroupFixture, OpenPreviousRaisesTheOwnOpenRequestWithTheWaitFlag) {
    auto* reopen = test_support::Asset<EventSignalContainer<>>("Reopen");
    state->SetOpenPreviousEvent(reopen);
    Enter();
    reopen->Raise();
    EXPECT_TRUE(s.commands.empty()) << "an empty previous does nothing";
    ShowA();
    Close(A);
    Hiding(A);
    Hidden(A);
    // From here A is previous and B becomes the visible panel, the situation in which reopening
    // has something to wait for.
    Open(B);
    Appearing(B);
    Visible(B);
    s.commands.clear();
    reopen->Raise();
    // Had the request gone out without the wait flag, "open A" would be in the journal at this
    // point. Instead B is asked to close and A is parked.
    EXPECT_EQ(s.commands, (Calls{"close B"}));
    EXPECT_EQ(SlotText(Slot::WaitingNormal), "A");
}

TEST_F(GroupFixture, ReenteringClosesLeftOversImmediatelyBeforeOpeningTheInitialPanel) {
    // Set before Enter, because initialising the board copies this value into the entry that the
    // state reads.
    board->InitialPanel = B;
    Enter();
    EXPECT_EQ(s.commands, (Calls{"open-immediately B"}));
    // No event was raised for B. Entering fills the visible slot itself and does not pass through
    // appearing.
    EXPECT_EQ(SlotText(Slot::Visible), "B") << "treated as visible at once";
    // Stopping does not clear the slots, so B is still recorded as visible when the state is
    // entered again.
    actor->Stop();
    s.commands.clear();
    actor->Begin();
    // The leftover is closed first and the initial panel opened after it. Here both are B, and in
    // the reverse order the panel would be told to open and then to close.
    EXPECT_EQ(s.commands, (Calls{"close-immediately B", "open-immediately B"}));
}

TEST_F(GroupFixture, ThePanelSetFollowsTheGroupBetweenRunsAndIsNeverEmptied) {
    Enter();
    actor->Stop();
    // The state is exited at this point, yet a member added to the group still reaches the set.
    group->AddMain(panelC);
    EXPECT_TRUE(state->panelSet().Contains(C)) << "the membership subscriptions stay across exit";
    group->RemoveMain(panelA);
    EXPECT_FALSE(state->panelSet().Contains(A));
    actor->Begin();
    EXPECT_TRUE(state->panelSet().Contains(B));
    // C passes the membership check thanks to the addition made while the state was not running.
    Open(C);
    EXPECT_EQ(s.commands, (Calls{"open C"}));
    actor->Stop();
    // The two kinds of subscription live differently: the request handlers go on exit, while those
    // on the group stay.
    Open(B);
    EXPECT_EQ(s.commands, (Calls{"open C"})) << "no request is heard while exited";
}

TEST_F(GroupFixture, AKeyGroupDecidesMembershipOfEventsByKey) {
    auto* keys = engine::SceneObject::Create("Keys")->AddComponent<PanelKeyGroup>();
    // The key group holds A and C, the actor group A and B. With both present the key group
    // decides, so C is in and B is out.
    keys->panelKeys().push_back(A);
    keys->panelKeys().push_back(C);
    state->SetPanelKeyGroup(keys);
    Enter();
    EXPECT_TRUE(state->UsePanelKeyGroup());
    EXPECT_TRUE(state->panelSet().Contains(C));
    EXPECT_FALSE(state->panelSet().Contains(B));
    Open(C);
    // The actor is null on purpose: with a key group the event is accepted on its key alone.
    PanelSignals::Event(s.appearing, nullptr, C);
    EXPECT_EQ(SlotText(Slot::Appearing), "C") << "no actor needed";
    // ContainsKey answers from a set made earlier from the list, so a key pushed into the list
    // after that is not seen.
    keys->panelKeys().push_back(B);
    EXPECT_FALSE(keys->ContainsKey(B)) << "the set is built once";
}

TEST_F(GroupFixture, RaisingCommandsDirectlySkipsEveryCheck) {
    // Enter is never called. These methods only raise the signal, so a foreign key and even a null
    // one go through; the membership and slot rules belong to the request handlers alone.
    state->OpenPanel(C);
    state->ClosePanelImmediate(nullptr);
    EXPECT_EQ(s.commands, (Calls{"open C", "close-immediately none"}));
}

TEST_F(GroupFixture, ADestroyedStateLeavesNothingOnTheSignalsOrTheGroup) {
    Enter();
    // Leaving and entering once more before the destruction means that a subscription made twice
    // would be caught as well.
    actor->Stop();
    actor->Begin();
    // The state is destroyed while entered. The three calls below touch the group, a request and
    // an event in turn; a handler left behind on one of them would run on a destroyed object.
    engine::Object::DestroyImmediate(state->sceneObject());
    group->AddMain(panelC);
    Open(A);
    PanelSignals::Event(s.appearing, panelA, A);
    EXPECT_TRUE(s.commands.empty());
}

// --- the companions

TEST(PanelGroupCompanions, KeyGroupFillsFromTaggedPanelActorsInactiveOnesIncluded) {
    test_support::RegisterPanelTestTypes();
    engine::SceneObject* root = engine::SceneObject::Create("Root");
    UIPanelKey* keys[3] = {test_support::MakeKey("One"), test_support::MakeKey("Two"), test_support::MakeKey("Three")};
    for (int i = 0; i < 3; ++i) {
        engine::SceneObject* child = engine::SceneObject::Create("Panel" + std::to_string(i));
        child->transform()->SetParent(root->transform(), false);
        child->AddComponent<PanelActor>()->SetPanelKey(keys[i]);
        // Child 1 gets no tag and must be skipped, although its panel actor is complete.
        if (i != 1) child->AddComponent<TagContainer>()->tagList().push_back("Menu");
        if (i == 2) child->SetActive(false);
    }
    auto* group = engine::SceneObject::Create("Keys")->AddComponent<PanelKeyGroup>();
    // The last argument says whether the list is emptied before a fill. With false each fill
    // appends.
    group->SetGroupFill(root->transform(), "Menu", false);
    group->FillGroup();
    group->FillGroup();
    // Two children match and the fill runs twice, giving One, Three, One, Three.
    ASSERT_EQ(group->panelKeys().size(), 4u) << "appended twice without clearing";
    EXPECT_EQ(group->panelKeys()[0].get(), keys[0]);
    EXPECT_EQ(group->panelKeys()[1].get(), keys[2]);
    group->SetGroupFill(root->transform(), "Menu", true);
    group->FillGroup();
    // The four old entries are dropped before the two matches are added.
    EXPECT_EQ(group->panelKeys().size(), 2u);
}

TEST(PanelGroupCompanions, RefresherRefillsGroupsAndKeyGroupsFromTheirChildren) {
    test_support::RegisterPanelTestTypes();
    engine::SceneObject* root = engine::SceneObject::Create("Menus");
    UIPanelKey* key = test_support::MakeKey("Settings");
    engine::SceneObject* child = engine::SceneObject::Create("Settings");
    child->transform()->SetParent(root->transform(), false);
    auto* actor = child->AddComponent<PanelActor>();
    actor->SetPanelKey(key);
    child->AddComponent<TagContainer>()->tagList().push_back("Menu");
    auto* actors = engine::SceneObject::Create("Actors")->AddComponent<PanelActorGroup>();
    actors->SetGroupFill(root->transform(), "Menu", true);
    actors->FillGroup();
    actors->FillGroup();
    // Two fills with clearing switched on still leave a single entry.
    ASSERT_EQ(actors->actorList().size(), 1u) << "cleared first";
    EXPECT_EQ(actors->actorList()[0].get(), actor);
    auto* keys = engine::SceneObject::Create("Keys")->AddComponent<PanelKeyGroup>();
    keys->SetGroupFill(root->transform(), "Menu", true);
    auto* refresher = engine::SceneObject::Create("Refresher")->AddComponent<PanelGroupRefresher>();
    refresher->panelKeyGroups().push_back(keys);
    refresher->Refresh();
    // FillGroup was never called on this group here, so the key can only have come in through the
    // refresher.
    EXPECT_TRUE(keys->ContainsKey(key));
}

TEST(PanelGroupCompanions, LinkingStateInitializesLocalMainsAndAddsThemToTheTarget) {
    test_support::RegisterPanelTestTypes();
    auto* target = engine::SceneObject::Create("Target")->AddComponent<MainBehaviourGroup>();
    auto* local = engine::SceneObject::Create("Local")->AddComponent<MainBehaviourGroup>();
    auto* panel = engine::SceneObject::Create("Panel")->AddComponent<ZidazizUIPanel>();
    // Put straight into the list, the panel is not initialised, which leaves that work to the
    // linking state.
    local->actorList().push_back(panel);
    engine::SceneObject* object = engine::SceneObject::Create("Host");
    auto* host = object->AddComponent<StrippedActor>();
    auto* board = object->AddComponent<UIPanelGroupControlBlackboard>();
    board->panelGroup_.Key = test_support::Key<MainBehaviourGroupCVK>("target");
    board->panelGroup_.InitialValue = target;
    host->SetBlackboard(board);
    auto* linking = engine::SceneObject::Create("Link")->AddComponent<PanelGroupLinkingState>();
    // The two groups are found in different ways: the target through a key on the host's
    // blackboard, the local one as a value held directly in the field.
    linking->targetPanelGroup().Key = board->panelGroup_.Key;
    linking->localPanelGroup().Options = VariableFieldOptions::Direct;
    linking->localPanelGroup().SetDefaultValue(local);
    int added = 0;
    // Subscribed before the state is entered, so that the addition made during the enter is
    // counted.
    target->onMainAdded.Subscribe(Action<IMainBehaviour*>([&added](IMainBehaviour*) { ++added; }));
    // The host comes first, since initialising it fills the blackboard entry from which the state
    // takes the target group.
    host->InitializeIfNot();
    linking->CheckoutEnter(host);
    EXPECT_TRUE(panel->IsInitialized());
    EXPECT_TRUE(target->ContainsMain(panel));
    EXPECT_EQ(added, 1);
    // Linking does not end the state: it stays entered after the panels have been added.
    EXPECT_FALSE(linking->IsFinished());
}

TEST(PanelGroupCompanions, ControlBlackboardMakesTheSlotsInOrderWithTheInitialPanel) {
    test_support::RegisterPanelTestTypes();
    auto* board = engine::SceneObject::Create("Board")->AddComponent<UIPanelGroupControlBlackboard>();
    UIPanelKey* menu = test_support::MakeKey("Menu");
    board->VisiblePanelCVK = test_support::Key<UIPanelKeyCVK>("visible");
    board->InitialPanelCVK = test_support::Key<UIPanelKeyCVK>("initial");
    board->InitialPanel = menu;
    // Called directly, without an actor, so only the board's own work is tested.
    board->InitializeStandard();
    EXPECT_EQ(board->InitialPanelCVK->Get(board)->Value().get(), menu);
    EXPECT_EQ(board->VisiblePanelCVK->Get(board)->Value().get(), nullptr);
    // Two of the board's keys were set, so two entries exist. The others are null and are passed
    // over.
    EXPECT_EQ(board->Variables().size(), 2u) << "keys left empty make no entry";
}

} // namespace
} // namespace kestrun
