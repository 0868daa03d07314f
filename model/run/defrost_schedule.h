#pragma once

#include "model/state/control_settings.h"
#include "model/state/run_state.h"

namespace tarrow {

// The defrost schedule, evaluated on every plant sub-step: it starts and ends defrosts, stops
// the compressor for them, switches the heater and may stop the condenser fan.
//
// Timed (option 1, also when no option is set): the defrost clock counts run time; a defrost
// lasts from DefrostIntervalMin to DefrostIntervalMin + DefrostDurationMin on the clock, which
// then starts again. The heater stays off for the rest of a defrost once the coil is clean and
// above 0 degC; the compressor is left for the thermostat to restart.
//
// On the air temperature difference (option 2): a defrost starts when the store air exceeds
// the evaporating temperature by more than DefrostATD. Once started it lasts DefrostTimerOnMin
// minutes on the clock, whatever the difference does meanwhile, and ends with the compressor
// switched on. For the DefrostRestartMin minutes that follow, no defrost can start and the
// compressor is switched on in every sub-step; then the clock returns to 0.
void DefrostSchedule(RunState& run, const ControlSettings& controls);

}  // namespace tarrow
