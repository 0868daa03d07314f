#pragma once

#include "model/run/plant_work.h"
#include "model/state/design_data.h"
#include "model/state/run_state.h"

namespace tarrow {

// With the compressor stopped nothing flows: the valve is shut, the liquid is not subcooled
// and every line stands at the saturation temperature of its side.
void resetCompressorSide(RunState& run, PlantWork& work);

// One sub-step with the compressor held off and no defrost (the thermostat's off-cycle): the
// coil drifts toward the store air, through its fan or, with the fan stopped, through natural
// convection, while frost forms below 0 degC or melts above it; the condenser drifts toward the
// outdoor air.
void offCycleStep(RunState& run, const DesignData& design, PlantWork& work);

}  // namespace tarrow
