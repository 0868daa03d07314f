#pragma once

#include "model/run/plant_work.h"
#include "model/state/design_data.h"
#include "model/state/run_state.h"

namespace tarrow {

// Aerodynamic efficiency of a fan at its full-speed flow V running at the speed fraction s:
// the parabola in V / Vmax, scaled by (4 s - 2 s^2 - 1), which is 1 at full speed.
double fanPartSpeedEfficiency(double aeroEffMax, double V, double Vmax, double s);

// The condenser fan of one sub-step: speed, air flow, face velocity and electric power, with
// the overload protection that slows the fan near its motor's maximum power.
void condenserFanStep(RunState& run, const DesignData& design);

// The evaporator fan's speed for one sub-step, by the rules of running, thermostat-off and
// defrost operation, in that order of precedence.
void evaporatorFanSpeedStep(RunState& run, const DesignData& design);

// The evaporator fan's curve through its shut-off pressure, the design point and its free
// delivery, for a plant step.
void prepareEvaporatorFanCurve(const DesignData& design, PlantWork& work);

// The evaporator air of one sub-step while the fan turns: the air-on and air-off states, the
// fan's operating point on its curve against a coil path narrowed by ice, the air flows, the
// face velocity and the fan power.
void evaporatorAirStep(RunState& run, const DesignData& design, PlantWork& work);

}  // namespace tarrow
