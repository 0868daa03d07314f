#pragma once

#include "model/run/plant_work.h"
#include "model/state/design_data.h"
#include "model/state/run_state.h"

namespace tarrow {

// Heat capacity of the refrigerant charge of the evaporator for a change of its saturation
// temperature (kJ/K): liquid and vapour weighted by the vapour fraction.
double evaporatorChargeCapacity(const RunState& run, const RefrigerantState& E);

// Saturated air at the present evaporator temperature, computed once per temperature within a
// sub-step.
const AirProps& saturatedAirAtCoil(const RunState& run, PlantWork& work);

// The air leaving the coil at the present air-off temperature and the store's relative
// humidity, computed once per temperature within a sub-step.
const AirProps& airOffCoil(const RunState& run, PlantWork& work);

// Rate at which frost melts off the coil (kg/s): the coil conductance, scaled by the face
// velocity, times the mean air temperature above 0 degC, over the latent heat; 0 when the air
// is below 0 degC.
double frostMeltRate(const RunState& run, const DesignData& design, const PlantWork& work);

// The evaporator's refrigerant charge of one running sub-step: the liquid held follows the
// valve flow in and the compressor flow out, and sets the volumes of the two-phase and the
// superheat zones; then the air-side effectiveness of the wet coil.
void evaporatorChargeStep(RunState& run, const DesignData& design, PlantWork& work);

// The two-phase zone of one running sub-step: its air-side duty against the refrigerant's
// evaporating load moves the evaporating temperature, by at most 0.1 K.
void twoPhaseZoneStep(RunState& run, const DesignData& design, PlantWork& work);

// The superheat zone of one running sub-step: its duty moves the suction temperature (by at
// most 0.1 K, never above the evaporating temperature + 10 K); then the coil's air-off
// temperature, its duty and the coefficients of performance.
void superheatZoneStep(RunState& run, const DesignData& design, PlantWork& work);

// Frost, condensate and melting on the coil while the compressor runs.
void frostWhileRunningStep(RunState& run, const DesignData& design, PlantWork& work);

}  // namespace tarrow
