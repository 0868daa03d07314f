#pragma once

#include "model/food/food_library.h"
#include "model/run/output_data_file.h"
#include "model/run/run_events.h"
#include "model/state/model_state.h"

namespace tarrow {

// One step of the run, one second of model time: the clock and the termination tests, the
// outdoor air, the store's moisture and heat gains (people, walls, ceiling and floor,
// infiltration, product loading with the door and the food model), the store air's temperature
// and moisture, the plant step, the controllers, the carbon and the
// output data file.
//
// The run ends by itself, through events.endRun, on an overload of the store during loading,
// a plant step that does not complete (a cut-out, a refrigerant state that cannot be computed,
// a plant quantity that is no number), a food model that cannot be loaded or whose calculation
// fails, and a record that cannot be written to the output data file; a failed food call leaves
// the product temperatures as they were. Several of these in one step end the run once.
// Whatever happens, the step is computed to its end.
//
// Allocates nothing once the food model has made its first call.
void RunStep(ModelState& state, FoodLibrary& food, OutputDataFile& output, RunEvents& events);

}  // namespace tarrow
