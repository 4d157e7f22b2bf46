/*
 * Checks the life of pooled objects, from a manager's definitions to instances taken and returned.
 * A definition pairs a template with a count, and the pools are built during the first frame after
 * activation, so most tests step once before taking anything. From then on GetObject hands out an
 * active instance and BackToPool deactivates it and queues it again. Counts come from the
 * definitions before the build and from the queue after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/random.h"
#include "engine/core/scene/scene_object.h"
#include "engine/render/particle_system.h"
#include "studio/pools/pool_manager.h"

namespace {

using engine::SceneObject;
using velmor::IPoolableObject;
using velmor::PooledParticle;
using velmor::PoolManager;

// A template carrying the ready-made poolable under a pool name.
PooledParticle* Template(const std::string& poolName) {
    SceneObject* object = SceneObject::CreateTemplate(poolName);
    object->AddComponent<engine::ParticleSystem>();
    auto* particle = object->AddComponent<PooledParticle>();
    // Lookups go by this name, not by the template, so two templates may clash on it.
    particle->poolName = poolName;
    return particle;
}

// A manager configured before it wakes, as content would.
PoolManager* Manager(std::vector<std::pair<PooledParticle*, int>> definitions) {
    SceneObject* object = SceneObject::Create("Pools");
    // Inactive until the definitions are in, so the manager cannot wake with an empty map.
    object->SetActive(false);
    auto* manager = object->AddComponent<PoolManager>();
    // The key is the poolable itself, so two templates with the same pool name remain two entries.
    for (auto& [poolable, count] : definitions) manager->PoolObjects[velmor::PoolableRef(poolable)] = count;
    object->SetActive(true);
    return manager;
}

// Reads the manager from inside a frame's updates.
class Probe : public engine::Component {
public:
    // Update reads this without a null check, so it must be set before the first frame.
    PoolManager* pools = nullptr;
    // Gains one entry per Update, which shows the state the manager had in each frame.
    std::vector<bool> builtInUpdate;
    void Update() override { builtInUpdate.push_back(pools->IsInitialized()); }
};

TEST(PoolManager, AnswersConfiguredCountsUntilBuiltThenCountsTheQueue) {
    PoolManager* pools = Manager({{Template("Spark"), 3}, {Template("Smoke"), 1}});
    auto* probe = SceneObject::Create("Probe")->AddComponent<Probe>();
    probe->pools = pools;

    // Nothing can be taken before the build, yet the counts already answer from the definitions: 3
    // for Spark and 3 + 1 = 4 in all.
    EXPECT_FALSE(pools->HasObject("Spark"));
    EXPECT_FALSE(pools->EntryExist("Spark"));
    EXPECT_EQ(pools->GetObject("Spark"), nullptr);
    EXPECT_EQ(pools->GetRandom(), nullptr);
    EXPECT_EQ(pools->GetPoolableCount("Spark"), 3);
    EXPECT_EQ(pools->GetAllPoolableCount(), 4);

    engine::LogCapture log;
    engine::Application::Step(0.02f);
    EXPECT_TRUE(pools->IsInitialized());
    EXPECT_EQ(probe->builtInUpdate, (std::vector<bool>{false})); // not during the first frame's updates
    EXPECT_TRUE(log.Contains("Pool manager initialized"));
    // One child for each configured instance, 3 + 1, parented under the manager.
    EXPECT_EQ(pools->transform()->childCount(), 4);

    std::vector<IPoolableObject*> taken;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(pools->HasObject("Spark"));
        taken.push_back(pools->GetObject("Spark"));
        EXPECT_TRUE(taken.back()->SceneObject()->activeSelf());
        EXPECT_EQ(pools->GetPoolableCount("Spark"), 2 - i);
    }
    // A drained pool has no object to give, but its entry still exists; the two queries differ
    // only in this state.
    EXPECT_FALSE(pools->HasObject("Spark"));
    EXPECT_TRUE(pools->EntryExist("Spark"));
    for (int i = 0; i < 3; ++i) {
        pools->BackToPool(taken[static_cast<size_t>(i)]);
        EXPECT_EQ(pools->GetPoolableCount("Spark"), i + 1);
        EXPECT_FALSE(taken[static_cast<size_t>(i)]->SceneObject()->activeSelf());
    }
}

TEST(PoolManager, UnknownNameIsLoggedAndAnsweredWithTheTotal) {
    PoolManager* pools = Manager({{Template("Spark"), 3}, {Template("Smoke"), 2}});
    engine::Application::Step(0.02f);
    pools->GetObject("Smoke");

    engine::LogCapture log;
    // The total counts queued instances: 3 + 2 configured, less the one Smoke taken above, gives
    // 4.
    EXPECT_EQ(pools->GetPoolableCount("Fire"), 4);
    EXPECT_TRUE(log.Contains("MISSING POOLABLE!!!"));
}

TEST(PoolManager, RandomPickOfAnEmptyPoolAnswersNoneWithoutASecondDraw) {
    PoolManager* pools = Manager({{Template("Spark"), 1}, {Template("Empty"), 0}});
    engine::Application::Step(0.02f);
    IPoolableObject* spark = pools->GetObject("Spark");
    ASSERT_NE(spark, nullptr);
    pools->BackToPool(spark);

    // A fixed seed makes the sequence of picks repeatable.
    engine::Random::InitState(7);
    int none = 0;
    for (int i = 0; i < 200; ++i) {
        IPoolableObject* picked = pools->GetRandom();
        if (picked == nullptr) {
            ++none;
        } else {
            EXPECT_EQ(picked->Name(), "Spark");
            // The pool holds a single Spark, so without this return every later pick would answer
            // none.
            pools->BackToPool(picked);
        }
    }
    // With one draw between two pools about 100 of the 200 picks hit the empty one. A second draw
    // after a miss would bring that down to about 50, below the lower bound.
    EXPECT_GT(none, 70);
    EXPECT_LT(none, 130);
}

TEST(PoolManager, AHandleToADestroyedPoolableIsAMiss) {
    PoolManager* pools = Manager({{Template("Spark"), 1}});
    engine::Application::Step(0.02f);
    // Taking the only instance leaves the queue empty, so a count of 0 at the end proves the dead
    // handle was not queued.
    const velmor::PoolableRef spark(pools->GetObject("Spark"));
    ASSERT_NE(spark.get(), nullptr);
    engine::Object::DestroyImmediate(spark->SceneObject());
    pools->BackToPool(spark);
    EXPECT_EQ(pools->GetPoolableCount("Spark"), 0);
}

TEST(PoolManager, SameNameTwiceNeverReportsItselfBuilt) {
    PoolManager* pools = Manager({{Template("Spark"), 1}, {Template("Spark"), 1}});
    engine::LogCapture log;
    engine::Application::Step(0.02f);
    // The clash shows up only when the pools are built, so the frame has to run before the manager
    // can report it.
    EXPECT_FALSE(pools->IsInitialized());
    EXPECT_TRUE(log.Contains("PoolManager: two pools are named Spark"));
}

TEST(PoolManager, ParticleHandedOutPlaysAndReturnsWhenItStops) {
    PoolManager* pools = Manager({{Template("Spark"), 1}});
    engine::Application::Step(0.02f);

    // GetObject answers the interface; the cast reaches the component, whose scene object carries
    // the particle system.
    auto* spark = dynamic_cast<PooledParticle*>(pools->GetObject("Spark"));
    ASSERT_NE(spark, nullptr);
    auto* system = spark->sceneObject()->GetComponent<engine::ParticleSystem>();
    EXPECT_TRUE(system->isPlaying());
    EXPECT_EQ(pools->GetPoolableCount("Spark"), 0);

    // Stopping lets the live particles run out: the system reports stopped
    // once the last has gone.
    system->Stop();
    EXPECT_EQ(pools->GetPoolableCount("Spark"), 0);
    // Runs slightly past one particle lifetime in steps of 0.1, so that even the last particle
    // emitted has expired.
    for (float t = 0; t <= system->startLifetime + 0.1f; t += 0.1f) engine::Application::Step(0.1f);
    EXPECT_EQ(pools->GetPoolableCount("Spark"), 1);
    EXPECT_FALSE(spark->sceneObject()->activeSelf());
}

TEST(PoolManager, DefinitionsSurviveTheirStoredForm) {
    PooledParticle* spark = Template("Spark");
    PoolManager* pools = Manager({{spark, 2}});
    pools->OnBeforeSerialize();
    // Emptying the live map ensures that the entry found afterwards was rebuilt from the stored
    // form, and with the same template pointer. No frame is needed, as only the definitions are
    // checked.
    pools->PoolObjects.Clear();
    pools->OnAfterDeserialize();
    ASSERT_EQ(pools->PoolObjects.size(), 1u);
    EXPECT_EQ(pools->PoolObjects.EntryAt(0).first.get(), spark);
    EXPECT_EQ(pools->PoolObjects.EntryAt(0).second, 2);
}

} // namespace
