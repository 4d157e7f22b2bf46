/*
 * Checks per-keeper event subscriptions: actions are registered on a keeper under an event asset
 * or a string, and the tests compare what a raise on the keeper reaches with what the asset's own
 * global subscribers see. The tables behind this are static, one per kind of key and payload, and
 * a keeper leaves them when it is destroyed. The later tests use listen and raise handlers, whose
 * local and global switches choose the route.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/objects/data_asset.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "framework/foundation/events/event_handlers.h"
#include "framework/foundation/events/local_event_keeper.h"
#include "framework/foundation/events/typed_local_event_keeper.h"

using namespace kestrun;

namespace {

using Keeper = LocalEventKeeper<>;
using StringTable = Keeper::PerType<StringEventSignalContainer, StringEventSignal, std::string>;

class LocalEventKeeperTest : public testing::Test {
protected:
    // The tables belong to types, not to a fixture, so a subscription left here would still be in
    // StringTable::Dictionary() when a later test expects size 0.
    void TearDown() override { ResetLocalEventTables(); }

    Keeper* NewKeeper(const char* name = "keeper") {
        return engine::SceneObject::Create(name)->AddComponent<Keeper>();
    }
    // Captures the fixture by pointer, so the action must not run after the test. Each call wraps
    // a new lambda that equals no earlier one: to unregister, keep the Action and pass it again.
    Action<> Logs(std::string text) {
        return Action<>([this, text] { log.push_back(text); });
    }

    std::vector<std::string> log;
    EventSignalContainer<>* hit = engine::DataAsset::Create<EventSignalContainer<>>();
    StringEventSignalContainer* said = engine::DataAsset::Create<StringEventSignalContainer>();
};

TEST_F(LocalEventKeeperTest, RaiseReachesOnlyTheKeepersActions) {
    Keeper* keeper = NewKeeper();
    hit->Register(Logs("global"));
    keeper->Register(hit, Logs("local"));
    keeper->Raise(hit);
    EXPECT_EQ(log, (std::vector<std::string>{"local"}));
}

TEST_F(LocalEventKeeperTest, RaiseAllDependsOnTheKeepersEntry) {
    struct Case {
        const char* what;
        bool registerLocal;
        bool unregisterLocal;
        std::vector<std::string> expected;
    } cases[] = {
        {"no entry: nothing at all", false, false, {}},
        {"an action: local then global", true, false, {"local", "global"}},
        {"an emptied entry: global only", true, true, {"global"}},
    };
    // A new keeper and a new event asset per case, so an entry made by one row can't change the
    // next; the log is shared and is cleared by hand.
    for (const Case& c : cases) {
        Keeper* keeper = NewKeeper();
        auto* event = engine::DataAsset::Create<EventSignalContainer<>>();
        event->Register(Logs("global"));
        Action<> local = Logs("local");
        if (c.registerLocal) keeper->Register(event, local);
        // Removing the last action empties the entry but leaves it in place, and RaiseAll tells
        // that apart from no entry: the third row still gets "global", the first gets nothing.
        if (c.unregisterLocal) keeper->Unregister(event, local);
        log.clear();
        keeper->RaiseAll(event);
        EXPECT_EQ(log, c.expected) << c.what;
    }
}

TEST_F(LocalEventKeeperTest, AnErrorInALocalActionPreventsTheGlobalRaise) {
    Keeper* keeper = NewKeeper();
    hit->Register(Logs("global"));
    // RaiseAll runs the local actions first, so the exception leaves it before the global half
    // starts and "global" is not logged.
    keeper->Register(hit, [] { throw std::runtime_error("local failed"); });
    EXPECT_THROW(keeper->RaiseAll(hit), std::runtime_error);
    EXPECT_TRUE(log.empty());
}

TEST_F(LocalEventKeeperTest, MissingKeysAreIgnoredOrLogged) {
    Keeper* keeper = NewKeeper();
    // Raises with a null key just return. The capture begins after them, so the one error counted
    // below comes from Register.
    keeper->Raise(nullptr);
    keeper->RaiseAll(nullptr);
    engine::LogCapture capture;
    keeper->Register(nullptr, Logs("never"));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
}

TEST_F(LocalEventKeeperTest, TwoKeepersKeepTheirOwnSubscriptions) {
    Keeper* first = NewKeeper("first");
    Keeper* second = NewKeeper("second");
    Action<> shared = Logs("shared");
    first->Register(hit, shared);
    second->Register(hit, shared);
    first->Raise(hit);
    EXPECT_EQ(log, (std::vector<std::string>{"shared"}));
}

TEST_F(LocalEventKeeperTest, TheGenericRaiseAllAlwaysRaisesGlobally) {
    Keeper* keeper = NewKeeper();
    std::vector<std::string> seen;
    said->Register([&](std::string s) { seen.push_back("global " + s); });
    // No local entry exists yet, and "global a" is still raised, unlike the plain RaiseAll, which
    // stays silent in that state.
    keeper->RaiseAll<StringEventSignalContainer, StringEventSignal, std::string>(said, "a");
    keeper->Register<StringEventSignalContainer, StringEventSignal, std::string>(
        said, [&](std::string s) { seen.push_back("local " + s); });
    keeper->RaiseAll<StringEventSignalContainer, StringEventSignal, std::string>(said, "b");
    keeper->Raise<StringEventSignalContainer, StringEventSignal, std::string>(said, "c");
    EXPECT_EQ(seen, (std::vector<std::string>{"global a", "local b", "global b", "local c"}));
}

TEST_F(LocalEventKeeperTest, TheTablesNeverMeetOneAnother) {
    Keeper* keeper = NewKeeper();
    std::vector<std::string> seen;
    keeper->Register<StringEventSignalContainer, StringEventSignal, std::string>(
        said, [&](std::string s) { seen.push_back("per type " + s); });
    // Uses hit as a key too, yet the plain Raise(hit) below finds no action, because it looks in
    // the table without a payload.
    keeper->RegisterEasyArg<std::string>(hit, [&](std::string s) { seen.push_back("easy " + s); });
    keeper->RegisterString<std::string>("said", [&](std::string s) { seen.push_back("string " + s); });

    keeper->RaiseEasyArg<std::string>(hit, "1");
    keeper->Raise(hit);
    keeper->RaiseString<std::string>(std::string("sa") + "id", "2"); // equal text, other string object
    // The payload type is part of the table: an int raise under "said" does not find the
    // std::string action.
    keeper->RaiseString<int>("said", 3);
    EXPECT_EQ(seen, (std::vector<std::string>{"easy 1", "string 2"}));
}

TEST_F(LocalEventKeeperTest, ADestroyedKeeperLeavesItsTables) {
    Keeper* keeper = NewKeeper();
    keeper->Register<StringEventSignalContainer, StringEventSignal, std::string>(said, [](std::string) {});
    EXPECT_TRUE(StringTable::Exists(keeper, EventKeyOf(said)));
    EXPECT_EQ(keeper->onDestroy.Count(), 1u); // one destroy subscription per table

    engine::Object::DestroyImmediate(keeper->sceneObject());
    EXPECT_EQ(StringTable::Dictionary().size(), 0u);

    Keeper* next = NewKeeper("next");
    int calls = 0;
    next->Register<StringEventSignalContainer, StringEventSignal, std::string>(said, [&](std::string) { ++calls; });
    EXPECT_EQ(next->onDestroy.Count(), 1u);
    next->Raise<StringEventSignalContainer, StringEventSignal, std::string>(said, "x");
    EXPECT_EQ(calls, 1);
}

TEST_F(LocalEventKeeperTest, UnregisteringFromATableNeverJoinedChangesNothing) {
    Keeper* keeper = NewKeeper();
    keeper->Unregister<StringEventSignalContainer, StringEventSignal, std::string>(said, [](std::string) {});
    // Unregister looks without joining: had it subscribed to onDestroy on the way, HasSubscribers
    // would be true and the table would hold an empty entry.
    EXPECT_EQ(StringTable::Dictionary().size(), 0u);
    EXPECT_FALSE(keeper->onDestroy.HasSubscribers());
    keeper->Register<StringEventSignalContainer, StringEventSignal, std::string>(said, [](std::string) {});
    EXPECT_EQ(keeper->onDestroy.Count(), 1u);
}

TEST_F(LocalEventKeeperTest, BothSwitchesCallTheActionGloballyThenLocally) {
    Keeper* keeper = NewKeeper();
    EventListenHandler<> listen(true, true);
    listen.Event = hit;
    listen.EventKeeper = keeper;
    EventRaiseHandler<> raise(true, true);
    raise.Event = hit;
    raise.EventKeeper = keeper;

    int calls = 0;
    std::vector<bool> globalSeenFirst;
    // Registered on hit before the listener, so in the global round it runs while calls is 0 and
    // notes true. With the local raise first, calls would be 1 and it would note false.
    hit->Register([&] { globalSeenFirst.push_back(calls == 0); });
    listen.Register([&] { ++calls; });
    raise.Raise();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(globalSeenFirst, (std::vector<bool>{true}));
}

TEST_F(LocalEventKeeperTest, TheSwitchConstructorTakesTheLocalFlagFirst) {
    EventListenHandler<> handler(true, false);
    EXPECT_TRUE(handler.IsLocal);
    EXPECT_FALSE(handler.IsGlobal);
}

TEST_F(LocalEventKeeperTest, ASwitchWithoutItsAssetOrKeeperLogsAndSkips) {
    engine::LogCapture capture;
    EventRaiseHandler<> raise(true, true);
    // Neither Event nor EventKeeper is set. Each switched-on route logs its own error and is
    // skipped, hence two.
    raise.Raise();
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2u);
}

TEST_F(LocalEventKeeperTest, TheSceneObjectKeeperAndItsTypedSwitches) {
    auto* owner = engine::SceneObject::Create("owner");
    auto* keeper = owner->AddComponent<SceneObjectLocalEventKeeper>();
    auto* spawned = engine::DataAsset::Create<SceneObjectEventSignalContainer>();
    std::vector<std::string> seen;
    spawned->Register([&](engine::SceneObject* o) { seen.push_back("global " + o->name()); });

    using Listen = EventListenHandler<engine::SceneObject*, SceneObjectEventSignal, SceneObjectEventSignalContainer>;
    using Raise = EventRaiseHandler<engine::SceneObject*, SceneObjectEventSignal, SceneObjectEventSignalContainer>;
    Listen listen(true, false);
    listen.Event = spawned;
    listen.BaseEventKeeper = keeper;
    listen.Register([&](engine::SceneObject* o) { seen.push_back("local " + o->name()); });

    // RaiseAll on the keeper goes local then global, while the raise handler below goes global
    // then local; the expected list holds both orders.
    keeper->RaiseAll(spawned, owner);
    Raise raise(true, true);
    raise.Event = spawned;
    raise.BaseEventKeeper = keeper;
    raise.Raise(owner);
    EXPECT_EQ(seen, (std::vector<std::string>{"local owner", "global owner", "global owner", "local owner"}));

    Listen wrongKeeper(true, false);
    // The base field takes a keeper of a different type, and the typed accessor answers null for
    // it instead of a wrongly cast pointer.
    wrongKeeper.BaseEventKeeper = NewKeeper();
    EXPECT_EQ(wrongKeeper.EventKeeper(), nullptr);
}

} // namespace
