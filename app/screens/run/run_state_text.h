#pragma once

#include <string>

#include "model/run/run_session.h"
#include "model/state/run_state.h"

namespace tarrow::screens {

// What a run is doing, or when and why it stopped, in one line: "Running", "Paused at day 0
// 08:10: ...", "Ended at day 1 08:00: Run-time terminated on 'End-time'", "Failed at day 8
// 03:12: Food model calculation failed: ...". `terminatedBy` is what ended a run that the user
// did not end (its termination), empty when the user ended it.
std::string runStateText(RunStatus status, const std::string& statusMessage,
                         const std::string& terminatedBy, const RunState& run);

// Whether a run stopped on a fault rather than as a result the user asked for: its model or
// its files failed, the plant cut out on a safety limit, or the store overloaded.
bool stoppedByFault(RunStatus status);

}  // namespace tarrow::screens
