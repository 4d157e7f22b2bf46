#pragma once
// Stand-ins for what the fields meet in the actor layer, shared by the
// field tests: relation objects with keyed links, actors that forward to
// their own relation object, units, mains whose blackboard sits on another
// component, and a small world that builds and links them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../blackboards/blackboard_test_support.h"
#include "engine/core/objects/component.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/scene/scene_object.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/blackboards/core/variable_blackboard_owner.h"
#include "framework/fields/relations/relation_key.h"
#include "framework/fields/relations/relation_links.h"
#include "framework/fields/relations/relation_object.h"
#include "framework/fields/relations/relation_stack_definition.h"
#include "framework/variables/core/main_kinds.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun::test_support {

// A relation object: one link per key, owned by the main on its object.
class FakeRelationObject : public engine::Component, public IRelationObject {
public:
    IMainBehaviour* owner = nullptr;
    int walks = 0;

    void AddRelation(const RelationKey* key, IRelationObject* object) override {
        links_.Insert(key, object);
        added_.Invoke(key, object);
    }
    void RemoveRelation(const RelationKey* key) override {
        IRelationObject* removed = GetRelation(key);
        links_.Erase(key);
        removed_.Invoke(key, removed);
    }
    void RemoveAllRelations() override {
        while (!links_.empty()) RemoveRelation(links_.begin()->first);
    }
    bool HasRelative(const IRelationObject* object) const override {
        for (const auto& [key, linked] : links_)
            if (linked == object) return true;
        return false;
    }
    void TryAddRelation(const RelationKey* key, IRelationObject* object) override {
        if (!ContainsKey(key)) AddRelation(key, object);
    }
    void TryRemoveRelation(const RelationKey* key, IRelationObject*) override {
        if (ContainsKey(key)) RemoveRelation(key);
    }
    IRelationObject* GetRelation(const RelationKey* key) const override {
        IRelationObject* const* linked = links_.Find(key);
        return linked == nullptr ? nullptr : *linked;
    }
    IRelationObject* GetLinkedRelation(const RelationStack& keys) override {
        ++walks;
        return FollowRelationStack(this, keys);
    }
    const RelationMap& Objects() const override { return links_; }
    bool ContainsKey(const RelationKey* key) const override { return links_.Find(key) != nullptr; }
    IMainBehaviour* OwnerMain() const override { return owner; }
    IActor* OwnerActor() const override { return dynamic_cast<IActor*>(owner); }
    IUnit* OwnerUnit() const override { return dynamic_cast<IUnit*>(owner); }
    RelationEvent& onRelationAdded() override { return added_; }
    RelationEvent& onRelationRemoved() override { return removed_; }

private:
    RelationMap links_;
    RelationEvent added_;
    RelationEvent removed_;
};

// An actor: owns a blackboard and answers the relation operations through
// its own relation object.
class FakeActor : public engine::Component, public IActor, public IVariableBlackboardOwner, public IRelationObject {
public:
    IVariableBlackboard* blackboard = nullptr;
    FakeRelationObject* relation = nullptr;

    IVariableBlackboard* VariableBlackboard() const override { return blackboard; }
    void PrepareBlackboardIfNot() override {}

    void AddRelation(const RelationKey* key, IRelationObject* object) override { relation->AddRelation(key, object); }
    void RemoveRelation(const RelationKey* key) override { relation->RemoveRelation(key); }
    void RemoveAllRelations() override { relation->RemoveAllRelations(); }
    bool HasRelative(const IRelationObject* object) const override { return relation->HasRelative(object); }
    void TryAddRelation(const RelationKey* key, IRelationObject* object) override {
        relation->TryAddRelation(key, object);
    }
    void TryRemoveRelation(const RelationKey* key, IRelationObject* object) override {
        relation->TryRemoveRelation(key, object);
    }
    IRelationObject* GetRelation(const RelationKey* key) const override { return relation->GetRelation(key); }
    IRelationObject* GetLinkedRelation(const RelationStack& keys) override { return relation->GetLinkedRelation(keys); }
    const RelationMap& Objects() const override { return relation->Objects(); }
    bool ContainsKey(const RelationKey* key) const override { return relation->ContainsKey(key); }
    IMainBehaviour* OwnerMain() const override { return relation->OwnerMain(); }
    IActor* OwnerActor() const override { return relation->OwnerActor(); }
    IUnit* OwnerUnit() const override { return relation->OwnerUnit(); }
    RelationEvent& onRelationAdded() override { return relation->onRelationAdded(); }
    RelationEvent& onRelationRemoved() override { return relation->onRelationRemoved(); }
};

// A main without a blackboard of its own.
class FakeUnit : public engine::Component, public IUnit {};

// A main that is neither actor nor unit; its blackboard, if any, sits on a
// component beside it.
class FakeMain : public engine::Component, public IMainBehaviour {};

// The blackboard-owning component beside a FakeMain.
class FakeBlackboardOwner : public engine::Component, public IVariableBlackboardOwner {
public:
    IVariableBlackboard* blackboard = nullptr;
    IVariableBlackboard* VariableBlackboard() const override { return blackboard; }
    void PrepareBlackboardIfNot() override {}
};

