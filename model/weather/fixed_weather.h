#pragma once

#include "model/properties/moist_air.h"
#include "model/state/weather_data.h"

namespace tarrow {

// Limits of the fixed outdoor condition that the fixed-weather screen accepts.
inline constexpr double kFixedTdbMin = -20;  // degC
inline constexpr double kFixedTdbMax = 50;   // degC
inline constexpr double kFixedRHMin = 10;    // %
inline constexpr double kFixedRHMax = 90;    // %

// A constant outdoor condition: dry bulb t (degC) and relative humidity rh (fraction) all day.
// Marks the fixed weather as the one in force and writes OATmax = OATmin = t, OATrh, OATw,
// OATwDesign and every point of the six profiles; the variable weather's choice (city, month,
// deviations) and OATrange are left as they are. Returns the moist-air state it used.
AirState SetFixedWeather(WeatherData& weather, double t, double rh);

}  // namespace tarrow
