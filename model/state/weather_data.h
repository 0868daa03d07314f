#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "model/state/value.h"

namespace tarrow {

// One design day at quarter-hour points: point n is at n / 4 hours, from 00:00 to 24:00.
inline constexpr std::size_t kWeatherProfilePoints = 97;

using WeatherProfile = std::array<Value, kWeatherProfilePoints>;

// The outdoor air, either a fixed condition or a daily cycle built from a city's monthly
// climate. Both kinds fill the same fields, so the rest of the program reads one record.
struct WeatherData {
    // Which weather is in force
    Value WeatherMode;    // 0 not set, 1 fixed, 2 variable
    Value WeatherLoaded;  // 0, or the weather mode of a set-up file just loaded, until recomputed

    // Choice of the variable weather
    std::string WeatherCity;   // city of the climate table, empty when not chosen
    std::string WeatherMonth;  // "January" .. "December", empty when not chosen
    Value OATmaxDev;           // K, -15..15, shift of the tabulated daily maximum
    Value OATminDev;           // K, -15..15, shift of the tabulated daily minimum

    // Design-day conditions
    Value OATmax;    // degC, daily maximum dry-bulb temperature, reached at 15:00
    Value OATmin;    // degC, daily minimum dry-bulb temperature, reached at 03:00
    Value OATrange;  // K, OATmax - OATmin of the variable weather
    Value OATrh;     // fraction, lowest relative humidity of the day (at OATmax), or the fixed one
    Value OATw;      // kg/kg dry air, outdoor moisture content used by the run
    Value OATwDesign;  // kg/kg dry air, highest moisture content of the day, for the design loads

    // Quarter-hour profiles of the design day
    WeatherProfile OATdbProfile;   // degC, dry-bulb temperature
    WeatherProfile OATwbProfile;   // degC, wet-bulb temperature
    WeatherProfile OATrhProfile;   // fraction, relative humidity
    WeatherProfile OATwProfile;    // kg/kg dry air, moisture content
    WeatherProfile OAThProfile;    // kJ/kg dry air, enthalpy
    WeatherProfile OATrhoProfile;  // kg/m3, density of the moist air
};

}  // namespace tarrow
