/*
 * Tests the pools: clones of scriptable objects per original, plain objects per key, scene objects
 * per template, and the provider that hands out the global pools. Several cases follow an object
 * from retrieve to return and back, and check that misuse ends in a null or a log message rather
 * than in two users of one object. The class pools are static per key and value type, so their two
 * tests use different key types. Objects given to Destroy are gone after the next
 * Application::Step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "framework/foundation/pools/class_pool.h"
#include "framework/foundation/pools/default_pool_provider.h"
#include "framework/foundation/pools/injectable_scriptable_object.h"
#include "framework/foundation/pools/on_enable_timer_return_pool.h"
#include "framework/foundation/pools/scene_object_pool_adder.h"
#include "framework/foundation/pools/scriptable_object_pool.h"

using engine::SceneObject;
using kestrun::GeneralScriptableObjectPool;

namespace {

// A state asset that records its hooks.
class StateAsset : public kestrun::PoolableScriptableObject {
public:
    std::vector<std::string> hooks;
    int speed = 0;
    static void Describe(engine::TypeBuilder<StateAsset>& t) {
        t.Base<kestrun::PoolableScriptableObject>().Field<&StateAsset::speed>("speed");
    }

protected:
    void OnInitializeAsClone() override { hooks.push_back("clone"); }
    void OnCheckoutRetrieval() override { hooks.push_back("retrieval"); }
    void OnCheckoutReturn() override { hooks.push_back("return"); }
    void OnCheckoutDestroy() override { hooks.push_back("destroy"); }
};

class SOPoolTest : public testing::Test {
protected:
    void SetUp() override {
        engine::RegisterType<StateAsset>();
        original = engine::DataAsset::Create<StateAsset>();
        original->speed = 4;
    }
    GeneralScriptableObjectPool* pool = SceneObject::Create("pool")->AddComponent<GeneralScriptableObjectPool>();
    StateAsset* original = nullptr;
};

TEST_F(SOPoolTest, FreshOriginalIsRegisteredWithOneCloneAndASecondRetrieveMakesAnother) {
    // No Register call came before: Retrieve registers an unknown original itself and hands out
    // its first clone.
    StateAsset* first = pool->Retrieve(original);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(original->IsOriginal());
    EXPECT_TRUE(first->IsClone());
    EXPECT_EQ(first->Original(), original);
    EXPECT_EQ(first->speed, 4);
    StateAsset* second = pool->Retrieve(original);
    EXPECT_NE(second, first);
    EXPECT_EQ(pool->RegistryOf(original)->ActiveObjects.size(), 2u);
}

TEST_F(SOPoolTest, ReturnedCloneIsReusedWithItsHooksInOrder) {
    StateAsset* clone = pool->Retrieve(original);
    pool->Return(clone);
    // The idle clone comes back instead of a new one. OnInitializeAsClone ran once, at creation,
    // while the retrieval hook runs on both retrieves, hence clone, retrieval, return, retrieval.
    EXPECT_EQ(pool->Retrieve(original), clone);
    EXPECT_EQ(clone->hooks, (std::vector<std::string>{"clone", "retrieval", "return", "retrieval"}));
}

TEST_F(SOPoolTest, ACloneReturnedTwiceIsRefused) {
    StateAsset* clone = pool->Retrieve(original);
    pool->Return(clone);
    engine::LogCapture log;
    // Accepting the second return would put one clone in the idle list twice and later give it to
    // two users. The two retrieves at the end show the reverse: the first yields clone, the next a
    // different one.
    pool->Return(clone);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(pool->RegistryOf(original)->InActiveObjects.size(), 1u);
    EXPECT_EQ(pool->Retrieve(original), clone);
    EXPECT_NE(pool->Retrieve(original), clone);
}

TEST_F(SOPoolTest, MisuseTexts) {
    pool->Register(original, 0);
    engine::LogCapture log;
    pool->Register(original, 0);
    EXPECT_TRUE(log.Contains("This object is already initialized in another pool!"));

    auto* other = SceneObject::Create("other")->AddComponent<GeneralScriptableObjectPool>();
    // The original belongs to pool, so other may neither retrieve nor unregister it; the new asset
    // below has no owner at all and gets a different message.
    EXPECT_EQ(other->Retrieve(original), nullptr);
    EXPECT_TRUE(log.ContainsSubstring("Owner is not this pool for "));
    EXPECT_EQ(other->Unregister(original), nullptr);
    EXPECT_TRUE(log.Contains("Not owned by this pool"));
    EXPECT_EQ(pool->Unregister(engine::DataAsset::Create<StateAsset>()), nullptr);
    EXPECT_TRUE(log.Contains("Not Initialized"));
}

TEST_F(SOPoolTest, UnregisterOfAnOriginalDestroysItsClonesButKeepsIt) {
    StateAsset* active = pool->Retrieve(original);
    StateAsset* idle = pool->Retrieve(original);
    engine::Ref<StateAsset> activeRef(active);
    pool->Return(idle);
    EXPECT_EQ(pool->Unregister(original), original);
    // Read before the Step: the destroy hook has run by now, and the clone is gone once the step
    // is over.
    EXPECT_EQ(active->hooks.back(), "destroy");
    EXPECT_EQ(idle->hooks.back(), "destroy");
    engine::Application::Step(0.02f);
    EXPECT_EQ(activeRef, nullptr);
    // Unregister ends the clones, not the original or its registry, so Retrieve can make a new
    // clone at once.
    EXPECT_TRUE(pool->ContainsRegistry(original));
    StateAsset* fresh = pool->Retrieve(original);
    EXPECT_NE(fresh, nullptr);
}

struct Play {
    int frame = 0;
};

TEST(ClassPool, RetrieveReturnReuseAndMisuse) {
    using Pools = kestrun::ClassPoolDictionary<int, Play>;
    std::shared_ptr<Play> first = Pools::Retrieve(7);
    Pools::Return(7, first);
    // Also takes first out again, so it is active for the misuse below: the first Return(7) is
    // accepted, the second finds it no longer active and logs.
    EXPECT_EQ(Pools::Retrieve(7), first);
    engine::LogCapture log;
    Pools::Return(99, first); // no pool for the key: nothing
    EXPECT_EQ(log.Lines().size(), 0u);
    Pools::Return(7, first);
    Pools::Return(7, first);
    EXPECT_TRUE(log.Contains("Somethings really fishy, Play wasn't considered as active by this pool"));
}

TEST(ClassPool, InitializeAdoptsGivenObjectsAndSkipsARepeatedKey) {
    using Pools = kestrun::ClassPoolDictionary<std::string, Play>;
    auto given = std::make_shared<Play>();
    // Gives three idle objects: the 2 asked for plus given, which is listed twice but counted
    // once. The second "walk" is skipped; with its 5 the count would be 8.
    Pools::Initialize({{"walk", 2, {given, given}}, {"walk", 5, {}}});
    EXPECT_EQ(Pools::PoolOf("walk")->InactiveCount(), 3);
    EXPECT_EQ(Pools::Retrieve("walk"), given);
}

class Flag : public kestrun::IApplicationInjectedFlag {
public:
    bool value = false;
    bool IsAvailable() const override { return true; }
    bool Value() const override { return value; }
};

template <class T>
class Field : public kestrun::IGlobalPoolField<T> {
public:
    T* pool = nullptr;
    int resolved = 0;
    // Counts the calls and looks up nothing; the test sets pool itself.
    void GetGlobal() override { ++resolved; }
    T* Value() const override { return pool; }
};

TEST(DefaultPoolProvider, AnswersFollowReadinessAndInjection) {
    auto flag = std::make_shared<Flag>();
    auto goField = std::make_shared<Field<kestrun::ISceneObjectPoolKeeper>>();
    goField->pool = SceneObject::Create("keeper")->AddComponent<kestrun::PointerModelSceneObjectPool>();
    auto* injected = engine::DataAsset::Create<kestrun::EventSignalContainer<>>();
    SceneObject* holder = SceneObject::Create("provider");
    // Inactive before the component is added, so its start-up hooks wait for SetActive(true), when
    // fields, flag and event are in place.
    holder->SetActive(false);
    auto* provider = holder->AddComponent<kestrun::DefaultPoolProvider>();
    provider->SetPoolFields(nullptr, goField);
    provider->UseApplicationInjectedFlag(flag);
    provider->SetApplicationInjectedEvent(injected);
    holder->SetActive(true);

    engine::LogCapture log;
    EXPECT_EQ(kestrun::DefaultPoolProvider::GetGOPool(), nullptr);
    EXPECT_TRUE(log.Contains("Instance not ready!, returning null"));

    // Raising the event makes the provider ready and resolves the field once. The flag is still
    // false, so GetGOPool answers null, now with the other message; both conditions must hold.
    injected->Raise();
    EXPECT_TRUE(provider->IsReady());
    EXPECT_EQ(goField->resolved, 1);
    EXPECT_EQ(kestrun::DefaultPoolProvider::GetGOPool(), nullptr);
    EXPECT_TRUE(log.Contains("Application not injected, returning null"));

    flag->value = true;
    EXPECT_EQ(kestrun::DefaultPoolProvider::GetGOPool(), goField->pool);
    EXPECT_EQ(kestrun::DefaultPoolProvider::GetSOPool(), nullptr); // no field for it
}

TEST(DefaultPoolProvider, InjectedAtCreationResolvesTheFieldsTwice) {
    auto flag = std::make_shared<Flag>();
    flag->value = true;
    auto goField = std::make_shared<Field<kestrun::ISceneObjectPoolKeeper>>();
    SceneObject* holder = SceneObject::Create("provider");
    holder->SetActive(false);
    auto* provider = holder->AddComponent<kestrun::DefaultPoolProvider>();
    provider->SetPoolFields(nullptr, goField);
    provider->UseApplicationInjectedFlag(flag);
    // Activation finds the flag already true and gets ready without an event; the field is
    // resolved twice on this path, against once in the test above.
    holder->SetActive(true);
    EXPECT_TRUE(provider->IsReady());
    EXPECT_EQ(goField->resolved, 2);
}

TEST(DefaultPoolProvider, OutsidePlayTheAnswerIsNullWithoutMessage) {
    engine::Application::SetPlaying(false);
    engine::LogCapture log;
    // Outside play a null answer is expected and does not count as an error.
    EXPECT_EQ(kestrun::DefaultPoolProvider::GetSOPool(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

class KeeperField : public kestrun::ISceneObjectPoolKeeperField {
public:
    kestrun::ISceneObjectPoolKeeper* keeper = nullptr;
    void Get() override {}
    kestrun::ISceneObjectPoolKeeper* Value() const override { return keeper; }
};

TEST(SceneObjectPoolAdder, AddsItsPoolOnEachRaiseAndRemovesItWhenDestroyed) {
    SceneObject* templ = SceneObject::CreateTemplate("Coin");
    templ->AddComponent<kestrun::GOPoolMember>();
    auto* keeper = SceneObject::Create("keeper")->AddComponent<kestrun::PointerModelSceneObjectPool>();
    auto field = std::make_shared<KeeperField>();
    field->keeper = keeper;
    auto* event = engine::DataAsset::Create<kestrun::EventSignalContainer<>>();
    auto* adder = SceneObject::Create("adder")->AddComponent<kestrun::SceneObjectPoolAdder>();
    adder->Configure(templ, {}, 2, event, field);
    event->Raise();
    // ASSERT, because the next line uses the pool that PoolFor returns.
    ASSERT_TRUE(keeper->ContainsPool(templ));
    EXPECT_EQ(keeper->PoolFor(templ)->PoolObjectParent(), adder->transform());
    event->Raise(); // the earlier pool goes first
    EXPECT_TRUE(keeper->ContainsPool(templ));
    // Destroy is carried out by the following Step, and by then the adder has taken its pool out
    // of the keeper.
    engine::Object::Destroy(adder->sceneObject());
    engine::Application::Step(0.02f);
    EXPECT_FALSE(keeper->ContainsPool(templ));
}

TEST(SceneObjectPoolOverrider, OverridesAtGreetAndLogs) {
    SceneObject* templ = SceneObject::CreateTemplate("Coin");
    templ->AddComponent<kestrun::GOPoolMember>();
    auto* keeper = SceneObject::Create("keeper")->AddComponent<kestrun::PointerModelSceneObjectPool>();
    auto* overrider = SceneObject::Create("overrider")->AddComponent<kestrun::SceneObjectPoolOverrider>();
    kestrun::PoolInfo info;
    info.Template = templ;
    overrider->PoolSetupList() = {info};
    overrider->Configure(keeper);
    engine::LogCapture log;
    // Called by hand in place of a game mode. The capture starts after Configure, so the message
    // belongs to this call.
    overrider->OnGameModeGreet(false);
    EXPECT_TRUE(keeper->ContainsPool(templ));
    EXPECT_TRUE(log.Contains("Initialize Pool Overrider"));
}

TEST(OnEnableTimerReturnPool, ReturnsItsObjectTheDurationAfterEachEnable) {
    SceneObject* templ = SceneObject::CreateTemplate("Flash");
    templ->AddComponent<kestrun::GOPoolMember>();
    templ->AddComponent<kestrun::OnEnableTimerReturnPool>();
    kestrun::SceneObjectPool pool;
    pool.Initialize(SceneObject::Create("parent")->transform(), templ, {}, 0);
    for (int round = 0; round < 2; ++round) {
        SceneObject* flash = pool.Retrieve();
        flash->GetComponent<kestrun::OnEnableTimerReturnPool>()->Configure(2.0f, flash->GetComponent<kestrun::GOPoolMember>());
        // The duration counts from an enable, so the object is switched off and on after Configure
        // to start a full 2.0 seconds.
        flash->SetActive(false);
        flash->SetActive(true);
        // 19 steps of 0.1 make 1.9 seconds, still active. Two more reach 2.1, which is past 2.0
        // even if the summed floats fall a little short.
        for (int i = 0; i < 19; ++i) engine::Application::Step(0.1f);
        EXPECT_TRUE(pool.IsActiveInPool(flash)) << round;
        engine::Application::Step(0.1f);
        engine::Application::Step(0.1f);
        EXPECT_TRUE(pool.IsInactiveInPool(flash)) << round;
    }
}

TEST(InjectableScriptableObject, HookRunsOnce) {
    struct Counted : kestrun::InjectableScriptableObject {
        int hits = 0;
        void OnInjected() override { ++hits; }
    };
    auto* asset = engine::DataAsset::Create<Counted>();
    asset->CheckoutInjection();
    // The first call marks the asset as injected, so the repeat does not run the hook.
    asset->CheckoutInjection();
    EXPECT_EQ(asset->hits, 1);
    EXPECT_TRUE(asset->IsInjected());
}

} // namespace