// Builds actors, units and mains with their relation objects, and links them.
class RelationWorld {
public:
    // An actor with blackboard, its relation object on the same scene object.
    FakeActor* Actor(const std::string& name, IVariableBlackboard* blackboard) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        auto* relation = object->AddComponent<FakeRelationObject>();
        auto* actor = object->AddComponent<FakeActor>();
        actor->blackboard = blackboard;
        actor->relation = relation;
        relation->owner = actor;
        return actor;
    }
    // A relation object owned by a unit.
    FakeRelationObject* Unit(const std::string& name) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        auto* relation = object->AddComponent<FakeRelationObject>();
        relation->owner = object->AddComponent<FakeUnit>();
        return relation;
    }
    // A plain main whose blackboard is held by a component beside it.
    FakeMain* MainWithOwnerComponent(const std::string& name, IVariableBlackboard* blackboard) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->AddComponent<FakeBlackboardOwner>()->blackboard = blackboard;
        return object->AddComponent<FakeMain>();
    }
    RelationKey* Key(const std::string& name) {
        auto* key = engine::DataAsset::Create<RelationKey>();
        key->SetName(name);
        return key;
    }
    // A definition component starting at start (a component answering IRelationObject).
    RelationStackDefinition* Definition(engine::Component* start, RelationStack keys) {
        auto* definition = engine::SceneObject::Create("Definition")->AddComponent<RelationStackDefinition>();
        definition->SetRelationObject(start);
        definition->SetStack(std::move(keys));
        return definition;
    }

    static void Link(IRelationObject& from, const RelationKey* key, IRelationObject& to) { from.AddRelation(key, &to); }
};

// A world for the field roads. Every blackboard holds its own speed
// variable (the value tells which) and belongs to an actor; each actor X
// is linked under "pet" to the actor XPet.
//
//   Own      speed 1; "actor" holds Ally, "main" holds Stranger
//   Global   speed 4; "actor" holds Villain, "main" holds Hero; registered under Game
//   Hero 2 -> HeroPet 3    Ally 5 -> AllyPet 6    Stranger 7 -> StrangerPet 8
//   Villain 9 -> VillainPet 10    Guest 11 -> GuestPet 12
//
// toPet is a definition starting at Hero with the stack [pet]. Coins is a
// float key that no blackboard holds.
class FieldWorldTest : public ::testing::Test {
public:
    using Variables = std::vector<std::pair<const IVariableKeyProvider<>*, std::shared_ptr<IVariable<>>>>;

    struct Place {
        ListedBlackboard* board = nullptr;
        std::shared_ptr<CustomVariable<float>> speed;
        FakeActor* actor = nullptr;
    };

    RelationWorld world;
    floatCVK* speed = MakeKey<floatCVK>("speed");
    floatCVK* coins = MakeKey<floatCVK>("coins");
    ActorVariableKey* actorKey = MakeKey<ActorVariableKey>("actor");
    MainVariableKey* mainKey = MakeKey<MainVariableKey>("main");
    BlackboardKey* gameKey = BoardKey("Game");
    BlackboardKey* unregisteredKey = BoardKey("Nowhere");
    RelationKey* petKey = world.Key("pet");

    Place hero = At("Hero", 2), heroPet = At("HeroPet", 3);
    Place ally = At("Ally", 5), allyPet = At("AllyPet", 6);
    Place stranger = At("Stranger", 7), strangerPet = At("StrangerPet", 8);
    Place villain = At("Villain", 9), villainPet = At("VillainPet", 10);
    Place guest = At("Guest", 11), guestPet = At("GuestPet", 12);
    Place own = At("Own", 1, {{actorKey, Holding(ActorValue(ally.actor))}, {mainKey, Holding(MainValue(stranger.actor))}});
    Place global =
        At("Global", 4, {{actorKey, Holding(ActorValue(villain.actor))}, {mainKey, Holding(MainValue(hero.actor))}});
    RelationStackDefinition* toPet = nullptr;

    void SetUp() override {
        for (auto [from, to] : {std::pair{&hero, &heroPet}, {&ally, &allyPet}, {&stranger, &strangerPet},
                                {&villain, &villainPet}, {&guest, &guestPet}})
            RelationWorld::Link(*from->actor, petKey, *to->actor);
        GlobalBlackboardKeeper::Add(gameKey, global.board);
        toPet = world.Definition(hero.actor, {petKey});
    }

    Place At(const std::string& name, float speedValue, Variables more = {}) {
        Place place;
        place.speed = Holding(speedValue);
        more.emplace_back(speed, place.speed);
        place.board = MakeBoard(name, [&](ListedBlackboard& b) {
            for (auto& [key, variable] : more) b.Add(*key, variable);
        });
        place.actor = world.Actor(name + "Actor", place.board);
        return place;
    }

    static BlackboardKey* BoardKey(const std::string& id) {
        auto* key = engine::DataAsset::Create<BlackboardKey>();
        key->SetVariableConfigKeyID(id);
        key->SetName(id);
        return key;
    }
};

} // namespace kestrun::test_support
