// Path queries on a baked navigation mesh: a 50 x 50 m floor with 30 box
// obstacles, 100 paths between fixed pseudo-random points per iteration.
// Counters: the mean corner count, and over the pairs whose straight line
// passes clear of every obstacle, the worst ratio of path length to that
// straight line (the lower bound).

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/navigation/nav_mesh.h"

namespace {

using engine::Vector3;

// The mesh answers the path queries, obstacles repeats the boxes that went into the bake so that
// Clear can test straight lines against them, and pairs holds only end points for which FindPath
// has already reported Found.
struct Scene {
    engine::NavMesh mesh;
    std::vector<engine::Bounds> obstacles;
    std::vector<std::pair<Vector3, Vector3>> pairs;
};

// A fixed sequence in [0, 1): the same scene and pairs every run.
float Next(unsigned& state) {
    state = state * 1664525u + 1013904223u;
    // Dropping the low 8 bits of a 32-bit state leaves 24, which a float holds exactly, so the
    // largest result is 16777215 / 16777216 and 1 is not reached.
    return static_cast<float>(state >> 8) / 16777216.0f;
}

// Tests 201 evenly spaced points, both ends included, so a 40 m line is sampled every 0.2 m. Only
// x and z count. The margin widens a box on each side: with a half width of 1 and a margin of 0.6,
// points less than 1.6 m from its centre are blocked.
bool Clear(const Scene& scene, Vector3 a, Vector3 b, float margin) {
    for (const engine::Bounds& box : scene.obstacles)
        for (int i = 0; i <= 200; ++i) {
            const Vector3 p = Vector3::Lerp(a, b, i / 200.0f);
            if (std::fabs(p.x - box.center.x) < box.extents.x + margin &&
                std::fabs(p.z - box.center.z) < box.extents.z + margin)
                return false;
        }
    return true;
}

// The bake and the pair search run once, on the first call, and outside the timed loop. The scene
// is not deleted, so the reference holds until the program ends.
Scene& Shared() {
    static Scene* scene = [] {
        auto* s = new Scene();
        engine::NavMeshGeometry geometry;
        geometry.AddBox({0, -0.5f, 0}, engine::Quaternion::Identity(), {25, 0.5f, 25});
        unsigned state = 7;
        for (int i = 0; i < 30; ++i) {
            // Centres stay within 21 m of the middle and half sizes below 2.5 m, so a box reaches
            // at most 23.5 m and stays on the floor, which ends at 25 m.
            const Vector3 centre(-21 + 42 * Next(state), 1, -21 + 42 * Next(state));
            const Vector3 half(0.5f + 2 * Next(state), 1, 0.5f + 2 * Next(state));
            geometry.AddBox(centre, engine::Quaternion::Identity(), half);
            s->obstacles.emplace_back(centre, half * 2.0f);
        }
        std::string error;
        if (!s->mesh.Bake(geometry, engine::NavMeshSettings{}, error)) std::abort();
        // Pairs without a path are drawn again, which still advances the sequence.
        while (s->pairs.size() < 100) {
            const Vector3 a(-23 + 46 * Next(state), 0, -23 + 46 * Next(state));
            const Vector3 b(-23 + 46 * Next(state), 0, -23 + 46 * Next(state));
            std::vector<Vector3> points;
            if (s->mesh.FindPath(a, b, points) == engine::NavPathStatus::Found) s->pairs.emplace_back(a, b);
        }
        return s;
    }();
    return *scene;
}

float Length(const std::vector<Vector3>& points) {
    float length = 0.0f;
    for (size_t i = 1; i < points.size(); ++i) length += Vector3::Distance(points[i - 1], points[i]);
    return length;
}

void BM_PathQuery(benchmark::State& state) {
    Scene& scene = Shared();
    std::vector<Vector3> points;
    size_t corners = 0;
    for (auto _ : state) {
        for (const auto& [from, to] : scene.pairs) {
            scene.mesh.FindPath(from, to, points);
            corners += points.size();
            benchmark::DoNotOptimize(points.data());
        }
    }
    // Starting at 1 means a run without open pairs reports a ratio of 1, so read it beside
    // open_pairs.
    float worstOpen = 1.0f;
    int open = 0;
    for (const auto& [from, to] : scene.pairs) {
        if (!Clear(scene, from, to, 0.6f)) continue;
        scene.mesh.FindPath(from, to, points);
        ++open;
        worstOpen = std::max(worstOpen, Length(points) / Vector3::Distance(from, to));
    }
    state.counters["corners_per_path"] =
        static_cast<double>(corners) / (static_cast<double>(state.iterations()) * scene.pairs.size());
    state.counters["open_pairs"] = open;
    state.counters["worst_open_ratio"] = worstOpen;
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(scene.pairs.size()));
}
BENCHMARK(BM_PathQuery)->Unit(benchmark::kMicrosecond);

} // namespace
