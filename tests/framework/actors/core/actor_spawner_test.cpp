// The spawner: its probability rule, the reused result list, placing and
// the replacement values, and the self spawn through action keys.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "../actors_test_support.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/random.h"
#include "framework/actors/core/spawning/actor_spawner.h"
#include "framework/foundation/pools/go_pool_member.h"
#include "framework/foundation/pools/scene_object_pool_keeper.h"

namespace kestrun {
namespace {

// Runs the test's code when asked to import.
class ScriptedImporter : public VariableBlackboardImporterBase {
public:
    // May stay empty, in which case ImportVariables does nothing.
    std::function<void()> onImport;
    void ImportVariables() override {
        if (onImport) onImport();
    }
    static void Describe(engine::TypeBuilder<ScriptedImporter>& t) { t.Base<VariableBlackboardImporterBase>(); }
};

// Prepares a spawner, a pooled prototype and two boards with separate roles: asker supplies the
// pool keeper and probability for a spawn, while replacement holds the values that the spawned
// actor should end up with.
struct SpawnerFixture : ::testing::Test {
    test_support::World world;
    ActorSpawner* spawner = engine::SceneObject::Create("Spawner")->AddComponent<ActorSpawner>();
    StrippedActor* prototype = world.MakeActor("Walker");
    PointerModelSceneObjectPool* keeper = engine::SceneObject::Create("Pools")->AddComponent<PointerModelSceneObjectPool>();
    VariableBlackboard* replacement = engine::SceneObject::Create("Replacement")->AddComponent<VariableBlackboard>();
    VariableBlackboard* asker = engine::SceneObject::Create("Asker")->AddComponent<VariableBlackboard>();
    ISceneObjectPoolKeeperCVK* poolKey = test_support::MakeKey<ISceneObjectPoolKeeperCVK>("Pool");
    floatCVK* probabilityKey = test_support::MakeKey<floatCVK>("SpawnProbability");
    floatCVK* speed = test_support::MakeKey<floatCVK>("Speed");
    floatCVK* armor = test_support::MakeKey<floatCVK>("Armor");

