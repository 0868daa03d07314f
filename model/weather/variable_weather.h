#pragma once

#include <optional>

#include "model/state/weather_data.h"

namespace tarrow {

// Deviations of the tabulated daily maximum and minimum that the weather screen accepts, K.
inline constexpr double kMaxWeatherDeviation = 15;

// What the design-day calculation finds besides the record: the screen shows and draws these.
struct VariableWeatherDay {
    double Tdp;          // dew point of the design humidity, degC
    double TwbMidnight;  // wet bulb at 00:00 by the finer search, the first point of its curve
};

// The variable outdoor weather of a design day: the city's mean daily maximum and minimum for
// the month, shifted by the two deviations (K, within +/- kMaxWeatherDeviation), with the
// lowest relative humidity rh (fraction) at the maximum. Writes OATmaxDev, OATminDev, OATmax,
// OATmin, OATrange, OATrh, OATw, OATwDesign and the six quarter-hour profiles of `weather`.
// city and month are 1-based indexes of the climate table; when either names no entry the
// record is left untouched and nothing is returned.
//
// The moisture content stays that of the design humidity over the day. Points at or below the
// dew point count as saturated; when the dew-point search finds nothing (a dew point below
// -10 degC, or no vapour at all) the dew point is taken just above OATmax, so every point
// counts as saturated.
std::optional<VariableWeatherDay> CalcVariableWeather(WeatherData& weather, int city, int month,
                                                      double maxDev, double minDev, double rh);

}  // namespace tarrow
