// The bundled 24-hour example run end to end, headless, as the command line runs it: the
// set-up file loaded through the screens, then every step of the day's run session with the food
// model and the output data file. Reports model seconds per wall second.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "app/screens/setup/setup_loader.h"
#include "cli/headless_session.h"
#include "model/run/run_inputs.h"

namespace tarrow {
namespace {

void BM_DefaultExampleDay(benchmark::State& bench) {
    double modelSeconds = 0;
    double wallSeconds = 0;
    for (auto _ : bench) {
        cli::HeadlessSession session;
        ModelState& state = session.state;
        if (!screens::loadSetupFile(session.context, TARROW_EXAMPLES_DIR "/default.txt")) {
            bench.SkipWithError("examples/default.txt did not load");
            return;
        }
        RunInputs inputs = runInputsFromSettings(state.Settings);
        takeStartConditions(inputs, state.Weather);
        session.run.outputFile().create("day_run_bench.xls");
        state.Run.SaveOn = 1;
        if (!session.run.start(inputs).started()) {
            bench.SkipWithError("the example's run did not start");
            return;
        }

        const auto start = std::chrono::steady_clock::now();
        while (session.run.status() == RunStatus::Running)
            session.run.step();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        session.run.end();
        wallSeconds += elapsed.count();
        modelSeconds += state.Run.ElapsedSec.number();
    }
    bench.counters["model_s_per_wall_s"] = modelSeconds / wallSeconds;
}
BENCHMARK(BM_DefaultExampleDay)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace tarrow
