/*
 * Works out a fan's operating point in sequence, each value from those before it: pressure rise,
 * efficiency, shaft power, motor load, then electrical power.
 */
#include "model/properties/fan.h"

namespace tarrow {

FanOperatingPoint FanModel(double etaMax, double V, double Vmax, double a, double b, double pmax,
                           double motorRating, double motorEffMax) {
    FanOperatingPoint fan;
    fan.dP = pmax + b * V + a * V * V;
    const double flowRatio = V / Vmax;
    fan.FanEff = 4 * etaMax * (flowRatio - flowRatio * flowRatio);
    fan.ShaftPwr = V * fan.dP / fan.FanEff;
    const double load = fan.ShaftPwr / motorRating;
    // The two branches meet at half load, since 3.8 × 0.25 / 0.95 = 1, so motor efficiency climbs
    // without a step to motorEffMax.
    fan.MotorEff = load >= 0.5 ? motorEffMax : motorEffMax * 3.8 * (load - load * load) / 0.95;
    fan.ElecPwr = fan.ShaftPwr / fan.MotorEff;
    return fan;
}

}  // namespace tarrow
