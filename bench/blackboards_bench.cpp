// Typed lookups in a code-built blackboard.
//   BM_BlackboardGetByKey: a typed Get of a present key in a blackboard of
//                          100 variables, then a read of the value.
//   BM_BlackboardFloor:    what that has to do at least: a std::unordered_map
//                          find by key pointer, then a typed read through the
//                          interface (no cast).
//   BM_BlackboardFloorCopied: the floor with the found pointer copied out,
//                          as the typed Get answers by value: the share of
//                          the Get that is the shared_ptr copy itself.
//   BM_BlackboardGetKept:  the same Get copied into a kept pointer, as a
//                          field that keeps its variable does.
//   BM_BlackboardGetEach / BM_BlackboardFloorEach: the same over all 100
//                          keys in turn, past the cache of recent hits.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "allocation_counter.h"
#include "engine/core/core_types.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/scene/scene_object.h"
#include "framework/blackboards/blackboard_types.h"
#include "framework/blackboards/code_built/custom_variable_blackboard.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace {

using kestrun::CustomVariable;
using kestrun::floatCVK;
using kestrun::IVariable;

constexpr int kVariables = 100;
constexpr int kAsked = 37;

std::vector<floatCVK*>& Keys() {
    static std::vector<floatCVK*> keys = [] {
        engine::RegisterCoreTypes();
        kestrun::RegisterBlackboardTypes();
        std::vector<floatCVK*> made;
        for (int i = 0; i < kVariables; ++i) {
            auto* key = engine::DataAsset::Create<floatCVK>();
            key->SetOwnID("value" + std::to_string(i));
            made.push_back(key);
        }
        return made;
    }();
    return keys;
}

class HundredVariables : public kestrun::CustomVariableBlackboard {
protected:
    kestrun::VariableDictionary CreateBlackboard() override {
        kestrun::VariableDictionary dictionary;
        for (floatCVK* key : Keys())
            dictionary.Insert(kestrun::VariableKeyHandle(*key),
                              kestrun::VariableSlot(std::make_shared<CustomVariable<float>>()));
        return dictionary;
    }
};

HundredVariables& Board() {
    static HundredVariables* board = [] {
        Keys();
        auto* made = engine::SceneObject::Create("Board")->AddComponent<HundredVariables>();
        made->InitializeStandard();
        return made;
    }();
    return *board;
}

void BM_BlackboardGetByKey(benchmark::State& state) {
    HundredVariables& board = Board();
    const floatCVK& key = *Keys()[kAsked];
    board.Get<float>(key, false); // the first typed Get keeps the typed view
    const long allocations = bench::AllocationCount();
    for (auto _ : state) {
        const auto& variable = board.Get<float>(key, false);
        benchmark::DoNotOptimize(variable->Value());
    }
    state.counters["allocations"] = static_cast<double>(bench::AllocationCount() - allocations);
}
BENCHMARK(BM_BlackboardGetByKey);

void BM_BlackboardFloor(benchmark::State& state) {
    std::unordered_map<const void*, std::shared_ptr<IVariable<float>>> variables;
    for (floatCVK* key : Keys()) variables.emplace(key, std::make_shared<CustomVariable<float>>());
    const void* key = Keys()[kAsked];
    for (auto _ : state) {
        benchmark::DoNotOptimize(key);
        auto found = variables.find(key);
        benchmark::DoNotOptimize(found->second->Value());
    }
}
BENCHMARK(BM_BlackboardFloor);

void BM_BlackboardFloorCopied(benchmark::State& state) {
    std::unordered_map<const void*, std::shared_ptr<IVariable<float>>> variables;
    for (floatCVK* key : Keys()) variables.emplace(key, std::make_shared<CustomVariable<float>>());
    const void* key = Keys()[kAsked];
    for (auto _ : state) {
        benchmark::DoNotOptimize(key);
        const std::shared_ptr<IVariable<float>> copied = variables.find(key)->second;
        benchmark::DoNotOptimize(copied->Value());
    }
}
BENCHMARK(BM_BlackboardFloorCopied);

void BM_BlackboardGetKept(benchmark::State& state) {
    HundredVariables& board = Board();
    const floatCVK& key = *Keys()[kAsked];
    for (auto _ : state) {
        std::shared_ptr<IVariable<float>> kept = board.Get<float>(key, false);
        benchmark::DoNotOptimize(kept->Value());
    }
}
BENCHMARK(BM_BlackboardGetKept);

void BM_BlackboardGetEach(benchmark::State& state) {
    HundredVariables& board = Board();
    const std::vector<floatCVK*>& keys = Keys();
    size_t next = 0;
    for (auto _ : state) {
        const auto& variable = board.Get<float>(*keys[next], false);
        benchmark::DoNotOptimize(variable->Value());
        next = next + 1 == keys.size() ? 0 : next + 1;
    }
}
BENCHMARK(BM_BlackboardGetEach);

void BM_BlackboardFloorEach(benchmark::State& state) {
    std::unordered_map<const void*, std::shared_ptr<IVariable<float>>> variables;
    for (floatCVK* key : Keys()) variables.emplace(key, std::make_shared<CustomVariable<float>>());
    const std::vector<floatCVK*>& keys = Keys();
    size_t next = 0;
    for (auto _ : state) {
        auto found = variables.find(keys[next]);
        benchmark::DoNotOptimize(found->second->Value());
        next = next + 1 == keys.size() ? 0 : next + 1;
    }
}
BENCHMARK(BM_BlackboardFloorEach);

} // namespace
