// Mains: the custom main's life cycle and stop actions, local events
// through the keeper tested once, and the pass-down of data.

#include <gtest/gtest.h>

#include "actors_test_support.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/foundation/pools/go_pool_member.h"
#include "framework/foundation/events/local_event_keeper.h"
#include "framework/foundation/events/payload_signals.h"

namespace kestrun {
namespace {

using test_support::Calls;
using test_support::World;

// Each call guarded by IfNot is made twice or out of turn, while the expected lists hold every
// callback and event exactly once.
TEST(CustomMain, BeginAndStopRunOnceWithTheirEvents) {
    World world;
    auto* main = world.MakeCustomMain("Panel");
    Calls events;
    main->onMainBegin.Subscribe([&](IMainBehaviour*) { events.push_back("onMainBegin"); });
    main->onMainStop.Subscribe([&](IMainBehaviour*) { events.push_back("onMainStop"); });
    // Stopping a main that has not begun must leave no trace: neither an OnStop entry nor an
    // onMainStop event appears ahead of the begin.
    main->StopIfNot();
    main->InitializeIfNot();
    main->InitializeIfNot();
    main->BeginIfNot();
    main->BeginIfNot();
    main->StopIfNot();
    EXPECT_EQ(main->calls, (Calls{"OnInitialize", "OnBegin", "OnStop"}));
    EXPECT_EQ(events, (Calls{"onMainBegin", "onMainStop"}));
    EXPECT_EQ(main->MainType(), MainTypes::Custom);
}

// Destroying a running main takes a path of its own: OnDestroyWhileRunning stands in for OnStop,
// and onDestroyMain is raised without onMainStop.
TEST(CustomMain, DestroyWhileRunningSkipsTheStop) {
    World world;
    auto* main = world.MakeCustomMain("Panel");
    Calls events;
    main->onMainStop.Subscribe([&](IMainBehaviour*) { events.push_back("onMainStop"); });
    main->onDestroyMain.Subscribe([&](IMainBehaviour*) { events.push_back("onDestroyMain"); });
    main->BeginIfNot();
    // Drops the entries made by the begin, so the comparison below sees only what the destruction
    // calls.
    main->calls.clear();
    engine::Object::DestroyImmediate(main->sceneObject());
    EXPECT_EQ(main->calls, (Calls{"OnBeingDestroyed", "OnDestroyWhileRunning"}));
    EXPECT_EQ(events, (Calls{"onDestroyMain"}));
}

TEST(CustomMain, SetActiveFalseStopDeactivatesAndTheNextBeginReactivates) {
    World world;
    auto* main = world.MakeCustomMain("Panel");
    main->SetStopActions(CustomMainBehaviour::StopActions::SetActiveFalse);
    main->BeginIfNot();
    main->StopIfNot();
    EXPECT_FALSE(main->sceneObject()->activeSelf());
    // The second begin has to undo the deactivation itself, as nothing else here switches the
    // object back on.
    main->BeginIfNot();
    EXPECT_TRUE(main->sceneObject()->activeSelf());
    // A return-pool stop without a pool member is only a stop.
    main->SetStopActions(CustomMainBehaviour::StopActions::ReturnPool);
    // The main is running and its object active at this point, so the two checks separate the
    // stop, which happens, from a deactivation, which must not.
    main->StopIfNot();
    EXPECT_FALSE(main->IsRunning());
    EXPECT_TRUE(main->sceneObject()->activeSelf());
}

TEST(MainBehaviour, LocalEventsGoThroughTheKeeperTestedOnFirstUse) {
    World world;
    auto* event = engine::DataAsset::Create<EventSignalContainer<>>();
    StrippedActor* bare = world.MakeActor("Bare");
    int heard = 0;
    // This first use finds no keeper, and that answer is remembered. The keeper added afterwards
    // is therefore not picked up, the second registration is lost as well, and heard stays 0 after
    // the raise.
    bare->RegisterLocalEvent(event, [&] { ++heard; });
    auto* late = bare->sceneObject()->AddComponent<LocalEventKeeper<>>();
    bare->SetLocalEventKeeper(late);
    bare->RegisterLocalEvent(event, [&] { ++heard; });
    bare->RaiseLocalEvent(event);
    EXPECT_EQ(heard, 0);

    StrippedActor* kept = world.MakeActor("Kept");
    // Here the keeper is set before the first use, so the registration sticks. The event asset is
    // the one used above, yet heard rises only to 1, since the bare actor's listeners take no
    // part.
    kept->SetLocalEventKeeper(kept->sceneObject()->AddComponent<LocalEventKeeper<>>());
    kept->RegisterLocalEvent(event, [&] { ++heard; });
    kept->RaiseLocalEvent(event);
    EXPECT_EQ(heard, 1);
}

// A state's typed and string-keyed local events reach its main's keeper, or
// its custom keeper while it has no main.
TEST(MainBehaviour, AStatesTypedAndStringLocalEventsGoWhereThePlainOnesGo) {
    World world;
    auto* said = engine::DataAsset::Create<StringEventSignalContainer>();
    StrippedActor* kept = world.MakeActor("Kept");
    kept->SetLocalEventKeeper(kept->sceneObject()->AddComponent<LocalEventKeeper<>>());
    auto* custom = engine::SceneObject::Create("Custom")->AddComponent<LocalEventKeeper<>>();
    std::vector<std::string> heard;
    // Each listener stamps its label before the text, so raising "a" to the listener "custom"
    // leaves "custom:a" and shows which keeper delivered it.
    auto listen = [&](const char* who) {
        return Action<std::string>([&heard, who](std::string text) { heard.push_back(std::string(who) + ":" + text); });
    };
    auto* state = world.MakeState("Talk");
    state->SetCustomLocalEventKeeper(custom);
    using C = StringEventSignalContainer;
    using S = StringEventSignal;
    // The container asset and the string id are separate routes even under a similar name: "a"
    // reaches only the listener on the container and "b" only the one on the id.
    state->RegisterLocalEvent<C, S, std::string>(said, listen("custom"));
    state->RegisterStringLocalEvent<std::string>("said", listen("custom-id"));
    state->RaiseLocalEvent<C, S, std::string>(said, "a");
    state->RaiseStringLocalEvent<std::string>("said", "b");
    // A null container is ignored: "ignored" never shows up in the expected list.
    state->RaiseLocalEvent<C, S, std::string>(nullptr, "ignored");

    // Entering gives the state a main, and from here its calls go to that main's keeper. The
    // custom keeper still holds its two listeners, but they hear neither "c" nor "d".
    state->CheckoutEnter(kept);
    state->RegisterLocalEvent<C, S, std::string>(said, listen("main"));
    state->RegisterStringLocalEvent<std::string>("said", listen("main-id"));
    state->RaiseLocalEvent<C, S, std::string>(said, "c");
    state->RaiseStringLocalEvent<std::string>("said", "d");
    // Raised on the actor itself, this still reaches the state's listener, which shows that the
    // registration lives in the actor's own keeper. The id listener stays silent.
    kept->RaiseLocalEvent<C, S, std::string>(said, "e");
    EXPECT_EQ(heard, (std::vector<std::string>{"custom:a", "custom-id:b", "main:c", "main-id:d", "main:e"}));
}

TEST(MainBehaviour, UpdateDataRecursivelyReachesRunningStatesOnlyOnceInitialized) {
    World world;
    StrippedActor* actor = world.MakeActor("Hero");
    auto* state = world.MakeState("Run");
    // The state is put straight into the running list, so the first update has something to reach
    // and an empty journal can only come from the actor not being initialized.
    actor->runningStates().push_back(test_support::MonoField(state));
    actor->UpdateDataRecursively();
    EXPECT_TRUE(state->own.empty());
    actor->InitializeIfNot();
    actor->BeginIfNot();
    // Initializing and beginning may journal entries too; clearing leaves just those of the
    // update, whose order the check fixes as owner's blackboard, actor, then any.
    state->own.clear();
    actor->UpdateDataRecursively();
    EXPECT_EQ(state->own, (Calls{"Run:FromBBOwner", "Run:FromActor", "Run:FromAny"}));
}

} // namespace
} // namespace kestrun
