/*
 * Two empirical compressor curves: a quartic part-load factor on motor efficiency, and clearance
 * re-expansion for volumetric efficiency.
 */
#include "model/design/compressor_efficiency.h"

#include <cmath>

namespace tarrow {

double compressorMotorEfficiency(double motorEffMax, double x) {
    return motorEffMax *
           (4.4308 * x - 8.3534 * x * x + 7.6781 * x * x * x - 2.7555 * x * x * x * x);
}

double volumetricEfficiency(double clearance, double pressureRatio, double polytropicExponent) {
    return 0.95 + clearance * (1 - std::pow(pressureRatio, 1 / polytropicExponent));
}

}  // namespace tarrow
