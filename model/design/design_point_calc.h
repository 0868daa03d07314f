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
//
// What the screen shows afterwards comes from designResults() (design_results.h). The
// evaporator saturation temperature is an iterated result, to be shown again, exactly when both
// EvapCatSet and CompCatSet were 1 at the call (a success clears every catalogue flag).
//
// Stops, each with its message and DesignDone unchanged:
//  - the superheat is too large for the air-on to saturation temperature difference; the
//    values already worked out (the cycle, the air flows and the fans) stay in DesignPoint;
//  - a refrigerant state that cannot be computed, an iteration that does not converge within
//    its bound or whose secant step would divide by 0, a zero refrigerant flow, a pressure
//    ratio not above 1, or any result that is not a finite number; these change nothing at all.
DesignCalcOutcome CalcDesignPoint(ModelState& state);

// The bounds on the three iterations (evaporator secant, discharge-temperature loop, condenser
// secant): passes of each loop before it stops with its "did not converge" message.
struct DesignIterationLimits {
    int evaporator = 300;
    int discharge = 300;
    int condenser = 300;
};

// CalcDesignPoint with other bounds on its iterations.
DesignCalcOutcome CalcDesignPoint(ModelState& state, const DesignIterationLimits& limits);

}  // namespace tarrow
