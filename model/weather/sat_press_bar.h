#pragma once

namespace tarrow {

// Saturation vapour pressure of water in bar, by the older formulation the outdoor-weather
// calculation has always used (it differs slightly from SatVapourPressure of the moist-air
// routines).

// Over water, whatever the sign of t: the design-day vapour pressure and the air properties of
// the profile take this one.
double SatPressBar(double t);

// Over water from 0 degC up, over ice below 0 degC with T = t + Toff. The dew-point search
// takes Toff = 273.16 and the wet-bulb searches 273.15; the two pieces do not meet exactly at
// 0 degC.
double SatPressBar(double t, double Toff);

inline constexpr double kDewPointToff = 273.16;
inline constexpr double kWetBulbToff = 273.15;

}  // namespace tarrow
