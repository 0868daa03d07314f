// Cost of the food model as the run pays it: one call of the library per simulated second, for
// the food screen's default product, a slab 0.15 m thick loaded at 61.8 degC into a store at
// 2 degC. The library writes its files into a scratch working directory.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "foodlib/quillon.h"
#include "tests/foodlib/default_slab.h"
#include "tests/scratch_folder.h"

namespace {

// The default product of the food screen, with the run's surface coefficient for air at 1 m/s
// over it, in store air at 2 degC and 85 %.
QuillonArguments slabInStore() {
    const double v = 1.0;  // m/s
    QuillonArguments a = tarrow::test::defaultSlab();
    a.hTop = 0.5351 * v * v + 6.6546 * v + 6.8838;
    a.hBottom = a.hTop;
    a.airTemp = 2;
    a.airRH = 85;
    return a;
}

// Product loaded afresh every simulated hour, so the output file stays small and the product
// stays in the part of its cooling a run spends most time in.
constexpr int kCallsPerLoad = 3600;

void startLoad(QuillonArguments& a, benchmark::State& state) {
    a.firstCall = 1;
    a.lastCall = 0;
    quillonCall(quillon1, &a);
    a.firstCall = 0;
    if (quillonFailure(&a) != QUILLON_OK) {
        state.SkipWithError("the first call failed");
    }
}

void endLoad(QuillonArguments& a) {
    a.lastCall = 1;
    quillonCall(quillon1, &a);
    a.lastCall = 0;
}

// One later call: ten steps of 0.1 s, their output rows, and the flush of the output file.
void BM_FoodModelCall(benchmark::State& state) {
    const tarrow::test::ScratchFolder scratch{"food_model_bench"};
    QuillonArguments a = slabInStore();
    startLoad(a, state);
    int calls = 0;
    for (auto _ : state) {
        quillonCall(quillon1, &a);
        benchmark::DoNotOptimize(a.TeqProd);
        if (++calls == kCallsPerLoad) {
            state.PauseTiming();
            endLoad(a);
            startLoad(a, state);
            calls = 0;
            state.ResumeTiming();
        }
    }
    if (quillonFailure(&a) != QUILLON_OK) {
        state.SkipWithError("a call failed");
    }
    endLoad(a);
    state.counters["simulated_s_per_wall_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FoodModelCall)->UseRealTime();

// The first call of a run: the property table computed, written and read back, the output file
// created, and the first second simulated.
void BM_FoodModelFirstCall(benchmark::State& state) {
    const tarrow::test::ScratchFolder scratch{"food_model_bench"};
    QuillonArguments a = slabInStore();
    for (auto _ : state) {
        startLoad(a, state);
        state.PauseTiming();
        endLoad(a);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FoodModelFirstCall)->UseRealTime();

}  // namespace
