#pragma once

#include <string>

#include "model/state/model_state.h"

namespace tarrow {

// How a design-point calculation ended. When it stops, the message says why in the screens'
// style and DesignDone is left as it was.
struct DesignCalcOutcome {
    bool ok = true;
    std::string message;
};

// Solves the steady state of the refrigeration cycle at the design conditions and derives the
// component parameters, the start state of the run and the displayed results.
//
// It starts where the design screen has committed its fields: every input of DesignData and its
// ControlSettings is stored in stored units (fractions, m3, kW, mm for line diameters already
// raised to standard tube sizes), the start checks have passed, and the first-pass flag and the
// held discharge temperature are reset as "Set data" resets them. It runs the condenser,
// discharge and evaporator loops (with the catalogue iterations), then the component
// parameters, writing DesignPoint, the iterated design temperatures and the duty into
// DesignData, and the values the first run starts from into RunState.
DesignCalcOutcome CalcDesignPoint(ModelState& state);

}  // namespace tarrow
