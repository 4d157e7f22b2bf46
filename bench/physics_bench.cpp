// Physics step and query costs, each beside its floor.
//   BM_PhysicsStep/N:       N boxes resting on a floor, one fixed step through our layer.
//   BM_PhysicsStepBullet/N: the same scene stepped by the library directly (the floor:
//                           our step should stay within 1.2x of it).
//   BM_Raycast/N:           one ray against N static colliders.
//   BM_RaycastNonAlloc/N:   RaycastNonAlloc through the same colliders into a buffer
//                           (allocations per call counted: none once warm).
//   BM_PhysicsStepStatics/N:     one step among N static colliders with a pooled body idle.
//   BM_EnableBodyAmongStatics/N: enable the pooled body, then one step (the body is
//                                put back while the clock is stopped). Target: at most 2x
//                                BM_PhysicsStepStatics/N.
//   BM_ToggleBodyAmongStatics/N: the pooled body disabled, a step, enabled, a step
//                                (allocations per cycle counted: none once warm).
//   BM_ContactHeavyStep/N:  N boxes resting on the floor, each with a handler that hears
//                           its stays: one step with its deliveries (allocations counted).

#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "allocation_counter.h"
#include "engine/core/loop/application.h"
#include "engine/core/scene/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/math/ray.h"

namespace {

constexpr float kStep = 0.02f;
constexpr int kSettleSteps = 100;

// Boxes of 1 m in rows of 20, 1.5 m apart, resting on the floor's top at y = 0.
engine::Vector3 BoxPosition(int i) {
    return {static_cast<float>(i % 20) * 1.5f - 15.0f, 0.5f, static_cast<float>(i / 20) * 1.5f - 15.0f};
}

// A 100 m floor with count dynamic unit boxes resting on it in rows.
std::vector<engine::SceneObject*> MakeFloorAndBoxes(int count) {
    using namespace engine;
    SceneObject* floor = SceneObject::Create("Floor");
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->size = {100, 1, 100};
    std::vector<SceneObject*> boxes;
    for (int i = 0; i < count; ++i) {
        SceneObject* box = SceneObject::Create("Box");
        box->transform()->SetPosition(BoxPosition(i));
        box->AddComponent<BoxCollider>();
        box->AddComponent<Rigidbody>();
        boxes.push_back(box);
    }
    return boxes;
}

void BM_PhysicsStep(benchmark::State& state) {
    using namespace engine;
    ResetEngineState();
    MakeFloorAndBoxes(static_cast<int>(state.range(0)));
    for (int i = 0; i < kSettleSteps; ++i) Physics::Simulate(kStep);
    for (auto _ : state) Physics::Simulate(kStep);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    ResetEngineState();
}
BENCHMARK(BM_PhysicsStep)->Arg(200);

struct BareWorld {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;

