// The actor layer's key classes and overriders write their values into a
// blackboard when it initialises.

#include <gtest/gtest.h>

#include "../actors_test_support.h"
#include "framework/actors/core/groups/actor_group.h"
#include "framework/actors/core/lookups/actor_overriders.h"

namespace kestrun {
namespace {

using test_support::World;

// Overriders placed on an actor's object carry key and value pairs into its blackboard while the
// actor initializes, and the keys then read those values back. The list keys are checked more
// simply, by asking each for a new variable.
TEST(ActorOverriders, SingularOverridersInstallTheirActorAndGroup) {
    World world;
    StrippedActor* owner = world.MakeActor("Owner");
    StrippedActor* ally = world.MakeActor("Ally");
    auto* group = engine::SceneObject::Create("Group")->AddComponent<ActorGroup>();
    auto* actorKey = test_support::MakeKey<ActorCVK>("ally");
    auto* groupKey = test_support::MakeKey<ActorGroupCVK>("squad");
    auto* board = dynamic_cast<VariableBlackboard*>(owner->VariableBlackboard());
    // The board searches this transform for overriders, so it is set before initialization.
    board->SetOverriderLocation(owner->transform());
    auto* actorVBO = owner->sceneObject()->AddComponent<ActorVBO>();
    // Key and value are set through two CreateField calls, which have to reach the same field for
    // the pair to belong together.
    actorVBO->CreateField().Key = actorKey;
    actorVBO->CreateField().InitialValue = ActorValue(ally);
    auto* groupVBO = owner->sceneObject()->AddComponent<ActorGroupVBO>();
    groupVBO->CreateField().Key = groupKey;
    groupVBO->CreateField().InitialValue = engine::Ref<ActorGroup>(group);
    owner->InitializeIfNot();
    // A null variable means nothing was installed. The ASSERT stops the test before the next line
    // dereferences it.
    ASSERT_NE(actorKey->Get(board), nullptr);
    EXPECT_EQ(actorKey->Get(board)->Value().get(), ally);
    ASSERT_NE(groupKey->Get(board), nullptr);
    EXPECT_EQ(groupKey->Get(board)->Value().get(), group);
}

TEST(ActorOverriders, ListKeysCreateTheirListVariables) {
    auto* listKey = test_support::MakeKey<ListActorCVK>("crew");
    EXPECT_NE(listKey->CreateVariable(), nullptr);
    auto* signaling = test_support::MakeKey<SignalingListIActorCVK>("watchers");
    EXPECT_NE(signaling->CreateVariable(), nullptr);
}

} // namespace
} // namespace kestrun
