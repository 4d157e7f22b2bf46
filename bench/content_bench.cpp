// Content and value-form costs.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/resources.h"
#include "engine/core/objects/component.h"
#include "engine/core/core_types.h"
#include "engine/core/scene/scene.h"
#include "engine/core/types/type_registry.h"
#include "engine/math/vector3.h"
#include "engine/serialization/value_form.h"

namespace {

// ---- BM_LoadScene: a scene file of N objects with 3 components each ----

struct BenchBody : engine::Component {
    // The scene file writes 2.5 and 3, not these defaults, so a loaded body can be told from a
    // fresh one.
    float mass = 1.0f;
    int layerMask = 0;
    static void Describe(engine::TypeBuilder<BenchBody>& t) {
        // These names are also the keys under "fields" in WriteBenchContent; change both together.
        t.Base<engine::Component>().Field<&BenchBody::mass>("mass").Field<&BenchBody::layerMask>("layerMask");
    }
};

struct BenchLabel : engine::Component {
    std::string text;
    engine::Vector3 offset;
    static void Describe(engine::TypeBuilder<BenchLabel>& t) {
        t.Base<engine::Component>().Field<&BenchLabel::text>("text").Field<&BenchLabel::offset>("offset");
    }
};

// One reference stays inside the object and the other crosses to an earlier object, so the file
// holds both kinds.
struct BenchLink : engine::Component {
    engine::Ref<BenchBody> body;
    engine::Ref<BenchLink> previous;
    static void Describe(engine::TypeBuilder<BenchLink>& t) {
        t.Base<engine::Component>().Field<&BenchLink::body>("body").Field<&BenchLink::previous>("previous");
    }
};

// Writes the scene once; each object's link points at the one before.
std::string WriteBenchContent(int objects) {
    namespace fs = std::filesystem;
    // The count is part of the folder name, so runs of different sizes don't overwrite each
    // other's scene.
    const fs::path root = fs::temp_directory_path() / ("content_bench_" + std::to_string(objects));
    fs::create_directories(root / "scenes");
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < objects; ++i) {
        // Each object takes four ids in a row: itself, body, label, link. Object 2 has 9, 10, 11
        // and 12.
        const int id = i * 4 + 1;
        nlohmann::json link = {{"body", {{"ref", id + 1}}}};
        // id - 1 is the link of the object before: object 1 has id 5 and points at 4, which is 1 +
        // 3. The first object has none, so the field is left out.
        if (i > 0) link["previous"] = {{"ref", id - 1}};
        list.push_back({{"id", id},
                        {"name", "Object " + std::to_string(i)},
                        {"transform", {{"position", {{"x", i}, {"y", 0}, {"z", 0}}}}},
                        {"components",
                         {{{"id", id + 1}, {"type", "BenchBody"}, {"fields", {{"mass", 2.5}, {"layerMask", 3}}}},
                          {{"id", id + 2},
                           {"type", "BenchLabel"},
                           {"fields", {{"text", "label"}, {"offset", {{"x", 0}, {"y", 1}, {"z", 0}}}}}},
                          {{"id", id + 3}, {"type", "BenchLink"}, {"fields", link}}}}});
    }
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // path is returned.
    std::ofstream(root / "scenes" / "Bench.scene.json") << nlohmann::json{{"objects", list}}.dump();
    return root.string();
}

void BM_LoadScene(benchmark::State& state) {
    // The library may call this function several times while it settles the iteration count; the
    // static runs the registration once. The names must match the "type" strings in the scene
    // file.
    static const bool registered = [] {
        engine::RegisterCoreTypes();
        engine::RegisterType<BenchBody>("BenchBody");
        engine::RegisterType<BenchLabel>("BenchLabel");
        engine::RegisterType<BenchLink>("BenchLink");
        return true;
    }();
    (void)registered;
    const int objects = static_cast<int>(state.range(0));
    // Writing the file happens before the loop and isn't timed.
    engine::Resources::Initialize(WriteBenchContent(objects));
    for (auto _ : state) {
        engine::Scene* scene = engine::SceneManager::LoadScene("Bench", engine::LoadSceneMode::Additive);
        benchmark::DoNotOptimize(scene);
        // Additive loads would pile up, so each scene is unloaded before the next load, with the
        // clock stopped to time loading alone.
        state.PauseTiming();
        engine::SceneManager::UnloadScene(scene);
        state.ResumeTiming();
    }
    // The inverted rate of objects: time per object.
    state.counters["per_object"] =
        benchmark::Counter(objects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LoadScene)->Arg(1000)->Unit(benchmark::kMillisecond);

// ---- BM_ValueFormRoundTrip: a list of 1,000 small records, written and read back ----

struct BenchRecord {
    // The benchmark fills records by position in braces, so the order of these members matters.
    int id = 0;
    float weight = 0.0f;
    std::string label;
    engine::Vector3 position;
    static void Describe(engine::TypeBuilder<BenchRecord>& t) {
        t.Field<&BenchRecord::id>("id")
            .Field<&BenchRecord::weight>("weight")
            .Field<&BenchRecord::label>("label")
            .Field<&BenchRecord::position>("position");
    }
};

void BM_ValueFormRoundTrip(benchmark::State& state) {
    engine::RegisterCoreTypes();
    engine::RegisterType<BenchRecord>("BenchRecord");
    std::vector<BenchRecord> records(1000);
    // Each record differs: record 2 gets weight 1.0, label "record 2" and position (2, 1, -2).
    for (int i = 0; i < 1000; ++i)
        records[i] = {i, i * 0.5f, "record " + std::to_string(i), engine::Vector3(static_cast<float>(i), 1.0f, -2.0f)};
    for (auto _ : state) {
        // The form and the list read back are new in each pass, so building and freeing them is
        // part of the time.
        engine::SerializedValue form = engine::SerializeValue(records);
        std::vector<BenchRecord> back;
        engine::DeserializeValue(form.json, form.objects, back);
        benchmark::DoNotOptimize(back.data());
    }
    // Counts records, not lists; the 1000 must match the size of the vector above.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ValueFormRoundTrip)->Unit(benchmark::kMillisecond);

} // namespace
