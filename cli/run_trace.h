#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "model/files/written_file.h"
#include "model/state/run_state.h"

namespace tarrow::cli {

// The run state after a step as one JSON object: the step number, the clock, the store air and
// gains, the product, and every quantity the plant model and its controllers keep, by their
// model names, in the order the model keeps them.
nlohmann::ordered_json runStateJson(long long step, const RunState& run);

// Writes the run state to a file every `every` steps, one JSON object a line, so that a run can
// be followed quantity by quantity and checked against a hand calculation. The file is written
// as the program's other files are: never through a symbolic link, only when it is a regular
// file, each line in one write, and a line that does not fit whole is taken back.
class RunTrace {
public:
    // Opens the file without emptying it yet; throws CommandFailure (a write failure) when it
    // cannot be opened for writing.
    RunTrace(const std::string& path, long long every);

    // Empties the file for the run's lines, once every file the run writes has been checked.
    void start();

    // Writes the line of the step when it is due; false when it could not be written whole
    // (failureMessage() says why), and the trace then ends with the last whole line.
    bool afterStep(long long step, const RunState& run);

    // Closes the file; throws CommandFailure when what was written did not reach it whole.
    void finish();

    // "The trace file "PATH" could not be written: REASON".
    std::string failureMessage() const;

private:
    std::string path_;
    long long every_;
    WrittenFile file_;
};

}  // namespace tarrow::cli
