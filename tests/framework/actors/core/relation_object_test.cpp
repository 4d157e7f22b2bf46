// Relation objects: primary and further links, removal and promotion, the
// reverse index, lazy setup and the failing lookups.

#include <gtest/gtest.h>

#include "../actors_test_support.h"
#include "engine/core/diagnostics/errors.h"
#include "framework/actors/core/relations/relation_object_component.h"

namespace kestrun {
namespace {

using test_support::World;

// Three actors, each with a relation object, where self is the one that gets linked and watched.
// The world and the key come first because Relation uses the world while the later members are
// being initialized.
struct RelationFixture : testing::Test {
    World world;
    RelationKey* key = engine::DataAsset::Create<RelationKey>();
    RelationObject* self = Relation("Self");
    RelationObject* a = Relation("A");
    RelationObject* b = Relation("B");
    std::vector<std::string> events;

    RelationObject* Relation(const std::string& name) {
        StrippedActor* actor = world.MakeActor(name);
        auto* relation = actor->sceneObject()->AddComponent<RelationObject>();
        // The main object is assigned by hand; OwnerMain and OwnerActor are read from the relation
        // object later on.
        relation->SetMainObject(actor);
        return relation;
    }
    void SetUp() override {
        // Just self is subscribed to, so the events list records links as self sees them and
        // nothing raised by a or b.
        self->onRelationAdded().Subscribe(
            [this](const RelationKey*, IRelationObject* o) { events.push_back("added " + Name(o)); });
        self->onRelationRemoved().Subscribe(
            [this](const RelationKey*, IRelationObject* o) { events.push_back("removed " + Name(o)); });
    }
    // The interface is cast across to the component to reach its name. The object must be a
    // component, as a failed cast gives null and is dereferenced at once.
    static std::string Name(IRelationObject* o) { return dynamic_cast<engine::Component*>(o)->name(); }
};

TEST_F(RelationFixture, TryAddTwiceKeepsThePrimaryAndIndexesTheFurtherLink) {
    self->TryAddRelation(key, a);
    // The key is taken, so b becomes a further link instead of replacing a. The index counts
    // further links alone: index 0 is b, not the primary.
    self->TryAddRelation(key, b);
    EXPECT_EQ(self->GetRelation(key), a);
    EXPECT_EQ(self->GetRelation(key, 0), b);
    EXPECT_EQ(events, (std::vector<std::string>{"added A"}));
    // Mended: a further link is a relative too.
    EXPECT_TRUE(self->HasRelative(b));
}

TEST_F(RelationFixture, RemovingThePrimaryPromotesTheFurtherLinkSilently) {
    self->TryAddRelation(key, a);
    self->TryAddRelation(key, b);
    // With a gone, b moves up to primary. The event count stays at 1 because neither the removal
    // of a nor the promotion of b is announced.
    self->RemoveRelation(key, a);
    EXPECT_EQ(self->GetRelation(key), b);
    EXPECT_FALSE(self->HasRelative(a));
    EXPECT_TRUE(self->HasRelative(b));
    EXPECT_EQ(events.size(), 1u);
    // No further link is left to promote, so now the key itself goes and the removal is announced.
    self->RemoveRelation(key, b);
    EXPECT_FALSE(self->ContainsKey(key));
    EXPECT_FALSE(self->HasRelative(b));
    EXPECT_EQ(events.back(), "removed B");
}

TEST_F(RelationFixture, RemoveByKeyDropsOnlyThePrimary) {
    self->TryAddRelation(key, a);
    self->TryAddRelation(key, b);
    // Naming the key without an object does not promote. The key is no longer contained, yet b
    // remains as one further link under it.
    self->RemoveRelation(key);
    EXPECT_FALSE(self->ContainsKey(key));
    EXPECT_EQ(self->FurtherCount(key), 1u);
    EXPECT_FALSE(self->HasRelative(a));
    EXPECT_EQ(events.back(), "removed A");
}

TEST_F(RelationFixture, RemovingAStrangerChangesNothing) {
    self->AddRelation(key, a);
    RelationObject* stranger = Relation("X");
    // The key exists, but X is not linked under it, so the primary must survive a removal that
    // matches by key alone.
    self->RemoveRelation(key, stranger);
    EXPECT_EQ(self->GetRelation(key), a);
    EXPECT_TRUE(self->HasRelative(a));
    EXPECT_FALSE(self->HasRelative(stranger));
}

TEST_F(RelationFixture, LookupsOfAbsentKeysAndDuplicateAddsThrow) {
    EXPECT_THROW(self->GetRelation(key), engine::KeyNotFoundError);
    self->AddRelation(key, a);
    // AddRelation is the strict form: where TryAddRelation would file b as a further link, this
    // throws.
    EXPECT_THROW(self->AddRelation(key, b), engine::DuplicateKeyError);
}

TEST_F(RelationFixture, SetupIsAppliedLazilyAndLinkedWalksFollowKeys) {
    RelationKey* next = engine::DataAsset::Create<RelationKey>();
    self->relationSetupList().push_back({key, a});
    a->relationSetupList().push_back({next, b});
    // Asking for a key does not apply the setup list, so the configured link is not seen yet.
    EXPECT_FALSE(self->ContainsKey(key));
    // An empty path ends where it starts, at self, but the call still applies the setup, which the
    // next line shows.
    EXPECT_EQ(self->GetLinkedRelation({}), self);
    EXPECT_TRUE(self->ContainsKey(key));
    // The second step of the walk uses a's own links, so a's setup is applied before walking
    // through it.
    a->InitializeIfNot();
    EXPECT_EQ(self->GetLinkedRelation({key, next}), b);
    // A missing link on the walk is a miss.
    EXPECT_EQ(self->GetLinkedRelation({next}), nullptr);
    EXPECT_EQ(self->OwnerActor(), dynamic_cast<IActor*>(self->OwnerMain()));
}

TEST_F(RelationFixture, TheRelationObjectsAreLiveThroughLinksAndUnlinks) {
    RelationKey* other = engine::DataAsset::Create<RelationKey>();
    // Taken while self has no links and never fetched again. The later checks read the same
    // object, so it has to be a live view and not a copy.
    RelatedObjects objects = self->GetRelationObjects();
    EXPECT_TRUE(objects.empty());
    self->AddRelation(key, a);
    self->AddRelation(other, b);
    EXPECT_EQ(std::vector<IRelationObject*>(objects.begin(), objects.end()), (std::vector<IRelationObject*>{a, b}));
    self->RemoveRelation(key);
    EXPECT_EQ(std::vector<IRelationObject*>(objects.begin(), objects.end()), (std::vector<IRelationObject*>{b}));
    EXPECT_EQ(objects.size(), 1u);
}

TEST_F(RelationFixture, RemoveAllRaisesOneRemovalPerKey) {
    RelationKey* other = engine::DataAsset::Create<RelationKey>();
    self->AddRelation(key, a);
    self->AddRelation(other, b);
    self->RemoveAllRelations();
    EXPECT_TRUE(self->Objects().empty());
    // Removals are announced in the order the keys were added.
    EXPECT_EQ(events, (std::vector<std::string>{"added A", "added B", "removed A", "removed B"}));
}

} // namespace
} // namespace kestrun
