#pragma once

#include <string_view>

namespace tarrow {

// Why a run ended by itself.
enum class RunEnd {
    Result,        // a cut-out or the overload test: something the simulated plant did
    ModelFailure,  // the cold store, the plant or the food model could not be computed
    FileFailure,   // the output data file could not be written
};

// What a step of the run asks of whoever drives it (the run-time screen, or a headless driver).
// Every call comes from inside RunStep; the step always goes on to its end after the call
// returns, so a run that ends in the middle of a step is still computed to the end of it.
class RunEvents {
public:
    // A termination test held: show the caption in the termination status field and stop the
    // loop timer. The run stays as it is (file open, menus as during the run) until "End".
    virtual void terminated(std::string_view caption) = 0;

    // The run ends by itself (overload, cut-out, a plant or food model failure, an output data
    // file that cannot be written): show `message` with an OK button and end the run in its
    // automatic form (finishRun). `why` tells a result of the simulation from a failure. Called
    // at most once per step, whatever number of causes the step found.
    virtual void endRun(std::string_view message, RunEnd why) = 0;

    // The display of the step, after the controllers.
    virtual void showStep() = 0;

    // The graph, called on every step: the driver counts the steps and plots every fifth.
    virtual void plotStep() = 0;

protected:
    ~RunEvents() = default;
};

}  // namespace tarrow
