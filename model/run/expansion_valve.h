#pragma once

#include "model/properties/refrigerant_state.h"
#include "model/run/plant_work.h"
#include "model/state/design_data.h"
#include "model/state/run_state.h"

namespace tarrow {

// The thermostatic expansion valve of one running sub-step. Its bulb senses the suction gas
// leaving the evaporator; the valve opens with the bulb pressure above the evaporator pressure
// less its static setting, against the equalising pressure (evaporator outlet with an external
// equaliser, inlet with an internal one), and follows its steady flow with its response rate.
// It closes at once when the liquid pressure falls below the equalising pressure.
// Fails when the refrigerant state at the bulb cannot be computed.
[[nodiscard]] RefrigerantFailure expansionValveStep(const RunState& run, const DesignData& design,
                                                    const RefrigerantCoeffs& refrigerant,
                                                    PlantWork& work);

}  // namespace tarrow
