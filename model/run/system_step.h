#pragma once

#include <string_view>

#include "model/state/model_state.h"

namespace tarrow {

// How a plant step ended.
enum class SystemStepEnd {
    Completed,           // all ten sub-steps were done
    EvaporatorCutOut,    // the evaporating temperature reached the low-temperature cut-out
    CondenserCutOut,     // the condensing temperature reached the high-temperature cut-out
    RefrigerantFailure,  // a refrigerant state could not be computed
    NotANumber,          // a plant quantity came out as no number
};

// The end of a plant step and, when it ends the run, the message to show (OK only). Every end
// other than Completed ends the run exactly once; a step reports at most one of them.
struct SystemStepOutcome {
    SystemStepEnd end = SystemStepEnd::Completed;
    std::string_view message;  // empty when completed

    bool completed() const { return end == SystemStepEnd::Completed; }
    // A cut-out is what the simulated plant did, not a failure of the model.
    bool isCutOut() const {
        return end == SystemStepEnd::EvaporatorCutOut || end == SystemStepEnd::CondenserCutOut;
    }
};

// Advances the refrigeration plant by one step of the run: ten sub-steps of 0.1 s, each with
// the fans, the refrigerant states, the running circuit (lines, suction-line heat exchanger,
// compressor, condenser, expansion valve, evaporator zones and frost) or the off-cycle, the
// defrost schedule and a defrost, the coil's moisture, the new saturation temperatures with
// the cut-outs, and the energy account. It stops at the first sub-step that reaches a cut-out
// or cannot be computed; the rest of that sub-step and the remaining ones are not done.
//
// Reads the plant description, its control settings and its design point from DesignData and
// the continuous electric load from ColdStoreData; reads and writes RunState. MCondensed is
// the water the coil has removed from the store air over the whole step. Allocates nothing.
SystemStepOutcome SystemStep(ModelState& state);

}  // namespace tarrow
