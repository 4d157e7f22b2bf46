// Raising a plain signal with N subscribers, against the bare floor (a loop
// over std::function) and two well-known signal libraries.
//   BM_SignalRaise/N  BM_EngineSignalRaise/N  BM_ClosureListRaise/N  BM_SignalFloor/N  BM_Signals2/N  BM_Sigc/N

#include <benchmark/benchmark.h>

#include "allocation_counter.h"

#include <boost/signals2.hpp>
#include <sigc++/sigc++.h>

#include <functional>
#include <vector>

#include "engine/core/signals/closure_list.h"
#include "engine/core/signals/signal.h"
#include "framework/foundation/events/event_signal.h"


namespace {

// Subscribers: distinct objects, so every call goes through its own binding.
struct Counter {
    long hits = 0;
    void Hit() { ++hits; }
};

// Turns a finished run into the figures shared by all benchmarks here. Items count subscribers,
// allocations count raises: 1,000 iterations over 64 subscribers give 64,000 items, but the
// allocation difference is divided by 1,000. Callers take the starting count after subscribing, or
// registration would be charged to the raises.
void ReportPerSubscriber(benchmark::State& state, long allocationsBefore) {
    const auto n = state.range(0);
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["allocs_per_raise"] =
        static_cast<double>(bench::AllocationCount() - allocationsBefore) / static_cast<double>(state.iterations());
}

void BM_SignalRaise(benchmark::State& state) {
    // Sized once, before anything binds: the signal is handed the address of each element, so
    // growing this vector later would leave those bindings dangling. Declared ahead of the signal,
    // it is also destroyed after it.
    std::vector<Counter> counters(static_cast<size_t>(state.range(0)));
    kestrun::EventSignal<> signal;
    for (Counter& c : counters) signal.Register(kestrun::Action<>(&c, &Counter::Hit));
    const long before = bench::AllocationCount();
    for (auto _ : state) {
        signal.Raise();
        // Makes the compiler assume the hits are read elsewhere, so it cannot merge the increments
        // of several iterations.
        benchmark::ClobberMemory();
    }
    ReportPerSubscriber(state, before);
}
BENCHMARK(BM_SignalRaise)->Arg(1)->Arg(8)->Arg(64);

// The engine's two-word entries: a plain function and its instance.
void BM_EngineSignalRaise(benchmark::State& state) {
    std::vector<Counter> counters(static_cast<size_t>(state.range(0)));
    engine::Signal<> signal;
    // Hit is a template argument, fixed at compile time, so the call passes only the instance
    // pointer.
    for (Counter& c : counters) signal.Add<&Counter::Hit>(&c);
    const long before = bench::AllocationCount();
    for (auto _ : state) {
        signal.Raise();
        benchmark::ClobberMemory();
    }
    ReportPerSubscriber(state, before);
}
BENCHMARK(BM_EngineSignalRaise)->Arg(1)->Arg(8)->Arg(64);

// Closures on the engine signal, as the rope and physics listeners keep them.
void BM_ClosureListRaise(benchmark::State& state) {
    std::vector<Counter> counters(static_cast<size_t>(state.range(0)));
    engine::ClosureList<> list;
    // The capture refers to the vector's element, not to the loop variable, so it stays valid
    // after this loop ends.
    for (Counter& c : counters) list.Add([&c] { c.Hit(); });
    const long before = bench::AllocationCount();
    for (auto _ : state) {
        list.Raise();
        benchmark::ClobberMemory();
    }
    ReportPerSubscriber(state, before);
}
BENCHMARK(BM_ClosureListRaise)->Arg(1)->Arg(8)->Arg(64);

void BM_SignalFloor(benchmark::State& state) {
    std::vector<Counter> counters(static_cast<size_t>(state.range(0)));
    std::vector<std::function<void()>> callbacks;
    for (Counter& c : counters) callbacks.emplace_back([&c] { c.Hit(); });
    const long before = bench::AllocationCount();
    for (auto _ : state) {
        // By reference, since copying a std::function would add its own cost to the floor.
        for (const auto& f : callbacks) f();
        benchmark::ClobberMemory();
    }
    ReportPerSubscriber(state, before);
}
BENCHMARK(BM_SignalFloor)->Arg(1)->Arg(8)->Arg(64);

void BM_Signals2(benchmark::State& state) {
    std::vector<Counter> counters(static_cast<size_t>(state.range(0)));
    boost::signals2::signal<void()> signal;
    // The returned connection can be dropped, as destroying it does not disconnect the slot. The
    // default signal type is thread-safe, so its locking is part of the measured raise.
    for (Counter& c : counters) signal.connect([&c] { c.Hit(); });
    const long before = bench::AllocationCount();
    for (auto _ : state) {
        signal();
        benchmark::ClobberMemory();
    }
    ReportPerSubscriber(state, before);
}
BENCHMARK(BM_Signals2)->Arg(1)->Arg(8)->Arg(64);

void BM_Sigc(benchmark::State& state) {
    std::vector<Counter> counters(static_cast<size_t>(state.range(0)));
    sigc::signal<void()> signal;
    // Counter does not derive from sigc::trackable, so a dying counter would not disconnect its
    // slot; the counters must outlive the last emit.
    for (Counter& c : counters) signal.connect(sigc::mem_fun(c, &Counter::Hit));
    const long before = bench::AllocationCount();
    for (auto _ : state) {
        signal.emit();
        benchmark::ClobberMemory();
    }
    ReportPerSubscriber(state, before);
}
BENCHMARK(BM_Sigc)->Arg(1)->Arg(8)->Arg(64);

} // namespace