    ~BareWorld() {
        for (auto& o : objects) world.removeCollisionObject(o.get());
    }
};

void BM_PhysicsStepBullet(benchmark::State& state) {
    BareWorld w;
    w.world.setGravity(btVector3(0, -9.81f, 0));
    auto* floorShape = w.shapes.emplace_back(new btBoxShape(btVector3(50, 0.5f, 50))).get();
    auto floor = std::make_unique<btCollisionObject>();
    floor->setCollisionShape(floorShape);
    floor->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
    floor->setActivationState(DISABLE_DEACTIVATION);
    w.world.addCollisionObject(floor.get());
    w.objects.push_back(std::move(floor));
    for (int i = 0; i < state.range(0); ++i) {
        auto* shape = w.shapes.emplace_back(new btBoxShape(btVector3(0.5f, 0.5f, 0.5f))).get();
        btVector3 inertia;
        shape->calculateLocalInertia(1.0f, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, shape, inertia);
        auto body = std::make_unique<btRigidBody>(info);
        engine::Vector3 p = BoxPosition(i);
        body->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
        body->setActivationState(DISABLE_DEACTIVATION);
        w.world.addRigidBody(body.get());
        w.objects.push_back(std::move(body));
    }
    for (int i = 0; i < kSettleSteps; ++i) w.world.stepSimulation(kStep, 0, kStep);
    for (auto _ : state) w.world.stepSimulation(kStep, 0, kStep);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PhysicsStepBullet)->Arg(200);

void BM_Raycast(benchmark::State& state) {
    using namespace engine;
    ResetEngineState();
    for (int i = 0; i < state.range(0); ++i) {
        SceneObject* box = SceneObject::Create("Box");
        box->transform()->SetPosition(BoxPosition(i) + Vector3{0.0f, static_cast<float>(i % 7), 0.0f});
        box->AddComponent<BoxCollider>();
    }
    Physics::Simulate(kStep);
    RaycastHit hit;
    for (auto _ : state) {
        bool found = Physics::Raycast({-40, 0.5f, -15}, {1, 0, 0}, hit);
        benchmark::DoNotOptimize(found);
    }
    ResetEngineState();
}
BENCHMARK(BM_Raycast)->Arg(200);

void BM_RaycastNonAlloc(benchmark::State& state) {
    using namespace engine;
    ResetEngineState();
    for (int i = 0; i < state.range(0); ++i) {
        SceneObject* box = SceneObject::Create("Box");
        box->transform()->SetPosition(BoxPosition(i) + Vector3{0.0f, static_cast<float>(i % 7) * 0.1f, 0.0f});
        box->AddComponent<BoxCollider>();
    }
    Physics::Simulate(kStep);
    RaycastHit hits[32];
    Ray ray({-40, 0.5f, -15}, {1, 0, 0});
    Physics::RaycastNonAlloc(ray, hits); // warm
    const long before = bench::AllocationCount();
    for (auto _ : state) {
        int n = Physics::RaycastNonAlloc(ray, hits);
        benchmark::DoNotOptimize(n);
    }
    state.counters["allocs/call"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
    ResetEngineState();
}
BENCHMARK(BM_RaycastNonAlloc)->Arg(200);

// N static boxes in a grid, and one pooled body above them, inactive.
engine::SceneObject* StaticsWithPooledBody(int count) {
    using namespace engine;
    ResetEngineState();
    for (int i = 0; i < count; ++i) {
        SceneObject* box = SceneObject::Create("Static");
        box->transform()->SetPosition({static_cast<float>(i % 40) * 2.0f, 0.0f, static_cast<float>(i / 40) * 2.0f});
        box->AddComponent<BoxCollider>();
    }
    SceneObject* pooled = SceneObject::Create("Pooled");
    pooled->transform()->SetPosition({0, 50, 0});
    pooled->AddComponent<BoxCollider>();
    pooled->AddComponent<Rigidbody>()->useGravity = false;
    pooled->SetActive(false);
    for (int i = 0; i < 5; ++i) Physics::Simulate(kStep);
    return pooled;
}

void BM_PhysicsStepStatics(benchmark::State& state) {
    StaticsWithPooledBody(static_cast<int>(state.range(0)));
    for (auto _ : state) engine::Physics::Simulate(kStep);
    engine::ResetEngineState();
}
BENCHMARK(BM_PhysicsStepStatics)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_EnableBodyAmongStatics(benchmark::State& state) {
    engine::SceneObject* pooled = StaticsWithPooledBody(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        pooled->SetActive(true);
        engine::Physics::Simulate(kStep);
        state.PauseTiming();
        pooled->SetActive(false);
        engine::Physics::Simulate(kStep);
        state.ResumeTiming();
    }
    engine::ResetEngineState();
}
BENCHMARK(BM_EnableBodyAmongStatics)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_ToggleBodyAmongStatics(benchmark::State& state) {
    engine::SceneObject* pooled = StaticsWithPooledBody(static_cast<int>(state.range(0)));
    auto cycle = [&] {
        pooled->SetActive(true);
        engine::Physics::Simulate(kStep);
        pooled->SetActive(false);
        engine::Physics::Simulate(kStep);
    };
    cycle(); // warm
    const long before = bench::AllocationCount();
    for (auto _ : state) cycle();
    state.counters["allocs/cycle"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
    engine::ResetEngineState();
}
BENCHMARK(BM_ToggleBodyAmongStatics)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Hears every stay of its box.
class StayCounter final : public engine::Component {
public:
    long stays = 0;
    void OnCollisionStay(const engine::Collision& c) override { stays += c.contactCount(); }
};

void BM_ContactHeavyStep(benchmark::State& state) {
    using namespace engine;
    ResetEngineState();
    for (engine::SceneObject* box : MakeFloorAndBoxes(static_cast<int>(state.range(0)))) box->AddComponent<StayCounter>();
    for (int i = 0; i < kSettleSteps; ++i) Physics::Simulate(kStep);
    const long before = bench::AllocationCount();
    for (auto _ : state) Physics::Simulate(kStep);
    state.counters["allocs/step"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
    ResetEngineState();
}
BENCHMARK(BM_ContactHeavyStep)->Arg(200);

} // namespace
