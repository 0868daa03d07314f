// The property routines that the run calls on every step and the status timer ten times a
// second.
#include <benchmark/benchmark.h>

#include "model/properties/moist_air.h"
#include "model/properties/refrigerant_state.h"

namespace tarrow {
namespace {

void BM_CalcRefrigerantState(benchmark::State& bench) {
    const RefrigerantCoeffs& r404a = LoadRefrigerantData(RefrigerantId::R404A);
    RefrigerantState state;
    double Tsat = -10;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(CalcRefrigerantState(r404a, Tsat, Tsat + 8, state));
        benchmark::DoNotOptimize(state);
        Tsat = Tsat < 40 ? Tsat + 0.37 : -30;
    }
}
BENCHMARK(BM_CalcRefrigerantState);

// Every refrigerant by its code (the argument), over -30 to +20 degC, where all of them (CO2
// too) are below their critical point: the fitted ones cost what the program's own rows cost,
// being the same correlation forms.
void BM_CalcRefrigerantStateByCode(benchmark::State& bench) {
    const RefrigerantCoeffs& r = LoadRefrigerantData(static_cast<RefrigerantId>(bench.range(0)));
    RefrigerantState state;
    double Tsat = -30;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(CalcRefrigerantState(r, Tsat, Tsat + 8, state));
        benchmark::DoNotOptimize(state);
        Tsat = Tsat < 20 ? Tsat + 0.37 : -30;
    }
}
BENCHMARK(BM_CalcRefrigerantStateByCode)->DenseRange(1, kRefrigerantCount);

void BM_MoistAirProps(benchmark::State& bench) {
    double Tdb = -5;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(MoistAirProps(Tdb, 0.85));
        Tdb = Tdb < 35 ? Tdb + 0.37 : -25;
    }
}
BENCHMARK(BM_MoistAirProps);

// The dew-point and wet-bulb searches dominate the full state.
void BM_MoistAirState(benchmark::State& bench) {
    double Tdb = -5;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(MoistAirState(Tdb, 0.6));
        Tdb = Tdb < 35 ? Tdb + 0.37 : -25;
    }
}
BENCHMARK(BM_MoistAirState);

}  // namespace
}  // namespace tarrow
