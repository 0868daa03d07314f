#pragma once

namespace tarrow {

// The coefficients of a fan curve p = pmax + b V + a V^2 (kPa, V in m3/s).
struct FanCurveCoefficients {
    double a;  // kPa/(m3/s)^2
    double b;  // kPa/(m3/s)
};

// The fan curve from its shut-off pressure pmax that passes through the design point (V, dp)
// and through free delivery (Vmax, 0).
FanCurveCoefficients fanCurveThrough(double V, double dp, double Vmax, double pmax);

// Aerodynamic efficiency of a fan at the flow V: a parabola that is 0 at no flow and at free
// delivery Vmax and peaks at etaMax at half of Vmax.
double fanAeroEfficiency(double etaMax, double V, double Vmax);

// Efficiency of a fan motor at a load x (shaft power over motor rating): its maximum from half
// load up, falling to 0 at no load below.
double fanMotorEfficiency(double motorEffMax, double load);

}  // namespace tarrow
