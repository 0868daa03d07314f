#pragma once

#include "model/run/plant_work.h"
#include "model/state/design_data.h"
#include "model/state/run_state.h"

namespace tarrow {

// Air-side effectiveness of the whole condenser at the present air flow and face velocity (w08
// is the face velocity to the power 0.8).
double condenserAirEffectiveness(const RunState& run, const DesignData& design, double w08);

// Heat capacity of the condenser's refrigerant and metal with the compressor stopped (kJ/K).
double condenserRestCapacity(const RunState& run, const DesignData& design,
                             const RefrigerantState& C);

// The condenser of one running sub-step: pressure drop, refrigerant inventory and the split
// into condensing and subcooled zones, the condensing balance that moves the condensing
// temperature, the subcooled liquid leaving it and the heat rejected.
void condenserStep(RunState& run, const DesignData& design, PlantWork& work);

}  // namespace tarrow
