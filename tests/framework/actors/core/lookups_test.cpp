// Actor lookups: the actor behind an object, owner chains, the tag
// validation modes and the registry by scene-object key.

#include <gtest/gtest.h>

#include "../actors_test_support.h"
#include "framework/actors/core/lookups/actor_lookups.h"
#include "framework/actors/core/relations/relation_object_component.h"
#include "framework/foundation/services/generic_key.h"
#include "framework/foundation/services/tag_container.h"

namespace kestrun {
namespace {

using test_support::World;

// One row of the table: the tags asked for, the mode, and whether an object holding "a" and "b"
// passes.
struct TagCase {
    std::vector<std::string> listed;
    ListTagValidationMode mode;
    bool passes;
};

class TagValidation : public testing::TestWithParam<TagCase> {};

// The object carries "a" and "b".
TEST_P(TagValidation, ModesCountTheListedTagsTheContainerHolds) {
    World world;
    StrippedActor* actor = world.MakeActor("Target");
    auto* container = actor->sceneObject()->AddComponent<TagContainer>();
    container->tagList() = {"a", "b"};
    IActor* found = nullptr;
    EXPECT_EQ(KActorExtension::GetActorIfValidDetectionObject(actor->sceneObject(), GetParam().listed, found, GetParam().mode),
              GetParam().passes);
    // The out parameter follows the result: it holds the actor on a pass and null on a failure, so
    // a caller can test either one.
    EXPECT_EQ(found, GetParam().passes ? actor : nullptr);
}

using M = ListTagValidationMode;
// With "a" and "b" held, the list {"a", "c"} has one of its two tags present: MustContainAll fails
// and MustNotContainAll passes. An empty list passes MustContainAll because nothing is missing,
// and {"a", "a"} passes because both entries are found. A value that is none of the modes fails
// even though its tag is held.
INSTANTIATE_TEST_SUITE_P(Modes, TagValidation,
                         testing::Values(TagCase{{"a", "b"}, M::MustContainAll, true}, TagCase{{"a", "c"}, M::MustContainAll, false},
                                         TagCase{{}, M::MustContainAll, true}, TagCase{{"a", "a"}, M::MustContainAll, true},
                                         TagCase{{"c", "b"}, M::AnyContain, true}, TagCase{{"c"}, M::AnyContain, false},
                                         TagCase{{"c", "d"}, M::MustNotContainAny, true},
                                         TagCase{{"c", "a"}, M::MustNotContainAny, false},
                                         TagCase{{"a", "c"}, M::MustNotContainAll, true},
                                         TagCase{{"a", "b"}, M::MustNotContainAll, false},
                                         TagCase{{"a"}, static_cast<M>(9), false}));

TEST(ActorLookups, WithoutATagContainerEveryCheckFails) {
    World world;
    StrippedActor* actor = world.MakeActor("Bare");
    // Starts with a real actor so that the null check proves the failed lookup resets it.
    IActor* found = actor;
    EXPECT_FALSE(KActorExtension::GetActorIfValidDetectionObject(actor->sceneObject(), "a", found));
    EXPECT_EQ(found, nullptr);
    // Even a mode that forbids tags fails here. A missing container means no valid target, not a
    // target without tags.
    EXPECT_FALSE(KActorExtension::GetActorIfValidDetectionObject(actor->sceneObject(), {}, found, M::MustNotContainAny));
}

// An object can have both an actor and a pointer to another one. The actor on the object itself
// wins, and the pointer counts where there is no actor, as on the limb.
TEST(ActorLookups, GetActorPrefersTheActorOverAPointer) {
    World world;
    StrippedActor* actor = world.MakeActor("Hero");
    StrippedActor* other = world.MakeActor("Other");
    auto* pointer = actor->sceneObject()->AddComponent<ActorPointer>();
    pointer->SetActor(other);
    EXPECT_EQ(KActorExtension::GetActor(actor->sceneObject()), actor);
    auto* limb = engine::SceneObject::Create("Limb")->AddComponent<ActorPointer>();
    limb->SetActor(actor);
    EXPECT_EQ(KActorExtension::GetActor(limb), actor);
    // Neither an actor nor a pointer is on this object, so the answer is null and callers have to
    // check for it.
    EXPECT_EQ(KActorExtension::GetActor(engine::SceneObject::Create("Rock")), nullptr);
}

TEST(ActorLookups, OwnerChainsStopAtTheTopOrAtASelfOwner) {
    World world;
    RelationKey* ownerKey = engine::DataAsset::Create<RelationKey>();
    // Makes one link of a chain: the child gets a relation whose main object is the owner. The
    // lookups follow these links from child to owner.
    auto owned = [&](StrippedActor* child, StrippedActor* owner) {
        auto* relation = child->sceneObject()->AddComponent<RelationObject>();
        relation->SetMainObject(owner);
        (void)ownerKey;
    };
    StrippedActor* top = world.MakeActor("Top");
    StrippedActor* mid = world.MakeActor("Mid");
    StrippedActor* leaf = world.MakeActor("Leaf");
    StrippedActor* stranger = world.MakeActor("Stranger");
    owned(leaf, mid);
    owned(mid, top);
    // An actor that owns itself ends the chain. Without that rule the walk from leaf over mid to
    // top would go on for ever at top.
    owned(top, top);
    // The walk counts its starting point, so an actor has itself as owner even when it is owned by
    // another.
    EXPECT_TRUE(KActorExtension::HasOwner(leaf, leaf));
    EXPECT_TRUE(KActorExtension::HasOwner(leaf, top));
    EXPECT_FALSE(KActorExtension::HasOwner(leaf, stranger));
    auto* pointer = engine::SceneObject::Create("P")->AddComponent<ActorPointer>();
    pointer->SetActor(leaf);
    EXPECT_EQ(pointer->GetFinal(), top);
    pointer->SetActor(stranger);
    // The stranger has no relation, so the chain ends where it starts and the final actor is the
    // stranger itself.
    EXPECT_EQ(pointer->GetFinal(), stranger);
}

// A and B own each other, so the walk has no end of its own. A limit of 64 steps breaks it off,
// logs one error naming the actor it started from, and answers null or false.
TEST(ActorLookups, AnOwnerCycleLogsOnceAndAnswersNone) {
    World world;
    StrippedActor* a = world.MakeActor("A");
    StrippedActor* b = world.MakeActor("B");
    StrippedActor* stranger = world.MakeActor("Stranger");
    a->sceneObject()->AddComponent<RelationObject>()->SetMainObject(b);
    b->sceneObject()->AddComponent<RelationObject>()->SetMainObject(a);
    auto* pointer = engine::SceneObject::Create("P")->AddComponent<ActorPointer>();
    pointer->SetActor(a);
    {
        engine::LogCapture log;
        EXPECT_EQ(pointer->GetFinal(), nullptr);
        EXPECT_EQ(log.Texts(engine::LogLevel::Error),
                  std::vector<std::string>{"Owner chain from A is longer than 64 steps; it holds a cycle"});
    }
    {
        engine::LogCapture log;
        // The stranger is not on the cycle, so the search goes on until the limit and logs. In the
        // check further down B is one step away from A and is found before that, so the error
        // count stays at 1.
        EXPECT_FALSE(KActorExtension::HasOwner(a, stranger));
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
        // Meeting the owner inside the cycle is still an answer.
        EXPECT_TRUE(KActorExtension::HasOwner(a, b));
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    }
}

// An actor answers with its own board. A unit is answered with the board component on its scene
// object, and a null main gives null.
TEST(ActorLookups, BlackboardOfAMainIsItsOwnOrTheOneOnItsObject) {
    World world;
    StrippedActor* actor = world.MakeActor("Hero");
    EXPECT_EQ(KActorExtension::GetBlackboard(actor), actor->VariableBlackboard());
    EmptyUnit* unit = world.MakeUnit("Crate");
    auto* board = unit->sceneObject()->AddComponent<VariableBlackboard>();
    EXPECT_EQ(KActorExtension::GetBlackboard(unit), board);
    EXPECT_EQ(KActorExtension::GetBlackboard(nullptr), nullptr);
}

TEST(ModelActorRegistry, ListsByKeyAndUnregisterAlwaysRaises) {
    World world;
    ModelActorRegistry registry;
    auto* key = engine::DataAsset::Create<SceneObjectKey>();
    StrippedActor* a = world.MakeActor("A");
    int unregisters = 0;
    registry.onUnregister.Subscribe([&](SceneObjectKey*, Actor*) { ++unregisters; });
    // The key has never been registered, and the event is raised all the same. Subscribers must
    // not take it as proof that an actor was in the list.
    registry.Unregister(key, a);
    EXPECT_EQ(unregisters, 1);
    EXPECT_EQ(registry.GetActors(key), nullptr);
    registry.Register(key, a);
    // The same pair is stored twice, so it takes two calls of Unregister() to empty the list.
    // After the second the key itself counts as gone.
    registry.Register(key, a);
    ASSERT_NE(registry.GetActors(key), nullptr);
    EXPECT_EQ(registry.GetActors(key)->size(), 2u);
    registry.Unregister(key, a);
    registry.Unregister(key, a);
    EXPECT_FALSE(registry.Contains(key));
}

// Callers may keep the pointer from GetActors(), so the list of a key has to stay at one address
// while the registry changes around it.
TEST(ModelActorRegistry, TheLiveListOutlastsOtherKeysAndItsOwnEmptying) {
    World world;
    ModelActorRegistry registry;
    auto* key = engine::DataAsset::Create<SceneObjectKey>();
    StrippedActor* a = world.MakeActor("A");
    StrippedActor* b = world.MakeActor("B");
    registry.Register(key, a);
    const std::vector<Actor*>* live = registry.GetActors(key);
    ASSERT_NE(live, nullptr);
    // A hundred further keys make the registry's storage grow. The pointer taken before must still
    // be valid and must show the actor that is added to its key afterwards.
    for (int i = 0; i < 100; ++i) registry.Register(engine::DataAsset::Create<SceneObjectKey>(), b);
    registry.Register(key, b);
    EXPECT_EQ(*live, (std::vector<Actor*>{a, b}));
    registry.Unregister(key, a);
    registry.Unregister(key, b);
    EXPECT_FALSE(registry.Contains(key));
    // An emptied key answers null, just like an unknown one, but the list behind the old pointer
    // still exists and is empty. Freeing it at this point would leave holders with a dangling
    // pointer.
    EXPECT_EQ(registry.GetActors(key), nullptr);
    EXPECT_TRUE(live->empty());
    registry.Register(key, a);
    // Registering under the same key again fills the same list, so a holder of the old pointer
    // sees the new actor without asking again.
    EXPECT_EQ(registry.GetActors(key), live);
    EXPECT_EQ(*live, std::vector<Actor*>{a});
}

} // namespace
} // namespace kestrun
