#pragma once

#include <string_view>

namespace tarrow {

// Why a run ended by itself.
enum class RunEnd {
    CutOut,        // a safety cut-out of the plant: a result of the simulation
    Overload,      // the store overloaded during loading: a result of the simulation
    ModelFailure,  // the cold store, the plant or the food model could not be computed
    FileFailure,   // the output data file could not be written
};

// Whether a run that ended this way failed, rather than giving a result.
constexpr bool isFailure(RunEnd why) {
    return why == RunEnd::ModelFailure || why == RunEnd::FileFailure;
}

// What a step of the run tells whoever steps it (the run session, or a test). Every call comes
// from inside RunStep; the step always goes on to its end after the call returns, so a run that
// ends in the middle of a step is still computed to the end of it.
class RunEvents {
public:
    // A termination test held. The run stays as it is (file open) until it is ended.
    virtual void terminated(std::string_view caption) = 0;

    // The run ends by itself (overload, cut-out, a plant or food model failure, an output data
    // file that cannot be written): the receiver ends the run in its automatic form
    // (finishRun) before the step goes on. `why` tells a result of the simulation from a
    // failure. Called at most once per step, whatever number of causes the step found.
    virtual void endRun(std::string_view message, RunEnd why) = 0;

protected:
    ~RunEvents() = default;
};

}  // namespace tarrow
