// The 24-hour example run through the run-time window, offscreen, as fast as the machine allows,
// with the live display and graph refreshed every frame, next to the same run stepped headless
// in the same process. Reports model seconds per wall second of each, their ratio (the share of
// the headless speed the window keeps) and the window's frames per wall second.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <chrono>
#include <cstdlib>

#include "app/qt/core/application.h"
#include "app/qt/core/host.h"
#include "app/qt/run/run_loop.h"
#include "app/qt/run/run_window.h"
#include "app/qt/run/vector_state.h"
#include "app/qt/windows.h"
#include "app/screens/recording_messages.h"
#include "app/screens/setup/setup_loader.h"
#include "cli/headless_session.h"
#include "model/run/run_inputs.h"

namespace tarrow {
namespace {

constexpr const char* kExample = TARROW_EXAMPLES_DIR "/default.txt";

struct Speed {
    double modelSeconds = 0;
    double wallSeconds = 0;
};

// The example as the command line runs it: no display, one step after another.
Speed headlessDay() {
    cli::HeadlessSession session;
    if (!screens::loadSetupFile(session.context, kExample))
        return {};
    RunInputs inputs = runInputsFromSettings(session.state.Settings);
    takeStartConditions(inputs, session.state.Weather);
    if (!session.run.start(inputs).started())
        return {};
    // As the command line steps it, with no drawing code's vector state in the way.
    qt::clearUpperVectorState();
    const auto start = std::chrono::steady_clock::now();
    while (session.run.status() == RunStatus::Running)
        session.run.step();
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    session.run.end();
    return {session.state.Run.ElapsedSec.number(), wall.count()};
}

struct WindowSpeed {
    Speed speed;
    double frames = 0;
};

// The example in the run-time window at the fastest pace, the display and graph on.
WindowSpeed windowDay() {
    screens::RecordingMessages messages;
    qt::Host host(messages, qt::makeWindow);
    screens::ScreenSet& s = host.screens();
    host.dispatch([&] { s.start().load(); });
    host.dispatch([&] { s.start().startSession(s.run()); });
    auto* window = dynamic_cast<qt::RunWindow*>(host.window(screens::ScreenId::Run));
    if (!window)
        return {};
    host.dispatch([&] {
        screens::loadSetupFile(host.context(), kExample);
        s.run().statusTick();
    });
    window->runLoop().setPace(qt::kPaces.size() - 1);
    host.dispatch([&] { s.run().startRun(); });

    QElapsedTimer wall;
    wall.start();
    while (s.run().LoopTimer.enabled)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double wallSeconds = static_cast<double>(wall.nsecsElapsed()) / 1e9;
    const double modelSeconds = host.model().Run.ElapsedSec.number();
    const auto frames = static_cast<double>(window->runLoop().frames());
    host.dispatch([&] { s.run().endRunFromMenu(); });
    host.dispatch([&] { s.run().EndSession(); });
    return {{modelSeconds, wallSeconds}, frames};
}

void BM_DefaultDayInTheRunWindow(benchmark::State& bench) {
    Speed headless;
    WindowSpeed window;
    for (auto _ : bench) {
        const Speed h = headlessDay();
        const WindowSpeed w = windowDay();
        if (h.modelSeconds <= 0 || w.speed.modelSeconds <= 0) {
            bench.SkipWithError("the example did not run");
            return;
        }
        headless.modelSeconds += h.modelSeconds;
        headless.wallSeconds += h.wallSeconds;
        window.speed.modelSeconds += w.speed.modelSeconds;
        window.speed.wallSeconds += w.speed.wallSeconds;
        window.frames += w.frames;
    }
    const double headlessRate = headless.modelSeconds / headless.wallSeconds;
    const double windowRate = window.speed.modelSeconds / window.speed.wallSeconds;
    bench.counters["headless_model_s_per_wall_s"] = headlessRate;
    bench.counters["window_model_s_per_wall_s"] = windowRate;
    bench.counters["window_share_of_headless"] = windowRate / headlessRate;
    bench.counters["frames_per_wall_s"] = window.frames / window.speed.wallSeconds;
}
BENCHMARK(BM_DefaultDayInTheRunWindow)->Unit(benchmark::kSecond)->Iterations(2);

}  // namespace
}  // namespace tarrow

int main(int argc, char** argv) {
    // Offscreen unless a display is chosen: the figure is the program's, not the screen's.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    tarrow::qt::setUpApplication();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
