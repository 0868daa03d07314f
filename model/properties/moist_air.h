#pragma once

namespace tarrow {

// Moist air at atmospheric pressure. Temperatures in degC, relative humidity as a fraction,
// pressures in bar, humidity ratio in kg of vapour per kg of dry air, enthalpy in kJ per kg of
// dry air, density in kg/m3.

// Vapour pressure of saturated air over ice (t <= 0) or over water (t > 0), in bar.
double SatVapourPressure(double t);

// The state without dew point and wet bulb, cheap enough for every step of a run.
struct AirProps {
    double W;       // humidity ratio
    double RhoAir;  // density of the moist air
    double hAir;    // enthalpy
    double Pw;      // partial pressure of the water vapour
};

// The full state, with the dew point and the wet bulb as the stepwise searches find them.
struct AirState {
    double Twb;     // wet-bulb temperature
    double Tdp;     // dew-point temperature
    double W;       // humidity ratio
    double RhoAir;  // density of the moist air
    double hAir;    // enthalpy
    double Pw;      // partial pressure of the water vapour
};

struct SaturatedAir {
    double hSat;    // enthalpy of saturated air
    double RhoSat;  // density of saturated air
    double WSat;    // humidity ratio of saturated air
};

AirState MoistAirState(double Tdb, double RH);
AirProps MoistAirProps(double Tdb, double RH);
SaturatedAir SaturatedAirProps(double t);

// The two searches of MoistAirState, on their grids of trial temperatures: the first trial
// temperature from -100 degC upward in 0.01 K steps at which saturation reaches Pw (the dew
// point), and the first from Tdp upward in 0.0001 K steps that satisfies the psychrometer
// equation within 0.002 K (the wet bulb). Each ends one step above Tdb when no trial succeeds.
double dewPointSearch(double Tdb, double Pw);
double wetBulbSearch(double Tdb, double Tdp, double Pw);

}  // namespace tarrow
