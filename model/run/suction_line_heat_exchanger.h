#pragma once

#include "model/run/plant_work.h"
#include "model/state/design_data.h"
#include "model/state/run_state.h"

namespace tarrow {

// Effectiveness of a counterflow exchanger with the two capacity rates Cv and Cl (kW/K) and the
// conductance UA (kW/K), and the smaller capacity rate it acts on. Rates below 1e-6 kW/K count
// as 1e-7, so a stream that hardly flows exchanges next to nothing.
struct CounterflowExchange {
    double eps;
    double Cmin;
};
CounterflowExchange counterflowExchange(double UA, double Cv, double Cl);

// The suction-line heat exchanger of one running sub-step: the suction vapour from the suction
// line meets the liquid from the condenser.
void slhxStep(RunState& run, const DesignData& design, const PlantWork& work);

}  // namespace tarrow
