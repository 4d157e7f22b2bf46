// Driving an actor by action keys and from a state through an actor variable.

#include <gtest/gtest.h>

#include "../actors_test_support.h"
#include "framework/actors/core/mains/actor_drivers.h"
#include "framework/actors/core/lookups/actor_keys.h"

namespace kestrun {
namespace {

using test_support::World;

// These tests drive actors indirectly, through action keys sent to an invoker and through a state
// that looks its actor up on its owner's blackboard. The target's own flags, read after each step,
// show which command reached it.
TEST(ActorActionInvoker, KeysAreComparedInInitializeStopBeginOrder) {
    World world;
    StrippedActor* actor = world.MakeActor("Hero");
    auto* invoker = actor->sceneObject()->AddComponent<ActorActionInvoker>();
    auto* both = engine::DataAsset::Create<ActionKey<>>();
    auto* stop = engine::DataAsset::Create<ActionKey<>>();
    auto* other = engine::DataAsset::Create<ActionKey<>>();
    // One key fills both the initialize and the begin slot. Invoke acts on the first match alone,
    // so the actor ends up initialized but not running.
    invoker->Configure(actor, both, both, stop);
    invoker->Invoke(both);
    EXPECT_TRUE(actor->IsInitialized());
    EXPECT_FALSE(actor->IsRunning());
    // An empty initialize slot matches nothing, so the same key now reaches begin.
    invoker->Configure(actor, nullptr, both, stop);
    invoker->Invoke(both);
    EXPECT_TRUE(actor->IsRunning());
    invoker->Invoke(other);
    EXPECT_TRUE(actor->IsRunning());
    invoker->Invoke(stop);
    EXPECT_FALSE(actor->IsRunning());
}

TEST(ActorActivatorState, BeginsTheHeldActorWhileEntered) {
    World world;
    StrippedActor* owner = world.MakeActor("Owner");
    StrippedActor* drone = world.MakeActor("Drone");
    auto* key = test_support::MakeKey<ActorCVK>("drone");
    IVariableBlackboard* board = owner->VariableBlackboard();
    dynamic_cast<VariableBlackboard*>(board)->InitializeStandard();
    // The state receives just the owner and the key, so the drone must be on the board before
    // CheckoutEnter.
    board->SetValueOrCreateNewAndSet(*key, engine::Boxed::Of(ActorValue(drone)));
    auto* state = engine::SceneObject::Create("Activator")->AddComponent<ActorActivatorState>();
    state->SetActorKey(key);
    state->CheckoutEnter(owner);
    EXPECT_TRUE(drone->IsRunning());
    state->CheckoutExit();
    EXPECT_FALSE(drone->IsRunning());
}

} // namespace
} // namespace kestrun
