#pragma once

#include "model/run/plant_work.h"
#include "model/state/design_data.h"
#include "model/state/run_state.h"

namespace tarrow {

// One sub-step of a defrost. With the evaporator fan running the heater warms the air that
// enters the coil; with it stopped the heater warms the coil itself, which gives heat to the
// store through natural convection. Frost melts, the condenser drifts toward the outdoor air
// and the compressor side stands still.
void coilDefrostStep(RunState& run, const DesignData& design, PlantWork& work);

}  // namespace tarrow
