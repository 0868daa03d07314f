// A run steps once per millisecond of the loop timer: once the food model has started, a step
// must not touch the heap, with the product cooling and the output data file being written.
#include <gtest/gtest.h>

#include "allocation_count.h"
#include "run_fixture.h"

namespace tarrow {
namespace {

class QuietEvents final : public RunEvents {
public:
    void terminated(std::string_view) override { ++terminations; }
    void endRun(std::string_view, RunEnd) override { ++ends; }
    int terminations = 0;
    int ends = 0;
};

class RunStepAllocation : public test::InScratchFolder {};

TEST_F(RunStepAllocation, AllocatesNothing) {
    ModelState state = test::defaultRunState();
    test::setDefaultFood(state);
    RunSettings& s = state.Settings;
    s.EndHour = 10;
    s.LoadMinute[1] = 0;
    s.RecInterval = 1;
    ControlSettings& c = state.Design.Controls;
    c.DefrostIntervalMin = 20;  // a defrost from 20 to 25 minutes
    c.DefrostDurationMin = 5;
    c.EvapFanCtl = 1;
    c.EvapFanCtlTemp = 2;
    c.EFSpeed1 = 50;
    c.EFTemp1 = 0;
    c.EFTempLower = -10;
    c.CompCtl = 1;
    c.CompVSUpper = -5;
    c.CompVSLower = -20;

    FoodLibrary food;
    OutputDataFile output;
    QuietEvents events;
    ASSERT_TRUE(output.create("run.xls"));
    state.Run.SaveOn = 1;
    ASSERT_TRUE(test::startRun(state));
    RunStep(state, food, output, events);  // the food model's first call sets it up
    ASSERT_EQ(state.Run.FoodArgs.firstCall, 0);

    const int before = test::allocationCount();
    for (int i = 0; i < 3000; ++i)
        RunStep(state, food, output, events);
    EXPECT_EQ(test::allocationCount(), before);
    EXPECT_EQ(events.ends, 0);
    EXPECT_EQ(events.terminations, 0);
    EXPECT_EQ(state.Run.RecCount.number(), 3001);
    EXPECT_FALSE(state.Run.DefrostPwr.isEmpty());  // the defrost came
    EXPECT_EQ(state.Run.LoadingMark, 2);           // and the loading ended
}

}  // namespace
}  // namespace tarrow
