/*
 * Fits a quadratic fan curve through two points and gives parabolic fan and motor efficiencies.
 */
#include "model/design/fan_design.h"

namespace tarrow {

FanCurveCoefficients fanCurveThrough(double V, double dp, double Vmax, double pmax) {
    // Both coefficients come from the two points together; V equal to 0 or to Vmax makes the
    // denominators zero.
    const double a = (V * pmax + Vmax * (dp - pmax)) / (V * V * Vmax - Vmax * Vmax * V);
    const double b = (V * V * pmax - Vmax * Vmax * (pmax - dp)) / (Vmax * Vmax * V - V * V * Vmax);
    return {a, b};
}

double fanAeroEfficiency(double etaMax, double V, double Vmax) {
    const double ratio = V / Vmax;
    return 4 * etaMax * (ratio - ratio * ratio);
}

double fanMotorEfficiency(double motorEffMax, double x) {
    // Because 3.8/0.95 is 4, at x = 0.5 the factor 0.25 × 4 is 1, so the two branches meet at
    // motorEffMax.
    return x >= 0.5 ? motorEffMax : motorEffMax * (x - x * x) * 3.8 / 0.95;
}

}  // namespace tarrow
