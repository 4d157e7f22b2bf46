/*
 * Checks how a raised event reaches its two kinds of listener, listener components and instant
 * listeners, and how a manager and a monitor look at events. Recorder methods append a tagged line
 * to the shared calls vector, so comparing that vector checks both who ran and in what order. The
 * fixture clears it and creates a new event before each of its tests. Listener components join an
 * event when they become enabled on an active object, which is why the helpers fill in their data
 * first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/diagnostics/errors.h"
#include "engine/core/types/invokable.h"
#include "engine/core/scene/scene_object.h"
#include "studio/events/game_event.h"
#include "studio/events/game_event_listener.h"
#include "studio/events/game_events_manager.h"

namespace {

using engine::Boxed;
using engine::SceneObject;
using velmor::GameEvent;
using velmor::GameEventListener;
using velmor::GameEventSt;

// Shared by all recorders in call order. The fixture's SetUp empties it, and tests that raise in
// several rounds clear it in between.
std::vector<std::string> calls;

// A listener's authored response target and a run-time listener in one.
class Recorder : public engine::Component {
public:
    std::string tag;
    void Respond() { calls.push_back(tag + ".response"); }
    // The payload shows in the entry: tag "a" with 7 gives "a.instant:7", and with a null payload
    // just "a.instant".
    void OnEvent(Boxed payload) { calls.push_back(tag + ".instant" + (payload.IsNull() ? "" : ":" + payload.ToString())); }
    void OnceThenLeave(Boxed) {
        calls.push_back(tag + ".once");
        // Removes itself while the raise that called it is still running. The object and method
        // must be the same pair that was added, and event must have been set by the test.
        event->RemoveInstantListener(this, &Recorder::OnceThenLeave);
    }
    void DisableOther() {
        calls.push_back(tag + ".disables");
        other->SetEnabled(false);
    }
    GameEvent* event = nullptr;
    // Used by DisableOther without a check, so a test naming that method must set it before
    // raising.
    GameEventListener* other = nullptr;
};

class GameEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        // Responses name their method by string, so both names are registered before MakeListener
        // builds a call from them.
        engine::RegisterInvokable<Recorder>("Respond", &Recorder::Respond);
        engine::RegisterInvokable<Recorder>("DisableOther", &Recorder::DisableOther);
        event = engine::DataAsset::Create<GameEvent>();
        event->SetName("RopeConnected");
    }

    // A listener component whose pairs answer `event` with `method` on a recorder.
    GameEventListener* MakeListener(const std::string& tag, std::vector<GameEvent*> events,
                                    const std::string& method = "Respond", bool active = true) {
        SceneObject* object = SceneObject::Create(tag);
        // Set before the components are added, so that with active false the listener does not
        // register until the object is activated.
        object->SetActive(active);
        auto* recorder = object->AddComponent<Recorder>();
        recorder->tag = tag;
        recorder->event = event;
        // Kept in creation order: recorders[0] belongs to the first MakeListener call and back()
        // to the latest.
        recorders.push_back(recorder);
        auto* listener = object->AddComponent<GameEventListener>();
        // Registration happens on enabling, so the listener stays off until its pairs are
        // complete. Enabled with an empty list, it would have no event to join.
        listener->SetEnabled(false);
        for (GameEvent* e : events) {
            GameEventSt pair;
            pair.Event = e;
            pair.Response.AddPersistentCall({recorder, method, {}});
            listener->gameEvents.push_back(pair);
        }
        listener->SetEnabled(true);
        return listener;
    }

    GameEvent* event = nullptr;
    std::vector<Recorder*> recorders;
};

TEST_F(GameEventTest, ComponentsRespondBeforeInstantListenersWhateverTheOrder) {
    auto* early = SceneObject::Create("early")->AddComponent<Recorder>();
    early->tag = "early";
    // Added before either component exists, yet expected last: components are served first, and
    // order of joining counts just within a kind.
    event->AddInstantListener(early, &Recorder::OnEvent);
    MakeListener("a", {event});
    MakeListener("b", {event});

    event->Raise(Boxed::Of(7));

    EXPECT_EQ(calls, (std::vector<std::string>{"a.response", "b.response", "early.instant:7"}));
}

TEST_F(GameEventTest, NoListenerOnlyWritesTheDebugLine) {
    engine::LogCapture log;
    event->Raise();
    // With DebugLog off, a raise that nobody hears leaves no trace.
    EXPECT_TRUE(log.Lines().empty());
    event->DebugLog = true;
    event->Raise();
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Event fired : RopeConnected"}));
    EXPECT_TRUE(calls.empty());
}

TEST_F(GameEventTest, AnEventTwiceInOneListenerRegistersOnceAndRunsBothResponses) {
    GameEventListener* listener = MakeListener("twice", {event, event});
    // One registration for two pairs. The raise calls the listener once, and it runs both matching
    // pairs, giving two responses; registering twice would give four.
    EXPECT_EQ(event->GetListeners().size(), 1u);
    event->Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"twice.response", "twice.response"}));

    listener->SetEnabled(false);
    // A single disable must leave nothing behind, although two pairs name the event.
    EXPECT_TRUE(event->GetListeners().empty());
}

TEST_F(GameEventTest, ARunTimeListenerOnAPairsResponseHearsTheRaise) {
    GameEventListener* listener = MakeListener("pair", {event});
    // The pair's authored call ignores the payload, while a listener added at run time receives
    // it, here the 3, and runs after the authored one.
    listener->gameEvents[0].Response.AddListener(recorders.back(), &Recorder::OnEvent);
    event->Raise(Boxed::Of(3));
    EXPECT_EQ(calls, (std::vector<std::string>{"pair.response", "pair.instant:3"}));
}

TEST_F(GameEventTest, InstantListenerAddedTwiceRunsTwiceAndOneRemovalRemovesBoth) {
    auto* recorder = SceneObject::Create("r")->AddComponent<Recorder>();
    recorder->tag = "r";
    event->AddInstantListener(recorder, &Recorder::OnEvent);
    event->AddInstantListener(recorder, &Recorder::OnEvent);
    event->Raise();
    EXPECT_EQ(calls.size(), 2u);

    calls.clear();
    // Removal drops all entries for this object and method, not just one, so the following raise
    // records nothing.
    event->RemoveInstantListener(recorder, &Recorder::OnEvent);
    event->Raise();
    EXPECT_TRUE(calls.empty());
    event->RemoveInstantListener(recorder, &Recorder::OnEvent); // never added now: nothing
}

TEST_F(GameEventTest, InstantListenerRemovingItselfRunsOnceAndNotAgain) {
    auto* first = SceneObject::Create("first")->AddComponent<Recorder>();
    first->tag = "first";
    first->event = event;
    auto* second = SceneObject::Create("second")->AddComponent<Recorder>();
    second->tag = "second";
    event->AddInstantListener(first, &Recorder::OnceThenLeave);
    event->AddInstantListener(second, &Recorder::OnEvent);

    event->Raise();
    event->Raise();

    // Removing the first entry mid-raise must not make the raise skip the second. Stepping by
    // index through the live list would do so, as "second" would slide into slot 0 while the index
    // moved on to 1.
    EXPECT_EQ(calls, (std::vector<std::string>{"first.once", "second.instant", "second.instant"}));
}

TEST_F(GameEventTest, DisabledObjectHearsNothingAndEnablingJoinsAtTheEnd) {
    GameEventListener* late = MakeListener("late", {event}, "Respond", false);
    MakeListener("on", {event});
    event->Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"on.response"}));

    calls.clear();
    // Activation registers the listener at this moment, so it lands behind "on" even though it was
    // created earlier.
    late->sceneObject()->SetActive(true);
    event->Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"on.response", "late.response"}));
}

// A response that disables a later listener of the same event: the raise
// walks the list as it stood, so nothing is skipped or visited twice.
TEST_F(GameEventTest, ResponseDisablingAnotherListenerDoesNotDisturbTheRaise) {
    GameEventListener* first = MakeListener("first", {event}, "DisableOther");
    GameEventListener* second = MakeListener("second", {event});
    GameEventListener* third = MakeListener("third", {event});
    // recorders[0] is the one made for "first", whose response will switch off "second".
    recorders[0]->other = second;
    (void)first;
    (void)third;

    event->Raise();
    // "second" still answers because it was in the list when the raise began. Its removal shows
    // from the next raise on.
    EXPECT_EQ(calls, (std::vector<std::string>{"first.disables", "second.response", "third.response"}));

    calls.clear();
    event->Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first.disables", "third.response"}));
}

TEST_F(GameEventTest, PairWithoutAnEventIsLoggedAndTheOthersRegister) {
    // Capture has to start before MakeListener, since the message is written when the listener is
    // enabled there.
    engine::LogCapture log;
    MakeListener("gap", {nullptr, event});
    EXPECT_TRUE(log.Contains("GameEventListener: pair 0 has no event"));
    event->Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"gap.response"}));
}

TEST(GameEventsManager, FindsEventsByNameKeepsTheFirstInstanceAndRefusesUnknownNames) {
    auto* win = engine::DataAsset::Create<GameEvent>();
    win->SetName("Win");
    auto* lose = engine::DataAsset::Create<GameEvent>();
    lose->SetName("Lose");
    auto* twin = engine::DataAsset::Create<GameEvent>();
    twin->SetName("Win");

    SceneObject* object = SceneObject::Create("Events");
    // Kept inactive until Events is filled, because the manager takes in its list and reports
    // duplicate names on activation.
    object->SetActive(false);
    auto* manager = object->AddComponent<velmor::GameEventsManager>();
    manager->Events = {win, lose, twin};
    engine::LogCapture log;
    object->SetActive(true);

    EXPECT_EQ(velmor::GameEventsManager::Instance(), manager);
    EXPECT_EQ(manager->GetEvent("Lose"), lose);
    // Both win and twin are called "Win"; the one listed first is kept and the clash is logged.
    EXPECT_EQ(manager->GetEvent("Win"), win);
    EXPECT_TRUE(log.Contains("GameEventsManager: two events are named Win"));
    // An unknown name throws instead of returning null, so callers need no null check but must use
    // a listed name.
    EXPECT_THROW(manager->GetEvent("Draw"), engine::KeyNotFoundError);

    // A second manager does not replace the first and is destroyed. The destruction completes
    // during a step, and the Ref then tests false, where a raw pointer would dangle.
    engine::Ref<velmor::GameEventsManager> second =
        SceneObject::Create("More")->AddComponent<velmor::GameEventsManager>();
    EXPECT_EQ(velmor::GameEventsManager::Instance(), manager);
    engine::Application::Step(0.02f);
    EXPECT_FALSE(second);
}

} // namespace

namespace {

TEST(GameEventsMonitor, MirrorsTheEventsOwnListenerLists) {
    auto* watched = engine::DataAsset::Create<GameEvent>();
    SceneObject* object = SceneObject::Create("Monitor");
    object->SetActive(false);
    auto* monitor = object->AddComponent<velmor::GameEventsMonitor>();
    monitor->GameEventsToMonitor = {watched, nullptr};
    object->SetActive(true);
    // The mirror is brought up to date while the application steps, so a step is needed before
    // reading it.
    engine::Application::Step(0.02f);

    ASSERT_EQ(monitor->eventsAndListeners().size(), 2u);
    // Addresses are compared, not contents: the monitor points at the event's own list. A null
    // event keeps its slot, with a null list.
    EXPECT_EQ(monitor->eventsAndListeners()[0].Listeners, &watched->GetListeners());
    EXPECT_EQ(monitor->eventsAndListeners()[1].Listeners, nullptr);

    monitor->GameEventsToMonitor.pop_back(); // shrinking is tolerated
    engine::Application::Step(0.02f);
    EXPECT_EQ(monitor->eventsAndListeners().size(), 1u);
}

} // namespace
