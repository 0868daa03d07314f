#pragma once

#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "model/state/run_state.h"

namespace tarrow::cli {

// The run state after a step as one JSON object: the step number, the clock, the store air and
// gains, the product, and every quantity the plant model and its controllers keep, by their
// model names, in the order the model keeps them.
nlohmann::ordered_json runStateJson(long long step, const RunState& run);

// Writes the run state to a file every `every` steps, one JSON object a line, so that a run can
// be followed quantity by quantity and checked against a hand calculation.
class RunTrace {
public:
    // Throws CommandFailure (a write failure) when the file cannot be created.
    RunTrace(const std::string& path, long long every);

    void afterStep(long long step, const RunState& run);

    // Closes the file; throws CommandFailure when what was written did not reach it whole.
    void finish();

private:
    struct CloseFile {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::string path_;
    long long every_;
    std::unique_ptr<std::FILE, CloseFile> file_;
};

}  // namespace tarrow::cli