    SpawnerFixture() {
        engine::RegisterType<ScriptedImporter>("ScriptedImporter");
        engine::SceneObject* prototypeObject = prototype->sceneObject();
        prototypeObject->AddComponent<GOPoolMember>();
        // The prototype is switched off, so a clone that turns out active must have been activated
        // on the way.
        prototypeObject->SetActive(false);
        // The prototype holds Speed 1 and no Armor. The replacement board has Speed 3 and Armor 7,
        // so one spawn covers both overwriting a value and creating one.
        Put(prototype->VariableBlackboard(), *speed, 1.0f);
        keeper->TryAddPool(nullptr, prototypeObject, {}, 0);
        Put(replacement, *speed, 3.0f);
        Put(replacement, *armor, 7.0f);
        spawner->SetTemplate(prototypeObject);
        spawner->SetReplacement(replacement, nullptr);
        spawner->SetPoolModelCVK(poolKey);
        spawner->SetSpawnProbabilityCVK(probabilityKey);
        spawner->transform()->SetPosition({4.0f, 0.0f, 2.0f});
        // Only the keeper goes in here. The probability is left out until SpawnWith writes it,
        // which lets a test ask with none set.
        Put(asker, *poolKey, keeper);
    }
    template <class K, class V>
    static void Put(IVariableBlackboard* blackboard, const K& key, V value) {
        // The value is converted to the key's own ValueT before boxing, so a plain pointer or
        // float is stored in the type the key reads.
        blackboard->SetValueOrCreateNewAndSet(key, engine::Boxed::Of(typename K::ValueT(value)));
    }
    // The returned reference is the spawner's own list, so its contents last only until the next
    // spawn.
    const ActorSpawnHandler::SpawnedActors& SpawnWith(float probability) {
        Put(asker, *probabilityKey, probability);
        return spawner->ProbabilitySpawn(asker);
    }
    int SpawnsIn(int draws, float probability) {
        int spawned = 0;
        // Adds up list sizes, so a draw that misses counts as 0 and one that spawns counts as 1.
        for (int i = 0; i < draws; ++i) spawned += static_cast<int>(SpawnWith(probability).size());
        return spawned;
    }
};

TEST_F(SpawnerFixture, OneAlwaysSpawnsZeroAndNegativeDoNot) {
    EXPECT_EQ(SpawnsIn(40, 1.0f), 40);
    EXPECT_EQ(SpawnsIn(40, 0.0f), 0);
    EXPECT_EQ(SpawnsIn(40, -0.5f), 0);
}

TEST_F(SpawnerFixture, ADrawEqualToTheProbabilitySpawnsAndOneAboveItDoesNot) {
    engine::Random::InitState(11);
    // Saving and restoring the generator state makes the spawner's draw repeat the value just
    // read. The rule can then be tested at its exact edge, where draw <= probability spawns.
    const engine::Random::State before = engine::Random::GetState();
    const float draw = engine::Random::value();
    engine::Random::SetState(before);
    EXPECT_EQ(SpawnWith(draw).size(), 1u);
    engine::Random::SetState(before);
    // nextafter gives the closest float below the draw, the smallest step that turns a hit into a
    // miss.
    EXPECT_TRUE(SpawnWith(std::nextafter(draw, -1.0f)).empty());
}

TEST_F(SpawnerFixture, TheResultListIsReusedAndClearedByTheNextCall) {
    const auto& first = SpawnWith(1.0f);
    ASSERT_EQ(first.size(), 1u);
    // The pointer is copied out now because first and second name the same list. After the next
    // call first[0] would already show the new actor.
    Actor* firstActor = first[0].get();
    const auto& second = SpawnWith(1.0f);
    EXPECT_EQ(&first, &second);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NE(second[0].get(), firstActor) << "the first call's actor is gone from the list";
    // A miss still clears the list, so an earlier result can't be mistaken for a fresh one.
    const auto& missed = SpawnWith(-1.0f);
    EXPECT_EQ(&missed, &first);
    EXPECT_TRUE(missed.empty());
}

TEST_F(SpawnerFixture, AProbabilitySpawnIsPlacedAndFilledButNotBegun) {
    auto* particle = engine::SceneObject::Create("Puff")->AddComponent<engine::ParticleSystem>();
    spawner->SetSpawnParticle(particle);
    // at(0) throws if nothing was spawned, where plain indexing would read past the end of an
    // empty list.
    Actor* actor = SpawnWith(1.0f).at(0).get();
    EXPECT_NE(actor, prototype);
    EXPECT_FALSE(actor->IsRunning()) << "the caller begins it";
    EXPECT_EQ(actor->transform()->parent(), spawner->transform());
    EXPECT_EQ(actor->transform()->position(), spawner->transform()->position());
    IVariableBlackboard* blackboard = actor->VariableBlackboard();
    EXPECT_EQ(blackboard->Get(*speed, false)->Value(), 3.0f) << "a held key takes the replacement value";
    ASSERT_NE(blackboard->Get(*armor, false), nullptr) << "a missing key is created";
    EXPECT_EQ(blackboard->Get(*armor, false)->Value(), 7.0f);
    EXPECT_TRUE(particle->isPlaying());
}

TEST_F(SpawnerFixture, OneKeyForBothInitializesThenSelfSpawnsAndBegins) {
    auto* own = spawner->sceneObject()->AddComponent<VariableBlackboard>();
    auto* importer = spawner->sceneObject()->AddComponent<ScriptedImporter>();
    // The keeper reaches this board only when the importer runs. A spawn that came before the
    // initialize step would find no pool.
    importer->onImport = [&] { Put(own, *poolKey, keeper); };
    spawner->SetOwnBlackboard(own, importer);
    auto* group = engine::SceneObject::Create("Crowd")->AddComponent<ActorGroup>();
    spawner->SetActorGroup(group);
    auto* key = engine::DataAsset::Create<ActionKey<>>();
    // With one key in both slots, a single invocation has to run both steps, initialize first.
    // This board never gets a spawn probability, and the self spawn goes ahead without one.
    spawner->SetKeys(key, key);
    InvokeActionKey(spawner->sceneObject(), key);
    ASSERT_EQ(group->Count(), 1u) << "the pool keeper came from the initialize step";
    IActor* actor = group->Actors()[0];
    EXPECT_TRUE(actor->IsRunning());
    EXPECT_TRUE(dynamic_cast<Actor*>(actor)->sceneObject()->activeSelf());
    InvokeActionKey(spawner->sceneObject(), engine::DataAsset::Create<ActionKey<>>());
    EXPECT_EQ(group->Count(), 1u) << "an unknown key does nothing";
}

TEST_F(SpawnerFixture, AMissingProbabilityOrPoolKeeperSpawnsNothing) {
    engine::LogCapture log;
    // The asker has a keeper but no probability, and the next board has a probability but no
    // keeper, so each call lacks exactly one thing.
    EXPECT_TRUE(spawner->ProbabilitySpawn(asker).empty());
    auto* noPool = engine::SceneObject::Create("NoPool")->AddComponent<VariableBlackboard>();
    Put(noPool, *probabilityKey, 1.0f);
    EXPECT_TRUE(spawner->ProbabilitySpawn(noPool).empty());
    EXPECT_TRUE(log.Contains("Spawner has no pool keeper or no template to spawn from."));
}

} // namespace
} // namespace kestrun
