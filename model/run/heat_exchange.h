#pragma once

#include <cmath>

#include "model/run/plant_constants.h"

namespace tarrow {

// Effectiveness 1 - exp(-UA / C) of a stream with capacity rate C (kW/K) exchanging through a
// conductance UA (kW/K). A stream that does not flow takes the temperature of the other side
// completely; its heat rate C dT is then 0 whatever the effectiveness, so 1 keeps every product
// finite.
inline double streamEffectiveness(double UA, double C) {
    return C > 0 ? 1 - std::exp(-UA / C) : 1.0;
}

// One sub-step of a first-order lag toward a target with rate r (1/s): the exact solution
// x = exp(-r dt) (x - target) + target.
inline double lagToward(double x, double target, double rate) {
    return std::exp(-rate * SubStep) * (x - target) + target;
}

// The decay factor exp(-r dt) of lagToward over one sub-step, for a rate that stays put.
inline double lagDecay(double rate) {
    return std::exp(-rate * SubStep);
}

// lagToward with its decay factor worked out beforehand: the same value to the last bit.
inline double lagWithDecay(double x, double target, double decay) {
    return decay * (x - target) + target;
}

// Decay factor of the speed lag over one sub-step.
inline const double SpeedDecay = std::exp(-SpeedResponseRate * SubStep);

// The speed lag shared by the fans and the compressor.
inline double speedLag(double speed, double setPoint) {
    return SpeedDecay * (speed - setPoint) + setPoint;
}

}  // namespace tarrow
