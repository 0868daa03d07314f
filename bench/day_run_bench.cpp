// The bundled 24-hour example run end to end, headless, as the command line runs it: the
// set-up file loaded through the screens, then every step of the day with the food model and
// the output data file. Reports model seconds per wall second.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "app/screens/messages.h"
#include "app/screens/navigator.h"
#include "app/screens/run/cold_store_model_frm.h"
#include "app/screens/setup/setup_loader.h"

namespace tarrow {
namespace {

class SilentMessages : public screens::Messages {
public:
    void show(std::string_view) override {}
    screens::Answer ask(std::string_view, screens::Buttons) override { return screens::Answer::No; }
};

void BM_DefaultExampleDay(benchmark::State& bench) {
    double modelSeconds = 0;
    double wallSeconds = 0;
    for (auto _ : bench) {
        ModelState state = freshSession();
        SilentMessages messages;
        screens::Navigator navigator;
        const screens::ScreenContext context{state, messages, navigator};
        screens::ColdStoreModelFrm screen(context);
        navigator.openTopLevel(screens::ScreenId::ColdStoreModel);
        screen.open();
        if (!screens::loadSetupFile(context, TARROW_EXAMPLES_DIR "/default.txt")) {
            bench.SkipWithError("examples/default.txt did not load");
            return;
        }
        screen.statusTick();
        screen.outputFile().create("day_run_bench.xls");
        state.Run.SaveOn = 1;
        screen.displayOn = false;
        screen.startRun();

        const auto start = std::chrono::steady_clock::now();
        while (screen.Timer1.enabled)
            screen.loopTick();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        screen.endRunFromMenu();
        wallSeconds += elapsed.count();
        modelSeconds += state.Run.ElapsedSec.number();
    }
    bench.counters["model_s_per_wall_s"] = modelSeconds / wallSeconds;
}
BENCHMARK(BM_DefaultExampleDay)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace tarrow
