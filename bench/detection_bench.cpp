// Query detection beside its floor.
//   BM_SphereDetector/N:   N overlap-sphere detectors over 1,000 static colliders, one
//                          detection pass each (query, bookkeeping, filters: none).
//   BM_SphereQueryFloor/N: the same N overlap queries made directly on the physics layer,
//                          with no bookkeeping (the floor: the detectors should stay
//                          within 1.5x of it).
// Both report allocs_per_pass: heap allocations per detector pass (or per query), so the
// detectors' own share is the difference.
// Run with --benchmark_enable_random_interleaving=true for interleaved repetitions.

#include <benchmark/benchmark.h>

#include <span>
#include <vector>

#include "allocation_counter.h"
#include "engine/core/loop/application.h"
#include "engine/core/scene/scene_object.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "framework/detection/detection_types.h"
#include "framework/detection/queries/overlap_sphere_detection.h"

namespace {

constexpr int kBodies = 1000;
constexpr float kRadius = 1.5f;

// The detector with its pass reachable from the benchmark.
class BenchSphere final : public kestrun::OverlapSphereDetection {
public:
    using DetectionComponent::DetectionPass;
};

engine::Vector3 GridPosition(int i, int columns, float spacing) {
    return {static_cast<float>(i % columns) * spacing, 0.0f, static_cast<float>(i / columns) * spacing};
}

void MakeBodies() {
    for (int i = 0; i < kBodies; ++i) {
        engine::SceneObject* o = engine::SceneObject::Create("Body");
        o->transform()->SetPosition(GridPosition(i, 32, 1.0f));
        o->AddComponent<engine::SphereCollider>()->radius = 0.2f;
    }
}

std::vector<engine::Vector3> DetectorPositions(int count) {
    std::vector<engine::Vector3> positions;
    for (int i = 0; i < count; ++i) positions.push_back(GridPosition(i, 10, 3.0f) + engine::Vector3{0.5f, 0, 0.5f});
    return positions;
}

void BM_SphereDetector(benchmark::State& state) {
    engine::ResetEngineState();
    kestrun::RegisterDetectionTypes();
    MakeBodies();
    std::vector<BenchSphere*> detectors;
    for (const engine::Vector3& at : DetectorPositions(static_cast<int>(state.range(0)))) {
        engine::SceneObject* o = engine::SceneObject::Create("Eye");
        o->transform()->SetPosition(at);
        auto* detector = o->AddComponent<BenchSphere>();
        detector->Configure(engine::Physics::kAllLayers, kRadius, 500);
        detector->SetUseMultiple(true);
        detector->BeginIfNot();
        detectors.push_back(detector);
    }
    for (BenchSphere* d : detectors) d->DetectionPass(); // every body enters once
    const long before = bench::AllocationCount();
    for (auto _ : state)
        for (BenchSphere* d : detectors) d->DetectionPass();
    const long allocations = bench::AllocationCount() - before;
    state.counters["allocs_per_pass"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations() * state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    engine::ResetEngineState();
}
BENCHMARK(BM_SphereDetector)->Arg(100)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_SphereQueryFloor(benchmark::State& state) {
    engine::ResetEngineState();
    MakeBodies();
    const std::vector<engine::Vector3> positions = DetectorPositions(static_cast<int>(state.range(0)));
    std::vector<engine::Collider*> buffer(500);
    int found = 0;
    for (const engine::Vector3& at : positions)
        found += engine::Physics::OverlapSphereNonAlloc(at, kRadius, std::span(buffer), engine::Physics::kAllLayers);
    const long before = bench::AllocationCount();
    for (auto _ : state)
        for (const engine::Vector3& at : positions)
            benchmark::DoNotOptimize(
                engine::Physics::OverlapSphereNonAlloc(at, kRadius, std::span(buffer), engine::Physics::kAllLayers));
    const long allocations = bench::AllocationCount() - before;
    state.counters["allocs_per_pass"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations() * state.range(0));
    state.counters["colliders_per_query"] = static_cast<double>(found) / static_cast<double>(positions.size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
    engine::ResetEngineState();
}
BENCHMARK(BM_SphereQueryFloor)->Arg(100)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace
