// The design-day calculation of the variable outdoor weather: a dew-point search and 98
// wet-bulb searches over fine grids of trial temperatures, run on each user request and on
// every load of a set-up file with variable weather.
#include <benchmark/benchmark.h>

#include "model/weather/climate_table.h"
#include "model/weather/variable_weather.h"

namespace tarrow {
namespace {

void BM_CalcVariableWeather(benchmark::State& bench) {
    WeatherData weather;
    int city = 1;
    int month = 1;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(CalcVariableWeather(weather, city, month, 0, 0, 0.5));
        benchmark::DoNotOptimize(weather);
        month = month % kMonthCount + 1;
        if (month == 1)
            city = city % kClimateCityCount + 1;
    }
}
BENCHMARK(BM_CalcVariableWeather)->Unit(benchmark::kMicrosecond);

// The warmest and most humid day the screen allows, where the searches run longest.
void BM_CalcVariableWeatherWarmHumidDay(benchmark::State& bench) {
    WeatherData weather;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(CalcVariableWeather(weather, 3, 7, 15, 15, 0.95));
        benchmark::DoNotOptimize(weather);
    }
}
BENCHMARK(BM_CalcVariableWeatherWarmHumidDay)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarrow
