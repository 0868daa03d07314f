#pragma once

namespace tarrow {

// Efficiency of a compressor motor at a load x (shaft power over motor rating): the motor's
// maximum efficiency times a part-load curve that reaches 1 at full load.
double compressorMotorEfficiency(double motorEffMax, double load);

// Volumetric efficiency of a reciprocating compressor with a clearance volume (fraction), at a
// pressure ratio, re-expanding the clearance gas with the polytropic exponent. The 0.95 stands
// for the losses that remain without clearance (valves, heating of the gas).
double volumetricEfficiency(double clearance, double pressureRatio, double polytropicExponent);

}  // namespace tarrow
