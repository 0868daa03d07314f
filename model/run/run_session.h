#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/food/food_library.h"
#include "model/run/output_data_file.h"
#include "model/run/run_end.h"
#include "model/run/run_events.h"
#include "model/run/run_history.h"
#include "model/run/run_inputs.h"
#include "model/state/model_state.h"

namespace tarrow {

// Where a run stands.
enum class RunStatus {
    NotStarted,   // no run has started yet
    Running,      // steps on every call of step()
    Paused,       // "Break": waits for resume()
    Terminated,   // its termination condition held; steps again only after resume()
    CutOut,       // ended by itself on a safety cut-out of the plant
    Overload,     // ended by itself: the store overloaded during loading
    Ended,        // ended by end() ("End")
    ModelFailed,  // ended: the cold store, the plant or the food model could not be computed
    FileFailed,   // ended: the output data file or the food model's files could not be written
};

// How far "Run" got. A run that is refused after its start values were set leaves them set, as
// the screen shows them.
enum class RunStartStage {
    Refused,                   // inputs missing or unusable: nothing changed
    NoTerminationTemperature,  // a food-temperature termination without its temperature:
                               // refused without a message once the termination was taken
    FoodTooLarge,              // refused once the store air and the clock were set
    NotStarted,                // refused once every start value was set (end before start, no
                               // weather, no food library)
    Started,
};

struct RunStart {
    RunStartStage stage = RunStartStage::Refused;
    std::string message;  // why the run did not start; empty when nothing is to be said
    bool started() const { return stage == RunStartStage::Started; }
};

// How a run ended: its status (an end status), the message of an automatic end, and what
// closing the output data file and the food model's last call left to tell.
struct RunEnding {
    RunStatus status = RunStatus::Ended;
    std::string message;
    RunEndOutcome closing;
};

// The messages that tell the user how a run ended, in the order they are shown: the cause of an
// automatic end, then "Saving of output data has finished" or why the output data file is not
// whole, then why the food model's last call failed.
std::vector<std::string> endMessages(const RunEnding& ending);

// What one step did besides advancing the model.
struct StepReport {
    bool terminated = false;          // the run's termination condition held in this step
    std::optional<RunEnding> ending;  // the run ended by itself in this step
};

// Why the last run failed: its model could not be computed or its output data file could not be
// written, with the message that said so. The first failure of a run is the one kept.
struct RunFailure {
    RunEnd kind = RunEnd::ModelFailure;
    std::string message;
};

// The run of a session of the model: it starts a run from its inputs, steps it one second of
// model time at a time, pauses, continues and ends it, and says where it stands. It owns the
// output data file the run records into, which stays open between runs until a run ends. It
// knows nothing of screens: the run-time screen presents it, and the command line, studies and
// benchmarks drive it directly.
class RunSession : private RunEvents {
public:
    RunSession(ModelState& state, FoodLibrary& food);
    RunSession(const RunSession&) = delete;
    RunSession& operator=(const RunSession&) = delete;

    // "Run": checks the inputs, stores them in RunSettings, puts the model into its start state
    // and, when nothing refuses it, starts the run (status Running). Every run starts from the
    // same state as the first run of a fresh session, so that its results depend on its set-up
    // and inputs alone, whatever ran before it.
    RunStart start(const RunInputs& inputs);

    // One step of the run: one second of model time. Does nothing unless the run is Running.
    StepReport step();

    // "Break" and "Continue". Continuing a terminated run steps it on past its termination.
    void pause();
    void resume();

    // "End": ends an open run (running, paused or terminated) as the user ends it.
    RunEnding end();

    RunStatus status() const { return status_; }
    // Whether a run has started and not yet ended.
    bool isOpen() const;
    // The caption of the termination that stopped the run, or the message that ended it by
    // itself; empty otherwise.
    const std::string& statusMessage() const { return statusMessage_; }
    // The failure that ended the last run, if it failed; cleared when a run starts.
    const std::optional<RunFailure>& failure() const { return failure_; }
    // The safety cut-outs that ended runs, counted since the last run started.
    int cutOuts() const { return cutOuts_; }
    // The store's and the plant's temperatures and power over the last run, sampled for the
    // report; emptied when a run starts.
    const RunHistory& history() const { return history_; }

    OutputDataFile& outputFile() { return output_; }
    ModelState& state() { return state_; }

private:
    // RunEvents: what the step tells its driver.
    void terminated(std::string_view caption) override;
    void endRun(std::string_view message, RunEnd why) override;

    RunStart prepare(const RunInputs& inputs);
    // Puts the run state back to where the first run of a fresh session starts from: no energy,
    // carbon, frost or ice, records, controller timers or product heat carried over from an
    // earlier run; the output data file chosen for this run and the plant at its design point.
    void startFresh();
    RunEndOutcome close();
    void noteFailure(RunEnd kind, std::string_view message);

    ModelState& state_;
    FoodLibrary& food_;
    OutputDataFile output_;
    RunStatus status_ = RunStatus::NotStarted;
    std::string statusMessage_;
    std::optional<RunFailure> failure_;
    int cutOuts_ = 0;
    RunHistory history_;
    // Set by the step's events, taken by step().
    bool terminatedInStep_ = false;
    std::optional<RunEnding> endedInStep_;
};

}  // namespace tarrow
