/*
 * Ends a run's model side. It clears the product heat gain, closes an open output file and
 * switches recording off. When food data is set and the food model is on, it makes that model's
 * final call.
 */
#include "model/run/run_end.h"

#include "model/food/food_call.h"

namespace tarrow {

RunEndOutcome finishRun(ModelState& state, FoodLibrary& food, OutputDataFile& output) {
    RunEndOutcome outcome;
    RunState& run = state.Run;
    run.GainProduct = 0;
    if (run.SaveOn == 1) {
        const bool failedBefore = output.failed();
        const bool whole = output.close();
        run.SaveOn = 0;
        outcome.savingFinished = whole;
        // A failure already reported before closing gives no second message.
        if (!whole && !failedBefore)
            outcome.savingMessage = output.failureMessage();
    }
    if (state.Food.FoodDataSet == 1 && state.Food.FoodModelOn != 0) {
        const FoodCallResult result = endFoodSimulation(state, food);
        if (!result.done()) {
            outcome.foodMessage = result.message;
            outcome.foodFilesFailed = result.failure == QUILLON_FAILED_FILE;
        }
    }
    return outcome;
}

}  // namespace tarrow
