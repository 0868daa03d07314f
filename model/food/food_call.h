#pragma once

#include "model/food/food_call_arguments.h"
#include "model/food/food_library.h"
#include "model/state/model_state.h"

namespace tarrow {

// The program's side of the food model call, on the argument block the run keeps in
// RunState::FoodArgs. The run starts a food simulation at the start of a run, calls the model on
// every step once loading has begun and ends the simulation when the run ends:
//
//   StartRun:          startFoodSimulation(state.Run.FoodArgs)
//   step, at loading:  presetFoodCallOutputs(state)              (before the first call)
//   step, loaded:      callFoodModel(state, library); takeFoodCallOutputs(state)
//   EndRun:            endFoodSimulation(state, library)

// The surface heat transfer coefficient of the product, W/(m2 K), for the air velocity over it
// (m/s); both surfaces see the same air.
double productSurfaceHTC(double airVelocity);

// Fills every input argument of the next call from the food data and the run's air at the
// product: shape and size, surface coefficient (ProdHTC, both surfaces), mass transfer
// coefficients and water activities, the run's time step as the call interval, composition,
// structure, bulk density, freezing point, the property table's limits and step, the loading
// temperature, and the air temperature and humidity at the product (ProdAirT, ProdAirRH). The
// two flags and the outputs are left as they are.
void fillFoodCallInputs(const ModelState& state, FoodCallArguments& arguments);

// The next call is the first of a new simulation: first-call flag 1, last-call flag 0.
void startFoodSimulation(FoodCallArguments& arguments);

// Before the first call, the product's temperature outputs hold the present temperatures of
// load 1, so that what the run reads back before the model has answered is the loading state.
void presetFoodCallOutputs(ModelState& state);

// One call on the run's block: the inputs are filled from the state, the last-call flag is 0,
// and once the library has been called the first-call flag is 0. The outputs are valid only
// when the result is done; after a failure the library holds no simulation, so the run stops
// calling it until its next start.
FoodCallResult callFoodModel(ModelState& state, FoodLibrary& library);

// The product's present temperatures of load 1 from the outputs of the last call: the surface,
// the core (the slab's middle or the cylinder's axis) and the equalised mean.
void takeFoodCallOutputs(ModelState& state);

// The last call of a simulation (first-call flag 0, last-call flag 1), which completes the food
// model's output file and releases its working state. When no call was made since the
// simulation was started, or the library holds no simulation (it ended one that failed), there
// is nothing to end and the result is done without a message.
FoodCallResult endFoodSimulation(ModelState& state, FoodLibrary& library);

}  // namespace tarrow
