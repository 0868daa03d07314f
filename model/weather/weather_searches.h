#pragma once

namespace tarrow {

// The stepwise searches of the variable outdoor weather. Each tries temperatures on a fixed grid
// from -10 degC upward, while the trial temperature is at most the dry-bulb temperature, and
// returns the first trial that passes its test; when none passes it returns the first grid
// value above the dry-bulb temperature (-10 when that lies below -10). The result is the grid
// value a plain scan would reach, found by bisection. pv is the vapour pressure in bar.

// Dew point of the design day: 0.0001 K steps up to tmax; the test is that the saturation
// pressure (over ice below 0 degC, with T = t + 273.16) lies within 0.05 Pa of pv.
double designDayDewPoint(double tmax, double pv);

// Wet bulb at midnight, the first point of the wet-bulb curve: 0.001 K steps up to t; the test
// is that the psychrometer equation with the coefficient 0.000666 per K gives back the trial
// temperature within 0.01 K (saturation over ice below 0 degC with T = t + 273.15).
double midnightWetBulb(double t, double pv);

// Wet bulb of a profile point warmer than the dew point: 0.01 K steps up to t, psychrometer
// coefficient 0.00072 per K, within 0.1 K.
double profileWetBulb(double t, double pv);

}  // namespace tarrow
