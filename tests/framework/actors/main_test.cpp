// Mains: the custom main's life cycle and stop actions, local events
// through the keeper tested once, and the pass-down of data.

#include <gtest/gtest.h>

#include "actors_test_support.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/foundation/pools/go_pool_member.h"
#include "framework/foundation/events/local_event_keeper.h"

namespace kestrun {
namespace {

using test_support::Calls;
using test_support::World;

TEST(CustomMain, BeginAndStopRunOnceWithTheirEvents) {
    World world;
    auto* main = world.MakeCustomMain("Panel");
    Calls events;
    main->onMainBegin.Subscribe([&](IMainBehaviour*) { events.push_back("onMainBegin"); });
    main->onMainStop.Subscribe([&](IMainBehaviour*) { events.push_back("onMainStop"); });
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

TEST(CustomMain, DestroyWhileRunningSkipsTheStop) {
    World world;
    auto* main = world.MakeCustomMain("Panel");
    Calls events;
    main->onMainStop.Subscribe([&](IMainBehaviour*) { events.push_back("onMainStop"); });
    main->onDestroyMain.Subscribe([&](IMainBehaviour*) { events.push_back("onDestroyMain"); });
    main->BeginIfNot();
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
    main->BeginIfNot();
    EXPECT_TRUE(main->sceneObject()->activeSelf());
    // A return-pool stop without a pool member is only a stop.
    main->SetStopActions(CustomMainBehaviour::StopActions::ReturnPool);
    main->StopIfNot();
    EXPECT_FALSE(main->IsRunning());
    EXPECT_TRUE(main->sceneObject()->activeSelf());
}

TEST(MainBehaviour, LocalEventsGoThroughTheKeeperTestedOnFirstUse) {
    World world;
    auto* event = engine::DataAsset::Create<EventSignalContainer<>>();
    StrippedActor* bare = world.MakeActor("Bare");
    int heard = 0;
    bare->RegisterLocalEvent(event, [&] { ++heard; });
    auto* late = bare->sceneObject()->AddComponent<LocalEventKeeper<>>();
    bare->SetLocalEventKeeper(late);
    bare->RegisterLocalEvent(event, [&] { ++heard; });
    bare->RaiseLocalEvent(event);
    EXPECT_EQ(heard, 0);

    StrippedActor* kept = world.MakeActor("Kept");
    kept->SetLocalEventKeeper(kept->sceneObject()->AddComponent<LocalEventKeeper<>>());
    kept->RegisterLocalEvent(event, [&] { ++heard; });
    kept->RaiseLocalEvent(event);
    EXPECT_EQ(heard, 1);
}

TEST(MainBehaviour, UpdateDataRecursivelyReachesRunningStatesOnlyOnceInitialized) {
    World world;
    StrippedActor* actor = world.MakeActor("Hero");
    auto* state = world.MakeState("Run");
    actor->runningStates().push_back(test_support::MonoField(state));
    actor->UpdateDataRecursively();
    EXPECT_TRUE(state->own.empty());
    actor->InitializeIfNot();
    actor->BeginIfNot();
    state->own.clear();
    actor->UpdateDataRecursively();
    EXPECT_EQ(state->own, (Calls{"Run:FromBBOwner", "Run:FromActor", "Run:FromAny"}));
}

} // namespace
} // namespace kestrun
