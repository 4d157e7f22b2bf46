// Variable write and read costs.
//   BM_VariableSet/N:    an ordinary set of a float variable, alternating two
//                        values, with N (0 or 1) value listeners.
//   BM_VariableSetFloor: what the set with one listener has to do at least:
//                        store, compare, one direct std::function call.
//   BM_VariableGet:      a typed read through the interface.

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "framework/variables/core/typed_variable.h"

namespace {

using kestrun::Action;
using kestrun::CustomVariable;
using kestrun::IVariable;

// Kept behind the interface, as fields and blackboards hold it.
std::shared_ptr<IVariable<float>> MakeVariable() {
    std::shared_ptr<IVariable<float>> variable = std::make_shared<CustomVariable<float>>();
    benchmark::DoNotOptimize(variable.get());
    return variable;
}

float heard = 0;

void Listen(float value) { heard += value; }

void BM_VariableSet(benchmark::State& state) {
    std::shared_ptr<IVariable<float>> variable = MakeVariable();
    for (int64_t i = 0; i < state.range(0); ++i) variable->onVariableValueChanged() += Action<float>(&Listen);
    float value = 1.0f;
    for (auto _ : state) {
        variable->SetValue(value);
        value = 3.0f - value;
    }
    benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_VariableSet)->Arg(0)->Arg(1);

void BM_VariableSetFloor(benchmark::State& state) {
    std::function<void(float)> listener = &Listen;
    float stored = 0.0f;
    float value = 1.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        const float old = stored;
        stored = value;
        if (old != stored) listener(stored);
        value = 3.0f - value;
    }
    benchmark::DoNotOptimize(stored);
    benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_VariableSetFloor);

void BM_VariableGet(benchmark::State& state) {
    std::shared_ptr<IVariable<float>> variable = MakeVariable();
    variable->SetValue(2.0f);
    for (auto _ : state) benchmark::DoNotOptimize(variable->Value());
}
BENCHMARK(BM_VariableGet);

} // namespace
