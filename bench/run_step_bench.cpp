// One step of the run (one second of model time: the store, the product and the plant's ten
// sub-steps), against the thirty refrigerant-state evaluations of its plant step, measured in
// the same process.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "model/properties/refrigerant_state.h"
#include "model/run/output_data_file.h"
#include "model/run/run_step.h"
#include "tests/model/run/run_setup.h"
#include "tests/scratch_folder.h"

namespace tarrow {
namespace {

class NoEvents final : public RunEvents {
public:
    void terminated(std::string_view) override {}
    void endRun(std::string_view, RunEnd) override {}
};

// The default plant on the default store, held running at a steady point: a continuous internal
// gain of 8 kW balances the plant near 0 degC, with no thermostat and no defrost, over a run of
// many days. With food, 100 kg of product are loaded at the start and the output file records
// every minute.
ModelState steadyRun(bool withFood) {
    ModelState state = test::defaultRunState();
    if (withFood)
        test::setDefaultFood(state);
    state.Store.QinternalCont = 8;
    state.Design.Controls.ThermoMode = 0;
    state.Design.Controls.DefrostIntervalMin = 1e9;
    state.Settings.EndDay = 1000;
    state.Settings.LoadMinute[1] = 0;
    state.Settings.LoadTime[1] = 1;
    test::startRun(state);
    return state;
}

double secondsPerThirtyStates(const ModelState& plant) {
    const RunState& run = plant.Run;
    const RefrigerantCoeffs& refrigerant = *plant.ActiveRefrigerant;
    RefrigerantState state;
    constexpr int reps = 20000;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < reps; ++i) {
        for (int k = 0; k < 10; ++k) {
            benchmark::DoNotOptimize(CalcRefrigerantState(refrigerant, run.TeSat, 0, state));
            benchmark::DoNotOptimize(CalcRefrigerantState(refrigerant, run.TcSat, 0, state));
            benchmark::DoNotOptimize(
                CalcRefrigerantState(refrigerant, run.TeSat + run.SuperheatNow, 0, state));
            benchmark::ClobberMemory();
        }
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / reps;
}

// Steps of the run; every 3600 steps the run goes back to its settled state, so that millions
// of steps stay at the same operating point (the restore is a copy of the run's record and
// costs next to nothing per step). The counters show where the store and the plant stand.
void runSteps(benchmark::State& bench, bool withFood) {
    const test::ScratchFolder scratch{"run_step_bench"};
    ModelState state = steadyRun(withFood);
    FoodLibrary food;
    OutputDataFile output;
    NoEvents events;
    if (withFood) {
        output.create("run_step_bench.xls");
        state.Run.SaveOn = 1;
    }
    for (int i = 0; i < 1800; ++i)
        RunStep(state, food, output, events);
    const RunState settled = state.Run;
    const double statesCost = secondsPerThirtyStates(state);

    int sinceRestore = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : bench) {
        if (++sinceRestore == 3600) {
            sinceRestore = 0;
            // The food model goes on with its own simulation: the run keeps the model's
            // argument block and the heat count it takes the product's heat against.
            const FoodCallArguments foodArgs = state.Run.FoodArgs;
            const double energyPrev = state.Run.ProdEnergyPrev;
            state.Run = settled;
            state.Run.FoodArgs = foodArgs;
            state.Run.ProdEnergyPrev = energyPrev;
        }
        RunStep(state, food, output, events);
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    const double stepCost = elapsed.count() / static_cast<double>(bench.iterations());
    bench.counters["over_30_states"] = stepCost / statesCost;
    bench.counters["30_states_us"] = statesCost * 1e6;
    bench.counters["Tstore"] = state.Run.Tstore.number();
    bench.counters["TeSat"] = state.Run.TeSat.number();
}

void BM_RunStep(benchmark::State& bench) {
    runSteps(bench, false);
}
BENCHMARK(BM_RunStep);

void BM_RunStepWithFoodAndRecording(benchmark::State& bench) {
    runSteps(bench, true);
}
BENCHMARK(BM_RunStepWithFoodAndRecording);

}  // namespace
}  // namespace tarrow
