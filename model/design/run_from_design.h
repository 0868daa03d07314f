#pragma once

#include "model/state/design_data.h"
#include "model/state/run_state.h"

namespace tarrow {

// The run takes up where the design point held in `d` leaves the plant: sets the fields of `run`
// that a run reads before it first sets them, under the same names.
void startRunFromDesign(const DesignData& d, RunState& run);

}  // namespace tarrow
