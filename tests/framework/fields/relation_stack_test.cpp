// Relation stacks: the walk from a starting object, the three holders, and
// the relative finder reaching a related blackboard through a definition.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/diagnostics/debug.h"
#include "framework/blackboards/finders/relation_variable_finders.h"
#include "framework/fields/relations/relation_stack_definition.h"
#include "fields_test_support.h"

namespace kestrun {
namespace {

using test_support::FakeActor;
using test_support::FakeRelationObject;
using test_support::FieldWorldTest;
using test_support::RelationWorld;

// Checks walks along relation keys, where each key is looked up in the object the previous step
// reached. SetUp extends the shared world with an enemy link from the hero's pet to the villain
// and a target link from the hero to a marker. One table runs every walk through all three
// holders, with stored and with passed starts, and expects the same answers from each. The later
// tests change links between calls and reach a related blackboard through a variable finder.
class RelationStackTest : public FieldWorldTest {
public:
    RelationKey* enemyKey = world.Key("enemy");
    RelationKey* targetKey = world.Key("target");
    FakeRelationObject* marker = world.Unit("Marker");

    // The base set-up runs first, and the two extra links are then added on top of its world.
    void SetUp() override {
        FieldWorldTest::SetUp();
        RelationWorld::Link(*heroPet.actor, enemyKey, *villain.actor);
        RelationWorld::Link(*hero.actor, targetKey, *marker);
    }
};

TEST_F(RelationStackTest, EveryHolderFollowsTheKeysFromItsStartAndAMissingLinkAnswersNone) {
    struct Case {
        const char* name;
        IRelationObject* start;
        RelationStack stack;
        IRelationObject* relation;
        IVariableBlackboard* blackboard;
    };
    // With the keys pet and enemy the walk goes from the hero to the pet and on to the villain.
    // Enemy alone fails, because that link belongs to the pet and not to the hero.
    const std::vector<Case> cases = {
        // The actor forwards to its own relation object, which the walk yields.
        {"empty stack: the start's relation object", hero.actor, {}, hero.actor->relation, hero.board},
        {"one key", hero.actor, {petKey}, heroPet.actor, heroPet.board},
        {"two keys: the second taken in the first's object", hero.actor, {petKey, enemyKey}, villain.actor,
         villain.board},
        {"a key not linked at its step", hero.actor, {enemyKey}, nullptr, nullptr},
        {"the second key not linked", hero.actor, {petKey, petKey}, nullptr, nullptr},
        {"a relation owned by a unit has no actor blackboard", hero.actor, {targetKey}, marker, nullptr},
        {"a null key", hero.actor, {engine::Ref<RelationKey>()}, nullptr, nullptr},
        {"no start", nullptr, {petKey}, nullptr, nullptr},
    };
    // The guest differs from the start in every case, so a holder that wrongly used its stored
    // start would give other results wherever the walk succeeds.
    auto* stored = dynamic_cast<engine::Component*>(guest.actor);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Casting a null start gives null, so the "no start" case passes through the same code as
        // the others.
        auto* start = dynamic_cast<engine::Component*>(c.start);
        RelationStackDefinition* definition = world.Definition(start, c.stack);
        RelationStackDefinitionSetup setup{"label", start, c.stack};
        ExactRelationStackDefinitionSetup exact{c.stack};
        // Started elsewhere: an override start ignores the stored one.
        RelationStackDefinition* elsewhere = world.Definition(stored, c.stack);
        RelationStackDefinitionSetup elsewhereSetup{"", stored, c.stack};

        engine::LogCapture log;
        EXPECT_EQ(definition->GetRelation(), c.relation);
        EXPECT_EQ(definition->GetBlackboard(), c.blackboard);
        EXPECT_EQ(setup.GetRelation(), c.relation);
        EXPECT_EQ(setup.GetBlackboard(), c.blackboard);
        // This holder keeps only the stack, so the start has to be passed with each call.
        EXPECT_EQ(exact.GetRelation(c.start), c.relation);
        EXPECT_EQ(exact.GetBlackboard(c.start), c.blackboard);
        EXPECT_EQ(elsewhere->GetRelation(c.start), c.relation);
        EXPECT_EQ(elsewhere->GetBlackboard(c.start), c.blackboard);
        EXPECT_EQ(elsewhereSetup.GetRelation(c.start), c.relation);
        EXPECT_EQ(elsewhereSetup.GetBlackboard(c.start), c.blackboard);
        // A walk that cannot be completed answers null without logging, so a caller has to check
        // the result itself.
        EXPECT_TRUE(log.Lines().empty());
    }
}

TEST_F(RelationStackTest, ADefinitionWalksAgainOnEveryCall) {
    RelationStackDefinition* definition = world.Definition(hero.actor, {petKey});
    ASSERT_EQ(definition->GetBlackboard(), heroPet.board);
    // The definition is left untouched; only the hero's link changes, first removed and then
    // pointed at the guest.
    hero.actor->RemoveRelation(petKey);
    EXPECT_EQ(definition->GetBlackboard(), nullptr);
    hero.actor->AddRelation(petKey, guest.actor);
    EXPECT_EQ(definition->GetBlackboard(), guest.board);
    // One walk for each of the three GetBlackboard calls, including the one that found no link. A
    // cached result would leave the count lower.
    EXPECT_EQ(hero.actor->relation->walks, 3);
}

TEST_F(RelationStackTest, TheRelativeFinderServesFromTheBlackboardADefinitionLeadsTo) {
    RelationStackDefinition* definition = world.Definition(hero.actor, {petKey});
    RelativeSetup relative;
    relative.RelationStack = definition;
    // Names the key that this setup is to serve from the related blackboard.
    relative.selfKeys_ = {coins};
    auto* asking = test_support::MakeBoard("Asking", [&](test_support::ListedBlackboard& b) {
        auto* finder = b.sceneObject()->AddComponent<RelativeVariableFinder>();
        finder->Setups() = {relative};
        b.VariableFinders().push_back(finder);
    });
    // The variable is created on the pet's board after the finder was set up; the asking board is
    // given none of its own.
    heroPet.board->AddAndCreate(*coins, 0.0f);
    EXPECT_TRUE(asking->HasKey(*coins, true));
    ASSERT_NE(asking->Get(*coins, false), nullptr);
    // Both boards return the same variable object, so a change made through one is seen through
    // the other.
    EXPECT_EQ(asking->Get(*coins, false).get(), heroPet.board->Get(*coins, false).get());
}

} // namespace
} // namespace kestrun
