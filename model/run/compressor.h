#pragma once

#include "model/run/plant_work.h"
#include "model/state/design_data.h"
#include "model/state/run_state.h"

namespace tarrow {

// Compressor motor efficiency at a load x (shaft power over rating, 0..1): the maximum times
// 4.4308 x - 8.3534 x^2 + 7.6781 x^3 - 2.7555 x^4, which is 1 at full load.
double compressorMotorEfficiency(double load, double motorEffMax);

// The compressor of one running sub-step: speed, suction state after the motor heat,
// polytropic compression, volumetric efficiency, mass flow, shaft and electric power and the
// discharge temperature.
void compressorStep(RunState& run, const DesignData& design, const PlantWork& work);

}  // namespace tarrow
