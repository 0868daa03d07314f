#include "model/run/run_session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_fixture.h"

namespace tarrow {
namespace {

// The default plant and store run through the session, from the run inputs the run-time screen
// would hold for the default run settings: 09:00 to 09:10, no food product.
class RunSessionTest : public test::InScratchFolder {
protected:
    RunSessionTest() {
        inputs = runInputsFromSettings(state.Settings);
        takeStartConditions(inputs, state.Weather);
    }

    int stepWhileRunning(int limit = 100000) {
        int steps = 0;
        while (session.status() == RunStatus::Running && steps < limit) {
            session.step();
            ++steps;
        }
        return steps;
    }

    ModelState state = test::defaultRunState();
    FoodLibrary food;
    RunSession session{state, food};
    RunInputs inputs;
};

// Inputs the run cannot start from are refused before anything changes; a run that gets as
// far as its start values but no further keeps them and does not run.
TEST_F(RunSessionTest, RefusesWhatItCannotRun) {
    struct Case {
        const char* name;
        void (*edit)(RunInputs&);
        RunStartStage stage;
        const char* message;
    };
    const Case cases[] = {
        {"empty load mass", [](RunInputs& in) { in.LoadMass = Value(); }, RunStartStage::Refused,
         "Set-up data missing from run-time form: Check data"},
        {"no loading time", [](RunInputs& in) { in.LoadTime = Value::typed("0"); },
         RunStartStage::Refused, "Time to load must be greater than 0 min: Check data"},
        {"start after the weather day", [](RunInputs& in) { in.StartHour = Value::typed("25"); },
         RunStartStage::Refused,
         "Start time must lie within the weather day (00:00 to 24:00): Check data"},
        {"food temperature not given",
         [](RunInputs& in) { in.Termination = RunTermination::FoodCore; },
         RunStartStage::NoTerminationTemperature, ""},
        {"end before start", [](RunInputs& in) { in.EndHour = Value::typed("8"); },
         RunStartStage::NotStarted, "Check End Time > Start Time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelState before = state;
        RunInputs edited = inputs;
        c.edit(edited);
        const RunStart start = session.start(edited);
        EXPECT_EQ(start.stage, c.stage);
        EXPECT_EQ(start.message, c.message);
        EXPECT_EQ(session.status(), RunStatus::NotStarted);
        EXPECT_EQ(session.step().ending, std::nullopt);
        if (c.stage == RunStartStage::Refused) {
            EXPECT_TRUE(state.Run.ElapsedSec.sameAs(before.Run.ElapsedSec));
        }
        state = before;
    }
}

// A run stops at its end time and waits; continued, it steps past it and terminates again;
// "End" then closes the output data file with every record in it.
TEST_F(RunSessionTest, TerminatesWaitsAndEnds) {
    ASSERT_TRUE(session.outputFile().create("session.xls"));
    state.Run.SaveOn = 1;
    ASSERT_TRUE(session.start(inputs).started());
    EXPECT_TRUE(session.isOpen());

    EXPECT_EQ(stepWhileRunning(), 601);  // ten minutes and the step that finds them past
    EXPECT_EQ(session.status(), RunStatus::Terminated);
    EXPECT_EQ(session.statusMessage(), "Run-time terminated on 'End-time'");

    session.pause();
    EXPECT_EQ(session.step().terminated, false);  // a paused run does not step
    EXPECT_EQ(state.Run.ElapsedSec.number(), 601);
    session.resume();
    EXPECT_TRUE(session.step().terminated);
    EXPECT_EQ(state.Run.ElapsedSec.number(), 602);

    const RunEnding ending = session.end();
    EXPECT_EQ(ending.status, RunStatus::Ended);
    EXPECT_EQ(session.status(), RunStatus::Ended);
    EXPECT_FALSE(session.isOpen());
    EXPECT_EQ(endMessages(ending), std::vector<std::string>{"Saving of output data has finished"});
    EXPECT_EQ(session.failure(), std::nullopt);
    EXPECT_EQ(state.Run.RecCount.number(), 10);
    EXPECT_EQ(state.Run.SaveOn.number(), 0);
}

// A second run of the same inputs in the same session records the same file and ends in the
// same state as the first: nothing of the first run (energy, carbon, frost, the record counters,
// the controllers' timers) carries over.
TEST_F(RunSessionTest, ASecondRunRepeatsTheFirst) {
    inputs.EndHour = Value::typed("11");  // two hours, long enough for the plant to cycle
    struct Result {
        std::string file;
        double kWh, carbon, frost, records, tstore;
    };
    const auto runOnce = [&](const std::string& name) {
        EXPECT_TRUE(session.outputFile().create(name));
        state.Run.SaveOn = 1;
        EXPECT_TRUE(session.start(inputs).started());
        stepWhileRunning();
        EXPECT_EQ(session.status(), RunStatus::Terminated);
        session.end();
        const RunState& r = state.Run;
        return Result{test::fileContents(name), r.kWhrs.number(), r.Carbon.number(), r.FrostMass,
                      r.RecCount.number(),      r.Tstore.number()};
    };
    const Result first = runOnce("first.xls");
    const Result second = runOnce("second.xls");
    EXPECT_GT(first.kWh, 0);
    EXPECT_EQ(second.kWh, first.kWh);
    EXPECT_EQ(second.carbon, first.carbon);
    EXPECT_EQ(second.frost, first.frost);
    EXPECT_EQ(second.records, first.records);
    EXPECT_EQ(second.tstore, first.tstore);
    EXPECT_EQ(second.file, first.file);
}

// A cut-out ends the run by itself as a result, counted, with its message; a plant that cannot
// be computed ends it as a failure.
TEST_F(RunSessionTest, EndsByItselfOnACutOutOrAFailure) {
    state.Design.EvapLoCutOut = 100;  // cuts out on the first sub-step
    ASSERT_TRUE(session.start(inputs).started());
    const StepReport report = session.step();
    ASSERT_TRUE(report.ending.has_value());
    EXPECT_EQ(report.ending->status, RunStatus::CutOut);
    EXPECT_EQ(endMessages(*report.ending),
              std::vector<std::string>{
                  "Evaporator low temperature cutout activated: Run-time terminated"});
    EXPECT_EQ(session.status(), RunStatus::CutOut);
    EXPECT_EQ(session.cutOuts(), 1);
    EXPECT_EQ(session.failure(), std::nullopt);
    EXPECT_FALSE(session.step().ending.has_value()) << "an ended run does not step";

    state = test::defaultRunState();
    state.Store.StoreHeatCap = 0;  // the store balance leaves the numbers
    ASSERT_TRUE(session.start(inputs).started());
    EXPECT_EQ(session.cutOuts(), 0) << "counted afresh for each run";
    EXPECT_EQ(stepWhileRunning(), 1);
    EXPECT_EQ(session.status(), RunStatus::ModelFailed);
    ASSERT_TRUE(session.failure().has_value());
    EXPECT_EQ(session.failure()->kind, RunEnd::ModelFailure);
    EXPECT_EQ(session.failure()->message, session.statusMessage());
}

}  // namespace
}  // namespace tarrow
