// One flow through a chain of connected nodes.
//   BM_FlowChain/N:      a flow entering the first of N pass-through nodes,
//                        each counting and calling its connected "Out", loaded
//                        from a graph file's JSON and bound by port name.
//   BM_FlowChainFloor/N: what that has to do at least: N hand-written steps,
//                        each counting and calling the next one directly
//                        through a virtual call.
//   BM_FlatCallsFloor/N: N independent virtual calls from a loop, for
//                        comparison (the calls of a flow depend on each other).
// "allocations" counts heap allocations per flow (none are wanted).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "allocation_counter.h"
#include "engine/core/core_types.h"
#include "engine/core/scene/scene_object.h"
#include "engine/graph/flow_node.h"
#include "engine/graph/graph.h"
#include "engine/graph/graph_asset.h"
#include "engine/graph/graph_owner.h"
#include "engine/graph/graph_types.h"
#include "engine/graph/node_class_registry.h"

namespace {

long passes = 0;

class PassNode : public engine::FlowNode {
public:
    void RegisterPorts() override {
        AddFlowInput<&PassNode::In>("In");
        out_ = AddFlowOutput("Out");
    }
    static void Describe(engine::TypeBuilder<PassNode>& t) { t.Base<engine::FlowNode>(); }

private:
    void In(engine::Flow& flow) {
        ++passes;
        out_.Call(flow);
    }
    engine::FlowOutput out_;
};

std::string ChainJson(int count) {
    std::string nodes, connections;
    for (int i = 0; i < count; ++i) {
        nodes += std::string(i ? "," : "") + R"({"id": "n)" + std::to_string(i) + R"(", "class": "Pass"})";
        if (i > 0)
            connections += std::string(i > 1 ? "," : "") + R"({"from": "n)" + std::to_string(i - 1) +
                           R"(", "output": "Out", "to": "n)" + std::to_string(i) + R"(", "input": "In"})";
    }
    return R"({"nodes": [)" + nodes + R"(], "connections": [)" + connections + "]}";
}

void BM_FlowChain(benchmark::State& state) {
    static const bool registered = [] {
        engine::RegisterCoreTypes();
        engine::RegisterGraphTypes();
        engine::NodeClassRegistry::Register<PassNode>("Pass");
        return true;
    }();
    (void)registered;
    const int count = static_cast<int>(state.range(0));
    auto* owner = engine::SceneObject::Create("chain")->AddComponent<engine::GraphOwner>();
    owner->SetGraphAsset(engine::GraphAsset::Parse(ChainJson(count), "chain.graph.json"));
    owner->StartGraph();
    const engine::FlowInputPort& entry = *owner->graph()->NodeAt(0).FindFlowInput("In");
    passes = 0;
    const long allocations = bench::AllocationCount();
    for (auto _ : state) {
        engine::Flow flow;
        entry.call(entry.self, flow);
        benchmark::DoNotOptimize(passes);
    }
    state.counters["allocations"] =
        static_cast<double>(bench::AllocationCount() - allocations) / static_cast<double>(state.iterations());
    if (passes != count * static_cast<long>(state.iterations())) state.SkipWithError("the flow did not pass every node");
}
BENCHMARK(BM_FlowChain)->Arg(100);

// A chain of hand-written steps, each calling the next through a virtual call.
struct Step {
    virtual ~Step() = default;
    virtual void Run() = 0;
    Step* next = nullptr;
};

struct CountingStep : Step {
    void Run() override {
        ++passes;
        Step* after = next;
        benchmark::DoNotOptimize(after); // a real virtual call, not a devirtualised one
        if (after != nullptr) after->Run();
    }
};

void BM_FlowChainFloor(benchmark::State& state) {
    std::vector<std::unique_ptr<Step>> steps;
    for (int64_t i = 0; i < state.range(0); ++i) steps.push_back(std::make_unique<CountingStep>());
    for (size_t i = 0; i + 1 < steps.size(); ++i) steps[i]->next = steps[i + 1].get();
    const long allocations = bench::AllocationCount();
    for (auto _ : state) {
        Step* entry = steps.front().get();
        benchmark::DoNotOptimize(entry);
        entry->Run();
        benchmark::DoNotOptimize(passes);
    }
    state.counters["allocations"] =
        static_cast<double>(bench::AllocationCount() - allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FlowChainFloor)->Arg(100);

// For comparison: the same N virtual calls made one after another from a
// loop (no call depends on the one before), the cost of calls alone.
struct PlainStep : Step {
    void Run() override { ++passes; }
};

void BM_FlatCallsFloor(benchmark::State& state) {
    std::vector<std::unique_ptr<Step>> steps;
    for (int64_t i = 0; i < state.range(0); ++i) steps.push_back(std::make_unique<PlainStep>());
    for (auto _ : state) {
        for (const auto& step : steps) {
            Step* opaque = step.get();
            benchmark::DoNotOptimize(opaque);
            opaque->Run();
        }
        benchmark::DoNotOptimize(passes);
    }
}
BENCHMARK(BM_FlatCallsFloor)->Arg(100);

} // namespace
