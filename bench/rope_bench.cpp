// Rope solver cost, beside its floor and beside the library's soft-body ropes.
//   BM_RopeStep/N:               N ropes of 50 particles pinned at both ends, resting on
//                                a box; one rope-solver fixed step (default substeps and
//                                iterations), the ropes kept awake.
//   BM_RopeStepAsleep/N:         the same ropes once they sleep.
//   BM_RopeStepFloor/N:          the same distance constraints and pins projected in a
//                                plain loop, without collisions, bending or coupling.
//   BM_RopeStepBulletSoftBody/N: the same ropes as the library's soft-body ropes (same
//                                particle count, substeps and iterations) on the same box.
// Targets: BM_RopeStep/50 at most 0.25 ms, at least 2x faster than the soft bodies, at
// most 3x the floor.

#include <benchmark/benchmark.h>

#include <BulletSoftBody/btSoftBodyHelpers.h>
#include <BulletSoftBody/btSoftBodyRigidBodyCollisionConfiguration.h>
#include <BulletSoftBody/btSoftRigidDynamicsWorld.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "engine/rope/rope.h"
#include "engine/rope/rope_blueprint.h"
#include "engine/rope/rope_collider.h"
#include "engine/rope/rope_cursor.h"
#include "engine/rope/rope_solver.h"

