// Groups: filling by tag container and tag definer, the live set built
// once, membership events and removal, and the threshold state.

#include <gtest/gtest.h>

#include "../actors_test_support.h"
#include "engine/core/diagnostics/debug.h"
#include "framework/actors/core/groups/actor_group.h"
#include "framework/actors/core/lookups/actor_keys.h"
#include "framework/actors/core/groups/group_states.h"
#include "framework/foundation/pools/go_pool_member.h"
#include "framework/foundation/pools/scene_object_pool.h"
#include "framework/foundation/services/tag_container.h"
#include "framework/foundation/services/tag_definer.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {
namespace {

using test_support::World;

// The children hang under their own parent, apart from the group's object. A group is filled from
// the transform it is given, not from its own place in the hierarchy.
struct GroupFixture : testing::Test {
    World world;
    engine::SceneObject* parent = engine::SceneObject::Create("Squad");
    ActorGroup* group = engine::SceneObject::Create("Group")->AddComponent<ActorGroup>();

    // Adds a tag component only for a tag that is not empty, so a child can carry a container, a
    // definer or both with different tags. Children are attached in the order of the calls, which
    // the order checks build on.
    StrippedActor* Child(const std::string& name, const std::string& containerTag, const std::string& definerTag) {
        StrippedActor* actor = world.MakeActor(name);
        actor->transform()->SetParent(parent->transform());
        if (!containerTag.empty()) actor->sceneObject()->AddComponent<TagContainer>()->tagList().push_back(containerTag);
        if (!definerTag.empty()) actor->sceneObject()->AddComponent<TagDefiner>()->SetTag(definerTag);
        return actor;
    }
};

TEST_F(GroupFixture, FillTakesChildrenTaggedByContainerOrDefinerInHierarchyOrder) {
    StrippedActor* a = Child("A", "enemy", "");
    Child("B", "ally", "");
    StrippedActor* c = Child("C", "", "enemy");
    // The two components disagree here: the container says ally, the definer says enemy. One match
    // is enough, so D is taken, and being inactive does not keep it out either.
    StrippedActor* d = Child("D", "ally", "enemy");
    d->sceneObject()->SetActive(false);
    group->FillListByChildren(parent->transform(), "enemy", false);
    ASSERT_EQ(group->actorList().size(), 3u);
    EXPECT_EQ(group->actorList()[0].get(), a);
    EXPECT_EQ(group->actorList()[1].get(), c);
    EXPECT_EQ(group->actorList()[2].get(), d);
}

// Two separate things are followed: actorList(), which filling changes, and the live set, which
// Count() reports. The list takes A twice, while the set holds it once.
TEST_F(GroupFixture, FillWithoutMatchKeepsOrClearsTheListAndRepeatsAreTakenOnce) {
    Child("A", "enemy", "");
    group->FillListByChildren(parent->transform(), "enemy", false);
    group->FillListByChildren(parent->transform(), "enemy", false);
    EXPECT_EQ(group->actorList().size(), 2u);
    // Count() does not build the live set by itself. It stays at 0 with a filled list until
    // Actors() is called, and is 1 afterwards.
    EXPECT_EQ(group->Count(), 0u);
    EXPECT_EQ(group->Actors().size(), 1u);
    EXPECT_EQ(group->Count(), 1u);
    group->FillListByChildren(parent->transform(), "nobody", false);
    EXPECT_EQ(group->actorList().size(), 2u);
    // The last argument decides what a search without a match does: false in the call before kept
    // the two entries, true empties the list.
    group->FillListByChildren(parent->transform(), "nobody", true);
    EXPECT_TRUE(group->actorList().empty());
    // The live set was built once.
    EXPECT_EQ(group->Count(), 1u);
}

// A change that goes through raises its own event first and the count event second. The repeated
// add and the repeated remove are logged and raise neither, so listeners see four events for four
// calls.
TEST_F(GroupFixture, AddAndRemoveRaiseTheirEventsAndMisuseIsLogged) {
    StrippedActor* a = world.MakeActor("A");
    std::vector<std::string> events;
    group->onActorAdded.Subscribe([&](IActor*) { events.push_back("added"); });
    group->onActorRemoved.Subscribe([&](IActor*) { events.push_back("removed"); });
    group->onActorCountChanged.Subscribe([&] { events.push_back("count"); });
    engine::LogCapture log;
    group->AddActor(a);
    group->AddActor(a);
    group->RemoveActor(a);
    group->RemoveActor(a);
    EXPECT_EQ(events, (std::vector<std::string>{"added", "count", "removed", "count"}));
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), (std::vector<std::string>{"Actor already exists!", "Actor doesn't exists!"}));
}

TEST_F(GroupFixture, DestroyedAndReturnedMembersLeave) {
    StrippedActor* doomed = world.MakeActor("Doomed");
    group->AddActor(doomed);
    // Destroys at once instead of at the end of a frame, so the count can be checked on the next
    // line. The group drops the member without a call to RemoveActor().
    engine::Object::DestroyImmediate(doomed->sceneObject());
    EXPECT_EQ(group->Count(), 0u);

    engine::SceneObject* templ = engine::SceneObject::CreateTemplate("Drone");
    auto* prototype = templ->AddComponent<StrippedActor>();
    // Set on the template so that the retrieved copy has a pool member too; ReturnPool() is called
    // through it below.
    prototype->SetPoolMember(templ->AddComponent<GOPoolMember>());
    SceneObjectPool pool;
    pool.Initialize(engine::SceneObject::Create("Pool")->transform(), templ, {}, 0);
    auto* drone = pool.Retrieve()->GetComponent<StrippedActor>();
    // With this option on, ReturnPool() is enough to take the drone out of the group.
    group->SetReturnToPoolMeansRemoval(true);
    group->AddActor(drone);
    drone->PoolMember()->ReturnPool();
    EXPECT_FALSE(group->ContainsActor(drone));
}

