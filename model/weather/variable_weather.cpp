#include "model/weather/variable_weather.h"

#include <cstddef>

#include "model/constants.h"
#include "model/weather/climate_table.h"
#include "model/weather/daily_oat.h"
#include "model/weather/sat_press_bar.h"
#include "model/weather/weather_searches.h"

namespace tarrow {
namespace {

constexpr double kMolarMassRatio = 0.622;   // water vapour to dry air
constexpr double kDryAirCp = 1.006;         // kJ/(kg K)
constexpr double kLatentHeatAtZero = 2501;  // kJ/kg
constexpr double kVapourCp = 1.805;         // kJ/(kg K)
constexpr double kDryAirGasConstant = 287;  // J/(kg K)
constexpr double kVapourGasConstant = 462;  // J/(kg K)
constexpr double kAtmosphereInPa = 101325;

// Hour of the day of profile point n: a quarter hour apart, exact in binary.
double hourOf(std::size_t n) {
    return static_cast<double>(n) * 0.25;
}

double humidityRatio(double pv) {
    return kMolarMassRatio * pv / (Patm - pv);
}

}  // namespace

std::optional<VariableWeatherDay> CalcVariableWeather(WeatherData& weather, int city, int month,
                                                      double maxDev, double minDev, double rh) {
    const std::optional<MonthlyClimate> climate = lookUpClimate(city, month);
    if (!climate)
        return std::nullopt;

    weather.OATmaxDev = maxDev;
    weather.OATminDev = minDev;
    const double OATmax = climate->max + maxDev;
    const double OATmin = climate->min + minDev;
    const double OATrange = OATmax - OATmin;
    weather.OATmax = OATmax;
    weather.OATmin = OATmin;
    weather.OATrange = OATrange;

    for (std::size_t n = 0; n < kWeatherProfilePoints; ++n)
        weather.OATdbProfile[n] = DailyOAT(hourOf(n), OATmax, OATrange);

    weather.OATrh = rh;
    // The lowest humidity of the day is at its warmest hour; the vapour pressure found there
    // holds all day.
    const double pv = SatPressBar(OATmax) * rh;

    VariableWeatherDay day{};
    day.Tdp = designDayDewPoint(OATmax, pv);
    const double OATw = humidityRatio(pv);
    weather.OATw = OATw;
    day.TwbMidnight = midnightWetBulb(DailyOAT(0, OATmax, OATrange), pv);

    for (std::size_t n = 0; n < kWeatherProfilePoints; ++n) {
        const double t = weather.OATdbProfile[n];
        weather.OATwbProfile[n] = t > day.Tdp ? profileWetBulb(t, pv) : t;
    }

    double OATwDesign = 0;
    for (std::size_t n = 0; n < kWeatherProfilePoints; ++n) {
        const double t = weather.OATdbProfile[n];
        const double ps = SatPressBar(t);
        double W;
        if (t > day.Tdp) {
            weather.OATrhProfile[n] = pv / ps;
            W = OATw;
        } else {
            weather.OATrhProfile[n] = 1;
            W = humidityRatio(ps);
        }
        weather.OAThProfile[n] = kDryAirCp * t + W * (kLatentHeatAtZero + kVapourCp * t);
        const double R = (kVapourGasConstant * W + kDryAirGasConstant) / (1 + W);
        weather.OATrhoProfile[n] = kAtmosphereInPa / (R * (t + 273.15));
        weather.OATwProfile[n] = W;
        // Midnight repeats at the end of the day, so the first point is left out.
        if (n > 0 && W > OATwDesign)
            OATwDesign = W;
    }
    weather.OATwDesign = OATwDesign;
    return day;
}

}  // namespace tarrow
