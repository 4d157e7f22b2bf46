// The force and spawn window states: the two random draws per record and
// the force formula, pushed into real bodies; and spawned mains placed with
// a world-axis offset, initialised, recorded, announced and begun, in that
// order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "window_test_support.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/random.h"
#include "engine/core/loop/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "framework/animation/windows/force_spawn_window_states.h"
#include "framework/foundation/events/local_event_keeper.h"
#include "framework/foundation/pools/scene_object_pool_keeper.h"

namespace kestrun {
namespace {

using namespace test_support;
using AddForce = AnimationWindowEventAddForceState;
using SpawnMain = AnimationWindowEventSpawnMainState;

// Pushes bodies and spawns objects from animation windows, then checks velocities, positions and
// order. The fixture supplies a windowed character, and the tests use Put to store on its
// blackboard what a record looks up. A state is entered first, then windows of data->hit are
// opened and closed by hand. The force test fixes the random seed so the expected push can be
// worked out beforehand. In the spawn test a component and an event handler write into the same
// journal, so one list shows the whole order.
class ForceSpawnWindowStatesTest : public testing::Test {
protected:
    void SetUp() override {
        scene = ActiveScene("force");
        data = std::make_unique<WindowedCharacter>();
    }
    // Converts the value to the key's own value type before boxing, so a raw pointer is stored as
    // the type the key reads back.
    template <class K, class V>
    void Put(K* key, V value) {
        data->hero.board->SetValueOrCreateNewAndSet(*key, engine::Boxed::Of(typename K::ValueT(value)));
    }
    engine::Rigidbody* Body(const std::string& name) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->AddComponent<engine::BoxCollider>();
        auto* body = object->AddComponent<engine::Rigidbody>();
        // Without gravity the velocity after a step is the push alone.
        body->useGravity = false;
        return body;
    }

    engine::Scene* scene = nullptr;
    std::unique_ptr<WindowedCharacter> data;
};

TEST_F(ForceSpawnWindowStatesTest, EachRecordDrawsTwiceInOrderAndPushesItsBodyByTheFormula) {
    auto* left = Body("Left");
    auto* right = Body("Right");
    auto* leftKey = MakeKey<RigidbodyCVK>("left");
    auto* rightKey = MakeKey<RigidbodyCVK>("right");
    auto* directionKey = MakeKey<Vector3CVK>("direction");
    Put(leftKey, left);
    Put(rightKey, right);
    Put(directionKey, engine::Vector3{2, 0, 0}); // length 2 doubles the main force
    auto record = [&](RigidbodyCVK* body, KinoraPlayDataCVK* play, float magnitude) {
        AddForce::Setup setup;
        setup.GenericKey = data->hit;
        setup.Rigidbody.Key = body;
        setup.ForceDirection.Key = directionKey;
        setup.PlayData.Key = play;
        // A velocity change ignores mass, so the formula's result can be compared with the
        // velocity directly.
        setup.Mode = engine::ForceMode::VelocityChange;
        setup.ForceMagnitude = magnitude;
        setup.AdditiveForceMagnitudeRange = {0.0f, 1.0f};
        setup.UpwardsForceMagnitude = 3.0f;
        setup.AdditiveUpwardsForceMagnitudeRange = {0.0f, 2.0f};
        return setup;
    };
    auto* state = AuthoredState<AddForce>("Push", [&](AddForce& s) {
        // Both records share the window key, and one opening on data->play runs both, although the
        // second names the other play data.
        s.Setups() = {record(leftKey, data->playKey, 1.0f), record(rightKey, data->otherKey, 5.0f)};
    });
    state->CheckoutEnter(data->hero.actor);

    // The draws the state will make are made here first, in its order: additive magnitude, then
    // additive upward force, the first record before the second. Seeding again with 7 replays the
    // same four numbers; another order in the state would give other pushes.
    engine::Random::InitState(7);
    const float a1 = engine::Random::Range(0.0f, 1.0f), u1 = engine::Random::Range(0.0f, 2.0f);
    const float a2 = engine::Random::Range(0.0f, 1.0f), u2 = engine::Random::Range(0.0f, 2.0f);
    engine::Random::InitState(7);
    engine::LogCapture log;
    WindowedCharacter::Open(data->play, data->hit);
    EXPECT_EQ(log.Texts(engine::LogLevel::Info), (std::vector<std::string>{"Applying Force! Hero"}));
    engine::Application::Step(engine::Time::fixedDeltaTime());
    // The direction is not normalised: its length 2 multiplies the sum of base and random part, so
    // x lies between 2 and 4 and the upward part between 3 and 5.
    const engine::Vector3 leftPush{2.0f * (1.0f + a1), 3.0f + u1, 0.0f};
    const engine::Vector3 rightPush{2.0f * (5.0f + a2), 3.0f + u2, 0.0f};
    EXPECT_LT(engine::Vector3::Distance(left->velocity(), leftPush), 1e-4f);
    EXPECT_LT(engine::Vector3::Distance(right->velocity(), rightPush), 1e-4f);

    // A record whose body is gone still draws, and pushes nothing.
    engine::Object::DestroyImmediate(left->sceneObject());
    WindowedCharacter::Close(data->play, data->hit);
    WindowedCharacter::Open(data->play, data->hit, 1);
    engine::Application::Step(engine::Time::fixedDeltaTime());
    // Velocity builds up: the second push adds at least 2 x 5 = 10 along x. Losing the left body
    // does not keep the next record from running.
    EXPECT_GT(right->velocity().x, rightPush.x);
}

// A main that writes what is done to it, in order, into one journal.
struct JournalMain : engine::Component, IMainBehaviour {
    // One list for all instances, so the spawned copy, which the test cannot reach beforehand,
    // writes where the test reads. It lasts for the whole run, which is why the test clears it
    // first.
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> journal;
        return journal;
    }
    bool initialized = false, running = false;
    // Writes at the first call only, so an entry means a real change of state.
    void InitializeIfNot() override {
        if (!initialized) Journal().push_back("initialize");
        initialized = true;
    }
    void BeginIfNot() override {
        if (!running) Journal().push_back("begin");
        running = true;
    }
    bool IsInitialized() const override { return initialized; }
    bool IsRunning() const override { return running; }
    engine::Transform* MovementTransform() const override { return transform(); }
    static void Describe(engine::TypeBuilder<JournalMain>& t) { t.Base<engine::Component>(); }
};

TEST_F(ForceSpawnWindowStatesTest, ASpawnedMainIsPlacedInitialisedRecordedAnnouncedAndBegunInThatOrder) {
    engine::RegisterType<JournalMain>("WindowTestJournalMain");
    JournalMain::Journal().clear();
    engine::SceneObject* rocket = engine::SceneObject::CreateTemplate("Rocket");
    rocket->AddComponent<JournalMain>();
    engine::SceneObject* smoke = engine::SceneObject::CreateTemplate("Smoke"); // no main
    auto* keeper = engine::SceneObject::Create("Pools")->AddComponent<PointerModelSceneObjectPool>();
    keeper->TryAddPool(nullptr, rocket, {}, 1);
    keeper->TryAddPool(nullptr, smoke, {}, 1);
    auto* poolKey = MakeKey<ISceneObjectPoolKeeperCVK>("pool");
    Put(poolKey, engine::InterfaceRef<ISceneObjectPoolKeeper>(keeper));
    data->hero.actor->SetPoolFields(true, nullptr, poolKey);
    data->hero.actor->InitializeIfNot();

    auto* muzzle = engine::SceneObject::Create("Muzzle")->transform();
    muzzle->SetPosition({1, 2, 3});
    // The quarter turn tells the axes apart: an offset along the muzzle's own x would land at (1,
    // 2, 2), a world offset at (2, 2, 3).
    muzzle->SetRotation(engine::Quaternion::Euler({0, 90, 0}));
    auto* pointKey = MakeKey<TransformCVK>("point");
    auto* offsetKey = MakeKey<Vector3CVK>("offset");
    auto* startKey = MakeKey<SceneObjectCVK>("startSpawn");
    auto* endKey = MakeKey<SceneObjectCVK>("endSpawn");
    auto* spawnedKey = MakeKey<SceneObjectCVK>("spawned");
    auto* mainKey = MakeKey<IMainBehaviourCVK>("spawnedMain");
    Put(pointKey, muzzle);
    Put(offsetKey, engine::Vector3{1, 0, 0});
    Put(startKey, rocket);
    Put(endKey, smoke);
    // Empty values create the variables up front, so the handler below can read spawnedKey even if
    // nothing has been recorded yet.
    Put(spawnedKey, static_cast<engine::SceneObject*>(nullptr));
    Put(mainKey, engine::InterfaceRef<IMainBehaviour>());
    auto* announce = engine::DataAsset::Create<EventSignalContainer<>>();
    data->hero.actor->SetLocalEventKeeper(data->hero.object->AddComponent<LocalEventKeeper<>>());
    // Looks at the blackboard at the moment of the raise, which is how the journal tells an
    // announcement after the recording from one before it.
    data->hero.actor->RegisterLocalEvent(announce, Action<>([&] {
        const bool recorded = spawnedKey->Get(data->hero.board)->Value() != nullptr;
        JournalMain::Journal().push_back(recorded ? "announced after recording" : "announced early");
    }));
    auto* state = AuthoredState<SpawnMain>("Spawn", [&](SpawnMain& s) {
        SpawnMain::Setup setup;
        setup.GenericKey = data->hit;
        setup.SpawnPoint.Key = pointKey;
        setup.LocalSpawnOffset.Key = offsetKey;
        setup.StartSpawn.Key = startKey;
        setup.EndSpawn.Key = endKey;
        setup.LocalSpawnEvent = announce;
        setup.PlayData.Key = data->playKey;
        s.Setups() = {setup};
        s.SpawnedTemplate().Key = spawnedKey;
        s.SpawnedMain().Key = mainKey;
    });
    state->CheckoutEnter(data->hero.actor);
    WindowedCharacter::Open(data->play, data->hit);
    EXPECT_EQ(JournalMain::Journal(), (std::vector<std::string>{"initialize", "announced after recording", "begin"}));
    engine::SceneObject* spawned = spawnedKey->Get(data->hero.board)->Value().get();
    ASSERT_NE(spawned, nullptr);
    // The recorded object is a copy, not the template.
    EXPECT_NE(spawned, rocket);
    // One unit along world x, whatever the muzzle's turn; the muzzle's rotation.
    EXPECT_LT(engine::Vector3::Distance(spawned->transform()->position(), {2, 2, 3}), 1e-5f);
    EXPECT_TRUE(spawned->transform()->rotation() == muzzle->rotation());
    EXPECT_EQ(mainKey->Get(data->hero.board)->Value().get(), spawned->GetComponent<JournalMain>());

    // The end spawns the object without a main: placed, nothing recorded or raised.
    WindowedCharacter::Close(data->play, data->hit);
    // Smoke has no main, so it does not replace the rocket under spawnedKey, and neither the event
    // nor a begin adds to the three entries.
    EXPECT_EQ(spawnedKey->Get(data->hero.board)->Value().get(), spawned);
    EXPECT_EQ(JournalMain::Journal().size(), 3u);
}

} // namespace
} // namespace kestrun
