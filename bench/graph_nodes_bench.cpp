// A flow through a chain of variable set nodes, beside the same writes
// made directly.
//   BM_VariableSetChain/N:       a flow entering the first of N SetIVariableValue
//                                nodes (float), each looking its key's variable
//                                up in the blackboard its input holds, writing
//                                it and passing the flow on; loaded from a
//                                graph file's JSON.
//   BM_VariableSetChainLookup/N: the same with every node pulling its
//                                blackboard from a GetGlobalVariableBlackboard
//                                node (the registry asked once per set).
//   BM_VariableSetChainFloor/N:  the same N lookups and ordinary writes as
//                                direct calls (key->Get(blackboard)->SetValue).
// The figure is the ratio of the two (interleave repetitions:
// --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "allocation_counter.h"
#include "engine/content/resources.h"
#include "engine/core/core_types.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/objects/interface_ref.h"
#include "engine/graph/flow_node.h"
#include "engine/graph/graph.h"
#include "engine/graph/graph_asset.h"
#include "engine/graph/graph_owner.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/blackboards/blackboard_types.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/blackboards/dictionary/variable_blackboard.h"
#include "framework/foundation/events/event_types.h"
#include "framework/graph_nodes/graph_node_types.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "framework/variables/variable_types.h"

namespace {

struct Board {
    kestrun::BlackboardKey* key = nullptr;
    kestrun::VariableBlackboard* blackboard = nullptr;
    std::vector<kestrun::floatCVK*> keys;
};

// A global blackboard holding n float variables, f0 .. f(n-1).
Board MakeBoard(int count) {
    static const bool registered = [] {
        engine::RegisterCoreTypes();
        kestrun::RegisterEventTypes();
        kestrun::RegisterVariableTypes();
        kestrun::RegisterBlackboardTypes();
        kestrun::RegisterGraphNodeTypes();
        return true;
    }();
    (void)registered;
    Board board;
    board.key = engine::DataAsset::Create<kestrun::BlackboardKey>();
    board.key->SetName("Bench");
    board.key->SetVariableConfigKeyID("Bench");
    board.blackboard = engine::SceneObject::Create("board")->AddComponent<kestrun::VariableBlackboard>();
    board.blackboard->InitializeStandard();
    for (int i = 0; i < count; ++i) {
        auto* key = engine::DataAsset::Create<kestrun::floatCVK>();
        key->SetOwnID("f" + std::to_string(i));
        key->SetName("f" + std::to_string(i));
        board.blackboard->SetValueOrCreateNewAndSet(*key, engine::Boxed::Of(0.0f));
        board.keys.push_back(key);
    }
    kestrun::GlobalBlackboardKeeper::Add(board.key, board.blackboard);
    return board;
}

// The bench's keys are made in code and have no content path, so the graph
// file leaves the key inputs unset and the bench stores them as the nodes'
// constants once the graph is bound.
std::string ChainJson(int count, bool lookup) {
    std::string nodes = R"({"id": "board", "class": "GetGlobalVariableBlackboard"})";
    std::vector<std::string> connections;
    for (int i = 0; i < count; ++i) {
        const std::string id = "s" + std::to_string(i);
        nodes += R"(, {"id": ")" + id + R"(", "class": "SetIVariableValue", "type": "Single", "constants": {"Value": )" +
                 std::to_string(i) + "}}";
        if (lookup)
            connections.push_back(R"({"from": "board", "output": "IVariableBlackboard", "to": ")" + id +
                                  R"(", "input": "Variable Blackboard"})");
        if (i > 0)
            connections.push_back(R"({"from": "s)" + std::to_string(i - 1) + R"(", "output": "Out", "to": ")" + id +
                                  R"(", "input": "Set"})");
    }
    std::string joined;
    for (const std::string& connection : connections) joined += (joined.empty() ? "" : ",") + connection;
    return R"({"nodes": [)" + nodes + R"(], "connections": [)" + joined + "]}";
}

template <class T>
void SetConstant(engine::FlowNode& node, const std::string& port, const T& value) {
    engine::ValueInputPort* input = node.FindValueInput(port);
    input->constant = std::make_shared<T>(value);
}

void RunChain(benchmark::State& state, bool lookup) {
    const int count = static_cast<int>(state.range(0));
    Board board = MakeBoard(count);
    auto* owner = engine::SceneObject::Create("chain")->AddComponent<engine::GraphOwner>();
    owner->SetGraphAsset(engine::GraphAsset::Parse(ChainJson(count, lookup), "chain.graph.json"));
    owner->StartGraph();
    engine::Graph& graph = *owner->graph();
    SetConstant(*graph.FindNode("board"), "Key", engine::Ref<kestrun::BlackboardKey>(board.key));
    for (int i = 0; i < count; ++i) {
        engine::FlowNode& node = *graph.FindNode("s" + std::to_string(i));
        SetConstant(node, "Custom Variable Key",
                    engine::InterfaceRef<kestrun::IVariableKeyProvider<float>>(board.keys[static_cast<size_t>(i)]));
        if (!lookup)
            SetConstant(node, "Variable Blackboard", engine::InterfaceRef<kestrun::IVariableBlackboard>(board.blackboard));
    }
    const engine::FlowInputPort& entry = *graph.FindNode("s0")->FindFlowInput("Set");
    const long allocations = bench::AllocationCount();
    for (auto _ : state) {
        engine::Flow flow;
        entry.call(entry.self, flow);
    }
    state.counters["allocations"] =
        static_cast<double>(bench::AllocationCount() - allocations) / static_cast<double>(state.iterations());
    auto last = board.keys.back()->Get(board.blackboard);
    if (last == nullptr || last->Value() != static_cast<float>(count - 1)) state.SkipWithError("the chain did not write");
}

void BM_VariableSetChain(benchmark::State& state) { RunChain(state, false); }
BENCHMARK(BM_VariableSetChain)->Arg(100);
void BM_VariableSetChainLookup(benchmark::State& state) { RunChain(state, true); }
BENCHMARK(BM_VariableSetChainLookup)->Arg(100);

void BM_VariableSetChainFloor(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Board board = MakeBoard(count);
    kestrun::IVariableBlackboard* blackboard = kestrun::GlobalBlackboardKeeper::Get(board.key);
    const long allocations = bench::AllocationCount();
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            kestrun::floatCVK* key = board.keys[static_cast<size_t>(i)];
            benchmark::DoNotOptimize(key);
            key->Get(blackboard)->SetValue(static_cast<float>(i));
        }
    }
    state.counters["allocations"] =
        static_cast<double>(bench::AllocationCount() - allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_VariableSetChainFloor)->Arg(100);

} // namespace
