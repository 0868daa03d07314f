#include <benchmark/benchmark.h>

#include "model/design/design_point_calc.h"
#include "tests/model/default_design.h"

namespace tarrow {
namespace {

// One "Set data" of the Default design at 10 kW: the cycle with its discharge loop and the
// component parameters.
void BM_CalcDesignPoint(benchmark::State& bench) {
    ModelState state = test::defaultDesignState();
    for (auto _ : bench) {
        state.Design.Point.FirstPass = 1;
        state.Design.Point.Tdis.clear();
        const DesignCalcOutcome outcome = CalcDesignPoint(state);
        benchmark::DoNotOptimize(outcome.ok);
    }
}
BENCHMARK(BM_CalcDesignPoint);

}  // namespace
}  // namespace tarrow
