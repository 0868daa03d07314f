#pragma once

#include "model/state/model_state.h"

namespace tarrow {

// The controllers of the plant, once per step after the plant step: the evaporator fan's
// restart, the thermostat with the condenser fan's run-on and lead, the compressor's off-time,
// the evaporator fan speed set-point and the compressor's speed or stages. They act through the
// flags and set-points that the next plant step reads.
void ControlStep(ModelState& state);

// The six buttons of the "Interactive controls" group. Each click moves a fan speed by 1 % (and
// makes it the set-point) or the compressor speed set-point by 50 rpm. Fan speeds are not
// lowered below 50 %, the compressor speed set-point not below half the design speed; raising
// has no limit (the fans' overload protection cuts a speed back).
void raiseCondFanSpeed(RunState& run);
void lowerCondFanSpeed(RunState& run);
void raiseEvapFanSpeed(RunState& run);
void lowerEvapFanSpeed(RunState& run);
void raiseCompSpeed(RunState& run, const DesignData& design);
void lowerCompSpeed(RunState& run, const DesignData& design);

}  // namespace tarrow