namespace {

constexpr float kStep = 0.02f;
// Tied to kSpan: 4.9 m at 0.1 m spacing is 49 segments, hence 50 particles. Change one and the
// other must follow, or the benchmarks no longer compare equal ropes.
constexpr int kParticles = 50;
// Used by the floor and the soft bodies only. RunRopeStep keeps the solver's own value and reports
// it as a counter, so a mismatch shows up in the results.
constexpr int kSubsteps = 8; // the solver's default
constexpr float kSpan = 4.9f;
constexpr int kSettleSteps = 50;
// 2560 is 2048 + 512, so the upper half has bits 11 and 9 set. The floor's filter sets bit 9 in
// its lower half and the pins set bit 6, so the floor's bit is among the rope's upper bits and the
// pins' bit is not.
constexpr int32_t kRopeFilter = (2560 << 16) | (1 << 7);

// With 50 ropes the last lies at z = 14.7, well inside the box, which covers z from -7.5 to 22.5.
float RopeZ(int i) { return static_cast<float>(i) * 0.3f; }

// Callers place pins at y = 0.06 with a radius of 0.05, so the sphere clears the box's top at y =
// 0 by 0.01.
engine::RopeCollider* MakePin(engine::Vector3 at) {
    using namespace engine;
    SceneObject* o = SceneObject::Create("Pin");
    o->transform()->SetPosition(at);
    o->AddComponent<SphereCollider>()->radius = 0.05f;
    RopeCollider* rc = o->AddComponent<RopeCollider>();
    // Built as unsigned because the top bit is set, which a positive int32_t cannot hold.
    rc->filter = static_cast<int32_t>(0xFFFF0000u | (1u << 6));
    return rc;
}

// Ropes resting on a box; awake: each step they are told their constraints
// changed, which keeps them out of sleep.
void RunRopeStep(benchmark::State& state, bool awake) {
    using namespace engine;
    ResetEngineState();
    Physics::SetGravity({0, -9.81f, 0});
    SceneObject* floor = SceneObject::Create("Floor");
    floor->transform()->SetPosition({2.5f, -0.5f, 7.5f});
    floor->AddComponent<BoxCollider>()->size = {20, 1, 30};
    floor->AddComponent<RopeCollider>()->filter = static_cast<int32_t>(0xFFFF0000u | (1u << 9));
    RopeSolver* solver = SceneObject::Create("Solver")->AddComponent<RopeSolver>();
    for (int r = 0; r < state.range(0); ++r) {
        RopeCollider* a = MakePin({0, 0.06f, RopeZ(r)});
        RopeCollider* b = MakePin({kSpan, 0.06f, RopeZ(r)});
        SceneObject* o = SceneObject::Create("solver");
        o->transform()->SetParent(solver->transform());
        // Placed on the first pin, so the path from zero to kSpan along x ends at the second pin.
        o->transform()->SetPosition(a->transform()->position());
        Rope* rope = o->AddComponent<Rope>();
        auto* bp = DataAsset::Create<RopeBlueprint>();
        bp->path.AddControlPoint({}, {}, {}, Vector3::Up(), 0.1f, 0.1f, 1, kRopeFilter, Color{}, "Hook start");
        bp->path.AddControlPoint({kSpan, 0, 0}, {}, {}, Vector3::Up(), 0.1f, 0.1f, 1, kRopeFilter, Color{}, "Hook end");
        bp->GenerateImmediate(); // 4.9 m at 0.1 m: 50 particles
        rope->SetBlueprint(bp);
        RopePinConstraint pins[2];
        pins[0].collider = a;
        // Generation has to come first, since the index is read from its result: 50 particles give
        // 49, the far end. The first pin keeps its default particle.
        pins[1].particle = bp->activeParticleCount() - 1;
        pins[1].collider = b;
        rope->AddPinBatch(pins);
    }
    // Also called inside the timed loop, so the awake figure includes the cost of these rebuild
    // calls.
    auto stir = [&] {
        if (awake)
            for (Rope* rope : solver->ropes()) rope->RebuildConstraintsFromElements();
    };
    for (int i = 0; i < kSettleSteps; ++i) {
        stir();
        // Settling runs whole engine frames, while the timed loop calls the solver directly and
        // leaves the rest of the frame out.
        Application::Step(kStep);
    }
    for (auto _ : state) {
        stir();
        solver->Step(kStep);
    }
    // Shows which case was really measured: with 50 ropes, 50 means all were asleep at the end and
    // 0 means none were.
    int sleeping = 0;
    for (const Rope* rope : solver->ropes()) sleeping += rope->sleeping() ? 1 : 0;
    state.counters["substeps"] = static_cast<double>(solver->substeps);
    state.counters["iterations"] = static_cast<double>(solver->iterations);
    state.counters["sleeping"] = sleeping;
    ResetEngineState();
}

void BM_RopeStep(benchmark::State& state) { RunRopeStep(state, true); }
BENCHMARK(BM_RopeStep)->Arg(50)->Unit(benchmark::kMicrosecond);

void BM_RopeStepAsleep(benchmark::State& state) { RunRopeStep(state, false); }
BENCHMARK(BM_RopeStepAsleep)->Arg(50)->Unit(benchmark::kMicrosecond);

// Each substep predicts positions under gravity, shortens stretched segments, puts the ends back
// and derives velocities from the movement. Coordinates lie in flat arrays, three floats per
// particle, rope after rope.
void BM_RopeStepFloor(benchmark::State& state) {
    size_t ropes = static_cast<size_t>(state.range(0)), n = ropes * kParticles;
    std::vector<float> x(n * 3), prev(n * 3), v(n * 3, 0.0f), w(n, 10.0f);
    float rest = kSpan / (kParticles - 1);
    for (size_t r = 0; r < ropes; ++r)
        for (size_t k = 0; k < kParticles; ++k) {
            size_t i = r * kParticles + k;
            x[i * 3] = rest * static_cast<float>(k);
            x[i * 3 + 1] = 0.06f;
            x[i * 3 + 2] = RopeZ(static_cast<int>(r));
        }
    std::vector<float> pins(x);
    float h = kStep / kSubsteps;
    for (auto _ : state) {
        for (int s = 0; s < kSubsteps; ++s) {
            for (size_t i = 0; i < n; ++i) {
                v[i * 3 + 1] -= 9.81f * h;
                for (int c = 0; c < 3; ++c) {
                    prev[i * 3 + c] = x[i * 3 + c];
                    x[i * 3 + c] += v[i * 3 + c] * h;
                }
            }
            for (size_t r = 0; r < ropes; ++r)
                for (size_t k = 0; k + 1 < kParticles; ++k) {
                    size_t a = (r * kParticles + k) * 3, b = a + 3;
                    float dx = x[b] - x[a], dy = x[b + 1] - x[a + 1], dz = x[b + 2] - x[a + 2];
                    float len = std::sqrt(dx * dx + dy * dy + dz * dz);
                    // Slack segments are left alone, so the rope resists stretching but not
                    // folding.
                    if (len <= rest || len < 1e-9f) continue;
                    // With rest 0.1 and len 0.12 this is 0.02 / 0.24, about 0.083. Each end then
                    // moves 0.083 of the 0.12 gap, or 0.01, which brings the length back to 0.1.
                    float s2 = (len - rest) / (len * 2.0f);
                    x[a] += dx * s2, x[a + 1] += dy * s2, x[a + 2] += dz * s2;
                    x[b] -= dx * s2, x[b + 1] -= dy * s2, x[b + 2] -= dz * s2;
                }
            // Runs after the projection, which moves the ends too, and before the velocities are
            // taken, so pinned ends come out with zero velocity.
            for (size_t r = 0; r < ropes; ++r)
                for (size_t k : {size_t{0}, size_t{kParticles - 1}})
                    for (int c = 0; c < 3; ++c) x[(r * kParticles + k) * 3 + c] = pins[(r * kParticles + k) * 3 + c];
            for (size_t i = 0; i < n * 3; ++i) v[i] = (x[i] - prev[i]) / h;
        }
        benchmark::DoNotOptimize(x.data());
    }
    state.counters["substeps"] = kSubsteps;
    state.counters["iterations"] = 1;
}
BENCHMARK(BM_RopeStepFloor)->Arg(50)->Unit(benchmark::kMicrosecond);

void BM_RopeStepBulletSoftBody(benchmark::State& state) {
    auto config = std::make_unique<btSoftBodyRigidBodyCollisionConfiguration>();
    auto dispatcher = std::make_unique<btCollisionDispatcher>(config.get());
    auto broadphase = std::make_unique<btDbvtBroadphase>();
    auto solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    auto world = std::make_unique<btSoftRigidDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(), config.get());
    world->setGravity({0, -9.81f, 0});
    btSoftBodyWorldInfo& info = world->getWorldInfo();
    // Soft bodies take their gravity from this world info, not from the world's setGravity, so
    // both are set.
    info.m_gravity = {0, -9.81f, 0};
    info.m_sparsesdf.Initialize();
    btBoxShape floorShape({10, 0.5f, 15});
    btDefaultMotionState floorMotion(btTransform(btQuaternion::getIdentity(), {2.5f, -0.5f, 7.5f}));
    btRigidBody floor(btRigidBody::btRigidBodyConstructionInfo(0, &floorMotion, &floorShape));
    world->addRigidBody(&floor);
    std::vector<btSoftBody*> ropes;
    for (int r = 0; r < state.range(0); ++r) {
        // The resolution counts the nodes between the ends, so 48 gives 50 nodes. The flags 1 and
        // 2 fix the first and the last node.
        btSoftBody* rope = btSoftBodyHelpers::CreateRope(info, {0, 0.06f, RopeZ(r)}, {kSpan, 0.06f, RopeZ(r)},
                                                         kParticles - 2, 1 | 2);
        rope->m_cfg.piterations = 1;
        rope->setTotalMass(0.1f * kParticles);
        world->addSoftBody(rope);
        ropes.push_back(rope);
    }
    // Splits the 0.02 s step into eight of 0.0025 s, the substep the floor uses.
    for (int i = 0; i < kSettleSteps; ++i) world->stepSimulation(kStep, kSubsteps, kStep / kSubsteps);
    for (auto _ : state) world->stepSimulation(kStep, kSubsteps, kStep / kSubsteps);
    state.counters["substeps"] = kSubsteps;
    state.counters["iterations"] = 1;
    for (btSoftBody* rope : ropes) {
        world->removeSoftBody(rope);
        delete rope;
    }
    // The floor is a local declared after the world and so is destroyed before it; it must be
    // taken out first, as the ropes are before their deletion.
    world->removeRigidBody(&floor);
}
BENCHMARK(BM_RopeStepBulletSoftBody)->Arg(50)->Unit(benchmark::kMicrosecond);

} // namespace
