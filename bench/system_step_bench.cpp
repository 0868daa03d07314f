// One step of the refrigeration plant (ten sub-steps of 0.1 s), the hot path of a run, and the
// thirty refrigerant-state evaluations it contains, for the ratio of the two.
#include <benchmark/benchmark.h>

#include <chrono>

#include "model/design/design_point_calc.h"
#include "model/properties/refrigerant_state.h"
#include "model/run/system_step.h"
#include "tests/model/default_design.h"
#include "tests/model/run/plant_start.h"

namespace tarrow {
namespace {

// The default 10 kW plant running steadily at its design conditions.
ModelState steadyPlant() {
    ModelState state = test::defaultDesignState();
    CalcDesignPoint(state);
    test::startPlant(state, 10, 0.5, 25);
    for (int i = 0; i < 900; ++i)
        SystemStep(state);
    return state;
}

// Thirty refrigerant states at the temperatures a running step evaluates: the evaporator, the
// condenser and the expansion valve bulb, ten times each.
void thirtyStates(const RefrigerantCoeffs& refrigerant, double Te, double Tc, double Tsuc,
                  RefrigerantState& state) {
    for (int i = 0; i < 10; ++i) {
        benchmark::DoNotOptimize(CalcRefrigerantState(refrigerant, Te, 0, state));
        benchmark::DoNotOptimize(CalcRefrigerantState(refrigerant, Tc, 0, state));
        benchmark::DoNotOptimize(CalcRefrigerantState(refrigerant, Tsuc, 0, state));
        benchmark::ClobberMemory();
    }
}

double secondsPerThirtyStates(const ModelState& plant) {
    const RunState& run = plant.Run;
    RefrigerantState state;
    constexpr int reps = 20000;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < reps; ++i)
        thirtyStates(*plant.ActiveRefrigerant, run.TeSat, run.TcSat, run.TeSat + run.SuperheatNow,
                     state);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / reps;
}

// One plant step. The frost is held at its starting mass so that millions of steps stay at
// the same operating point. The counter gives the step's cost over that of its thirty
// refrigerant states, measured in the same process.
void BM_SystemStep(benchmark::State& bench) {
    ModelState state = steadyPlant();
    const double frost = state.Run.FrostMass;
    const double statesCost = secondsPerThirtyStates(state);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : bench) {
        state.Run.FrostMass = frost;
        benchmark::DoNotOptimize(SystemStep(state));
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    const double stepCost = elapsed.count() / static_cast<double>(bench.iterations());
    bench.counters["over_30_states"] = stepCost / statesCost;
    bench.counters["30_states_us"] = statesCost * 1e6;
}
BENCHMARK(BM_SystemStep);

void BM_ThirtyRefrigerantStates(benchmark::State& bench) {
    const ModelState plant = steadyPlant();
    const RunState& run = plant.Run;
    RefrigerantState state;
    for (auto _ : bench)
        thirtyStates(*plant.ActiveRefrigerant, run.TeSat, run.TcSat, run.TeSat + run.SuperheatNow,
                     state);
}
BENCHMARK(BM_ThirtyRefrigerantStates);

}  // namespace
}  // namespace tarrow
