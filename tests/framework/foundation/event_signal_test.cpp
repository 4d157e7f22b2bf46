/*
 * Drives event assets through registering, raising and clearing, and checks who ran and in what
 * order by comparing a shared string log. The fixture holds a payload-free asset and a Score
 * asset; actions write to the log through Logs and listener objects through OnInvoked. A raise
 * runs the actions first and the listener objects after them, which explains many of the expected
 * lists. The second group of tests covers the holder object, which subscribes its own callback to
 * an asset and can exist before it has one.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/objects/data_asset.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/diagnostics/errors.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/foundation/events/event_signal_listener.h"

using kestrun::Action;
using kestrun::EventSignal;
using kestrun::EventSignalContainer;
using kestrun::EventSignalListener;
using kestrun::EventSignalRegisterArgs;
using kestrun::IEventSignalListener;

namespace {

struct Score {
    int points = 0;
};
class ScoreSignal : public EventSignal<Score> {};
// The signal type is the last template argument, after the payload types, so SetEventSignal on
// this asset is given a ScoreSignal.
class ScoreEvent : public EventSignalContainer<Score, ScoreSignal> {};
class PairSignal : public EventSignal<int, std::string> {};
class PairEvent : public EventSignalContainer<int, std::string, PairSignal> {};

// Listener objects are registered by address, so one must stay alive for as long as a raise can
// reach it. The log pointer is borrowed from the fixture.
struct NamedListener : IEventSignalListener {
    std::vector<std::string>* log = nullptr;
    std::string name;
    NamedListener(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
    void OnInvoked() override { log->push_back(name); }
};

class EventSignalTest : public testing::Test {
protected:
    // Copies the text into the lambda, so the returned action does not depend on the argument. It
    // also captures the fixture, whose log it appends to when raised.
    Action<> Logs(std::string text) {
        return Action<>([this, text] { log.push_back(text); });
    }
    std::vector<std::string> log;
    // GoogleTest builds a new fixture for each test, so subscribers from one test do not reach the
    // asset of the next.
    EventSignalContainer<>* plain = engine::DataAsset::Create<EventSignalContainer<>>();
    ScoreEvent* score = engine::DataAsset::Create<ScoreEvent>();
};

// Objects and actions are registered alternately, so the expected list can only come from two
// separate groups, each in its own registration order.
TEST_F(EventSignalTest, RaiseCallsActionsInOrderThenListenerObjects) {
    NamedListener first(&log, "object1"), second(&log, "object2");
    plain->Register(&first, {});
    plain->Register(Logs("action1"));
    plain->Register(&second, {true});
    plain->Register(Logs("action2"));
    plain->Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"action1", "action2", "object1", "object2"}));
}

// The capture is opened before the raises, so a warning about missing subscribers would show up in
// it.
TEST_F(EventSignalTest, ARaiseWithNobodyDoesNothing) {
    engine::LogCapture capture;
    plain->Raise();
    score->Raise({3});
    EXPECT_TRUE(capture.Lines().empty());
}

// The flag in braces is DoNotClear. On the payload-free asset this clear drops the unflagged
// object but leaves both the flagged one and the action.
TEST_F(EventSignalTest, ClearAllListenersKeepsActionsAndDoNotClearObjects) {
    NamedListener stays(&log, "stays"), goes(&log, "goes");
    plain->Register(Logs("action"));
    plain->Register(&goes, {false});
    plain->Register(&stays, {true});
    plain->ClearAllListeners();
    plain->Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"action", "stays"}));
}

// Neither the DoNotClear flag nor being an action protects a subscriber from this clear.
TEST_F(EventSignalTest, ClearForcedRemovesEverything) {
    NamedListener stays(&log, "stays");
    plain->Register(Logs("action"));
    plain->Register(&stays, {true});
    plain->ClearForced();
    plain->Raise();
    EXPECT_TRUE(log.empty());
}

// Unlike the payload-free asset, the typed one loses its actions on ClearAllListeners. Both member
// functions run through the same loop and share one counter, so a failure of either makes it
// nonzero.
TEST_F(EventSignalTest, TypedClearAllListenersAndClearRemoveEveryAction) {
    int calls = 0;
    for (auto clear : {&ScoreEvent::ClearAllListeners, &ScoreEvent::Clear}) {
        score->Register([&](Score) { ++calls; });
        (score->*clear)();
        score->Raise({1});
    }
    EXPECT_EQ(calls, 0);
}

TEST_F(EventSignalTest, SetEventSignalDetachesTheOldSubscribers) {
    plain->Register(Logs("old"));
    auto fresh = std::make_shared<EventSignal<>>();
    // Registered before the swap, so this subscriber comes in with the new signal.
    fresh->Register(Logs("brought"));
    // Fetched before the swap, so the replaced signal can still be raised afterwards to show that
    // it was emptied.
    auto old = plain->signal();
    plain->SetEventSignal(fresh);
    plain->Raise();
    old->Raise(); // cleared before it was replaced
    EXPECT_EQ(log, (std::vector<std::string>{"brought"}));

    int typed = 0;
    score->Register([&](Score) { ++typed; });
    // The replacement has no subscribers, so the count stays 0 after the raise.
    score->SetEventSignal(std::make_shared<ScoreSignal>());
    score->Raise({1});
    EXPECT_EQ(typed, 0);
}

// The refusal is an error in the log and not an exception. The current signal stays in place with
// its subscriber, so the raise still reaches it.
TEST_F(EventSignalTest, ANullSignalIsRefusedAndTheAssetKeepsWorking) {
    engine::LogCapture capture;
    plain->Register(Logs("kept"));
    plain->SetEventSignal(nullptr);
    plain->Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"kept"}));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
}

// A duplicate or null registration throws, while unregistering null does nothing. The failed
// second registration must not overwrite the flag of the first, which the clear below would
// reveal.
TEST_F(EventSignalTest, ListenerObjectMisuseIsRefused) {
    NamedListener one(&log, "one");
    plain->Register(&one, {true});
    EXPECT_THROW(plain->Register(&one, {false}), engine::DuplicateKeyError);
    EXPECT_THROW(plain->Register(nullptr, {}), engine::ArgumentNullError);
    plain->ClearAllListeners(); // the first registration's DoNotClear stayed
    // The cast selects the listener overload, since Unregister also accepts an Action.
    plain->Unregister(static_cast<IEventSignalListener*>(nullptr));
    plain->Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"one"}));
}

// A raise walks the table as it was when it began; the change shows next time.
TEST_F(EventSignalTest, ListenerObjectsChangedDuringARaiseShowFromTheNextRaise) {
    // The fixture registers neither object by itself: last is added below, and late is added from
    // inside the first raise.
    NamedListener late(&log, "late"), last(&log, "last");
    struct Meddler : IEventSignalListener {
        std::vector<std::string>* log;
        EventSignalContainer<>* event;
        IEventSignalListener* added;
        // A local struct cannot use the test's local variables, so what it needs is passed in as
        // pointers.
        Meddler(std::vector<std::string>* l, EventSignalContainer<>* e, IEventSignalListener* a)
            : log(l), event(e), added(a) {}
        void OnInvoked() override {
            log->push_back("meddler");
            event->Unregister(this);
            // Goes through the signal itself, so a table change made behind the asset is covered
            // as well.
            event->signal()->Register(added, {});
        }
    } meddler(&log, plain, &late);
    plain->Register(&meddler, {});
    plain->Register(&last, {});
    EXPECT_NO_THROW(plain->Raise());
    EXPECT_EQ(log, (std::vector<std::string>{"meddler", "last"}));
    log.clear();
    plain->Raise();
    // The second raise has the new table: the meddler is gone and late comes after last.
    EXPECT_EQ(log, (std::vector<std::string>{"last", "late"}));
}

TEST_F(EventSignalTest, AnActionMayRaiseTheSameAssetAgain) {
    NamedListener object(&log, "object");
    plain->Register(&object, {});
    int depth = 0;
    plain->Register([&] {
        log.push_back("action" + std::to_string(depth));
        // The increment happens before the nested raise, so recursion stops after one level. The
        // inner raise logs action1 and then the object, and the outer one then reaches the object
        // a second time.
        if (depth++ == 0) plain->Raise();
    });
    plain->Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"action0", "action1", "object", "object"}));
}

// The object was registered first but would run after the actions, so the exception skips it
// together with the later action.
TEST_F(EventSignalTest, AnErrorInAnActionSkipsTheRestAndTheListenerObjects) {
    NamedListener object(&log, "object");
    plain->Register(&object, {});
    plain->Register([] { throw std::runtime_error("bad"); });
    plain->Register(Logs("after"));
    EXPECT_THROW(plain->Raise(), std::runtime_error);
    EXPECT_TRUE(log.empty());
}

TEST_F(EventSignalTest, APayloadChangedByOneSubscriberIsNotSeenByTheNext) {
    std::vector<int> seen;
    score->Register([&](Score s) {
        seen.push_back(s.points);
        // Writes to this lambda's own copy. The next subscriber takes a reference and must still
        // read 7.
        s.points = -1;
    });
    score->Register([&](const Score& s) { seen.push_back(s.points); });
    score->Raise({7});
    EXPECT_EQ(seen, (std::vector<int>{7, 7}));
}

TEST_F(EventSignalTest, TwoPayloadAssetsRaiseBoth) {
    auto* pair = engine::DataAsset::Create<PairEvent>();
    std::string seen;
    // Kept in a variable because Unregister has to be given the same action that was registered.
    Action<int, std::string> action([&](int n, const std::string& s) { seen += std::to_string(n) + s; });
    pair->Register(action);
    pair->Raise(4, "x");
    pair->Unregister(action);
    pair->Raise(5, "y");
    EXPECT_EQ(seen, "4x");
}

// Adds nothing to the fixture; it gives the holder tests a suite name of their own.
class EventSignalListenerTest : public EventSignalTest {};

TEST_F(EventSignalListenerTest, RegisterIsIdempotentAndUnregisterWithoutRegisterDoesNothing) {
    EventSignalListener<> holder(plain);
    holder.onInvoked = Logs("hit");
    // Unregistering before any registration must leave the holder able to register normally.
    holder.Unregister();
    holder.Register();
    holder.Register();
    plain->Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"hit"}));

    // The raise after this adds nothing, and registering again brings in the second hit.
    holder.Unregister();
    plain->Raise();
    holder.Register();
    plain->Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"hit", "hit"}));
}

TEST_F(EventSignalListenerTest, ANewCallbackRedirectsTheNextRaise) {
    EventSignalListener<> holder(plain);
    holder.onInvoked = Logs("first");
    holder.Register();
    // Assigned after Register, so the holder must look up its callback at raise time and not store
    // it when subscribing.
    holder.onInvoked = Logs("second");
    plain->Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"second"}));
}

TEST_F(EventSignalListenerTest, TheTypedHolderWithoutAnAssetLogsAndLaterSubscribes) {
    EventSignalListener<Score, ScoreSignal, ScoreEvent> holder;
    std::vector<int> seen;
    holder.onInvoked = [&](Score s) { seen.push_back(s.points); };
    {
        engine::LogCapture capture;
        holder.RegisterTry();
        EXPECT_EQ(capture.Texts(engine::LogLevel::Error),
                  (std::vector<std::string>{
                      "Event is null, but to not break anything its handled, everything will work just fine."}));
    }
    // The failed attempt leaves the holder unregistered, so it can subscribe once SetEvent has
    // supplied an asset. The two tries that follow still give one subscription.
    EXPECT_FALSE(holder.wasRegistered());
    holder.SetEvent(score);
    holder.RegisterTry();
    holder.RegisterTry();
    score->Raise({2});
    holder.UnregisterTry();
    score->Raise({3});
    EXPECT_EQ(seen, (std::vector<int>{2}));
}

TEST_F(EventSignalListenerTest, ADestroyedAssetCountsAsMissing) {
    EventSignalListener<Score, ScoreSignal, ScoreEvent> holder(score);
    // The holder still has its pointer, but a destroyed asset is treated like no asset: one error
    // and no registration.
    engine::Object::DestroyImmediate(score);
    engine::LogCapture capture;
    holder.RegisterTry();
    EXPECT_FALSE(holder.wasRegistered());
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
}

} // namespace
