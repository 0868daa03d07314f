#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "model/food/food_library.h"
#include "model/run/output_data_file.h"
#include "model/run/run_end.h"
#include "model/run/run_events.h"
#include "model/run/run_step.h"
#include "run_setup.h"
#include "tests/scratch_folder.h"

namespace tarrow::test {

// The whole of a file as it is on disk (empty when it cannot be read).
inline std::string fileContents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// What the run asks of its driver, recorded; an automatic end does the model's part of ending
// the run, as the run-time screen does.
class RecordingEvents final : public RunEvents {
public:
    RecordingEvents(ModelState& state, FoodLibrary& food, OutputDataFile& output)
        : state_(state), food_(food), output_(output) {}

    void terminated(std::string_view caption) override { terminations.emplace_back(caption); }
    void endRun(std::string_view message, RunEnd why) override {
        ends.emplace_back(message);
        endKinds.push_back(why);
        lastEnd = finishRun(state_, food_, output_);
    }

    std::vector<std::string> terminations;
    std::vector<std::string> ends;
    std::vector<RunEnd> endKinds;
    RunEndOutcome lastEnd;

private:
    ModelState& state_;
    FoodLibrary& food_;
    OutputDataFile& output_;
};

// The food model and the output data file write into the working folder: each test works in
// a scratch folder of its own.
class InScratchFolder : public ::testing::Test {
protected:
    ScratchFolder scratch_{"run_test"};
};

}  // namespace tarrow::test
