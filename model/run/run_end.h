#pragma once

#include <string>

#include "model/food/food_library.h"
#include "model/run/output_data_file.h"
#include "model/state/model_state.h"

namespace tarrow {

// What the end of a run leaves to tell the user.
struct RunEndOutcome {
    // The output data file was being written and is now closed with every record in it:
    // "Saving of output data has finished".
    bool savingFinished = false;
    // The output data file was being written and closing it reported that records did not
    // reach it: the message naming the file and the reason. Empty otherwise, and also when a
    // record that failed earlier has already ended the run with that message.
    std::string savingMessage;
    // Why the food model's last call failed; empty when it did not.
    std::string foodMessage;
    // That call failed because the food model's files could not be written.
    bool foodFilesFailed = false;
};

// The model's part of ending a run (the "End" command and the automatic ends): the product no
// longer gives heat, the output data file is closed and recording switched off, and the food
// model makes its last call, which completes its own output file.
RunEndOutcome finishRun(ModelState& state, FoodLibrary& food, OutputDataFile& output);

}  // namespace tarrow
