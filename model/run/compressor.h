#pragma once

#include "model/run/plant_work.h"
#include "model/state/design_data.h"
#include "model/state/run_state.h"

namespace tarrow {

// The compressor of one running sub-step: speed, suction state after the motor heat,
// polytropic compression, volumetric efficiency, mass flow, shaft and electric power and the
// discharge temperature.
void compressorStep(RunState& run, const DesignData& design, const PlantWork& work);

}  // namespace tarrow