TEST_F(GroupFixture, BeginActorsRunsTheOperationOnEachBeforeBeginning) {
    StrippedActor* a = world.MakeActor("A");
    StrippedActor* b = world.MakeActor("B");
    test_support::Calls journal;
    auto* operation = world.MakeState("Op", &journal);
    // Fills the list directly, without tags. InitializeActors() has to come after this, as it
    // works on the members listed here.
    group->actorList() = {a, b};
    group->SetBeginOperation(operation);
    // Puts the actor's own begin into the journal of the operation, so both can be compared in one
    // order. The last entry being this one shows that no operation entry comes after A has begun.
    a->onActorBegin.Subscribe([&](IActor*) { journal.push_back("A begins"); });
    group->InitializeActors();
    group->BeginActors();
    EXPECT_EQ(journal.back(), "A begins");
    // One entry for each of the two members, so the single operation state is entered again for
    // the second actor.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Op:ActorEnter"), 2);
    EXPECT_TRUE(b->IsRunning());
    group->StopActors();
    EXPECT_FALSE(a->IsRunning());
}

// The member count is the group's size at the moment of the checked write, and the expected value
// already includes the inverse flag.
struct ThresholdCase {
    ActorGroupThresholdSetBoolState::CompareMode mode;
    int checked;
    bool inverse;
    int members;
    bool expected;
};

class Threshold : public testing::TestWithParam<ThresholdCase> {};

TEST_P(Threshold, WritesTheComparisonOfTheGroupSizeWhenItChanges) {
    World world;
    const ThresholdCase& c = GetParam();
    StrippedActor* owner = world.MakeActor("Owner");
    auto* groupKey = test_support::MakeKey<ActorGroupCVK>("group");
    auto* flagKey = test_support::MakeKey<boolCVK>("flag");
    auto* group = engine::SceneObject::Create("Group")->AddComponent<ActorGroup>();
    IVariableBlackboard* board = owner->VariableBlackboard();
    // The standard set-up comes before the first values are stored on the board. The group and the
    // flag both live on the owner's board, where the state looks them up by key.
    dynamic_cast<VariableBlackboard*>(board)->InitializeStandard();
    board->SetValueOrCreateNewAndSet(*groupKey, engine::Boxed::Of(engine::Ref<ActorGroup>(group)));
    // Starts the flag at the opposite of the expected result, so a write can be told from no write
    // at all.
    board->SetValueOrCreateNewAndSet(*flagKey, engine::Boxed::Of(!c.expected));
    auto* state = engine::SceneObject::Create("Threshold")->AddComponent<ActorGroupThresholdSetBoolState>();
    state->Configure(groupKey, flagKey, c.mode, c.checked, c.inverse);
    std::vector<StrippedActor*> members;
    // Runs up to and including the member count, so it makes one actor too many. For a count of 2
    // the group gets three actors, and the removal after entering brings it to 2.
    for (int i = 0; i <= c.members; ++i) members.push_back(world.MakeActor("M" + std::to_string(i)));
    for (StrippedActor* m : members) group->AddActor(m);
    state->CheckoutEnter(owner);
    // Entering writes nothing.
    EXPECT_EQ(flagKey->Get(board)->Value(), !c.expected);
    // The change of the group's size is what triggers the comparison, which is why the test
    // removes a member instead of setting up the final size beforehand.
    group->RemoveActor(members.back());
    EXPECT_EQ(flagKey->Get(board)->Value(), c.expected);
    state->CheckoutExit();
    // After the exit the state no longer follows the group. In the Equal case with 2 the size
    // falls to 1, which would give false, but the flag stays true.
    group->RemoveActor(members.front());
    EXPECT_EQ(flagKey->Get(board)->Value(), c.expected);
}

using Mode = ActorGroupThresholdSetBoolState::CompareMode;
// The cases sit on or next to the boundary. A group of 2 checked against 2 gives false for
// MoreThan and true for MoreThanOrEqual, and the second row is the first with the result inverted.
INSTANTIATE_TEST_SUITE_P(Modes, Threshold,
                         testing::Values(ThresholdCase{Mode::LessThanOrEqual, 0, false, 0, true},
                                         ThresholdCase{Mode::LessThanOrEqual, 0, true, 0, false},
                                         ThresholdCase{Mode::LessThan, 2, false, 1, true},
                                         ThresholdCase{Mode::Equal, 2, false, 2, true},
                                         ThresholdCase{Mode::MoreThan, 2, false, 2, false},
                                         ThresholdCase{Mode::MoreThanOrEqual, 2, false, 2, true}));

TEST(MainBehaviourGroup, TakesMainsOfAnyKindAndDropsDestroyedOnes) {
    World world;
    auto* group = engine::SceneObject::Create("Group")->AddComponent<MainBehaviourGroup>();
    EmptyUnit* unit = world.MakeUnit("U");
    StrippedActor* actor = world.MakeActor("A");
    // The unit is listed twice, but the three entries give two mains. Both a unit and an actor are
    // accepted in the same list.
    group->actorList() = {unit, actor, unit};
    group->InitializeMains();
    group->BeginMains();
    EXPECT_EQ(group->Mains().size(), 2u);
    EXPECT_TRUE(unit->IsRunning());
    // The unit is running when it is destroyed. The group still lets go of it, and the actor
    // remains a member.
    engine::Object::DestroyImmediate(unit->sceneObject());
    EXPECT_EQ(group->Count(), 1u);
    EXPECT_TRUE(group->ContainsMain(actor));
}

} // namespace
} // namespace kestrun
