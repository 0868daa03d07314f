#pragma once

namespace tarrow {

// The operating point of a fan and its motor. Units are consistent: pressure in kPa and flow in
// m3/s give powers in kW.
struct FanOperatingPoint {
    double FanEff;    // aerodynamic efficiency at the operating flow
    double dP;        // pressure rise
    double ShaftPwr;  // shaft power
    double ElecPwr;   // electrical power
    double MotorEff;  // motor efficiency at this load
};

// The fan curve p = pmax + b V + a V^2, an efficiency parabola through 0 at V = 0 and V = Vmax
// with its peak etaMax at Vmax / 2, and a motor whose efficiency falls below half load. V must
// lie strictly between 0 and Vmax and the motor rating must not be 0.
FanOperatingPoint FanModel(double etaMax, double V, double Vmax, double a, double b, double pmax,
                           double motorRating, double motorEffMax);

}  // namespace tarrow
