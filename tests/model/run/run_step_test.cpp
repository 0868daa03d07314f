#include "model/run/run_step.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/food/food_call.h"
#include "model/properties/moist_air.h"
#include "run_fixture.h"

namespace tarrow {
namespace {

constexpr const char* kOverload =
    "Cooling system overloaded:Store temperature exceeding limit: Try extending loading time: "
    "Check data";
constexpr const char* kEvapCutOut =
    "Evaporator low temperature cutout activated: Run-time terminated";

// A run of the default plant and store, driven step by step as the run-time screen drives it.
class RunStepTest : public test::InScratchFolder {
protected:
    void start() { ASSERT_TRUE(test::startRun(state)); }
    void step(int steps = 1) {
        for (int i = 0; i < steps; ++i)
            RunStep(state, food, output, events);
    }

    ModelState state = test::defaultRunState();
    FoodLibrary food;
    OutputDataFile output;
    test::RecordingEvents events{state, food, output};
    RunState& run = state.Run;
};

TEST_F(RunStepTest, ClockRollsOverAtMidnight) {
    state.Settings.StartHour = 23;
    state.Settings.StartMin = 59;
    state.Settings.EndDay = 1;
    state.Settings.EndHour = 1;
    start();
    step(59);
    EXPECT_EQ(run.ClockDay.number(), 0);
    EXPECT_EQ(run.ClockHour.number(), 23);
    EXPECT_EQ(run.ClockMin.number(), 59);
    EXPECT_EQ(run.ClockSec.number(), 59);
    step();
    EXPECT_EQ(run.ClockDay.number(), 1);
    EXPECT_EQ(run.ClockHour.number(), 0);
    EXPECT_EQ(run.ClockMin.number(), 0);
    EXPECT_EQ(run.ClockSec.number(), 0);
    EXPECT_EQ(run.HourOfDay, 0);
    EXPECT_EQ(run.ElapsedSec.number(), 60);
    EXPECT_TRUE(events.terminations.empty());
    EXPECT_TRUE(events.ends.empty());
}

TEST_F(RunStepTest, OutdoorAirFollowsTheDailyCycleOrStaysFixed) {
    state.Settings.EndDay = 2;
    WeatherData& w = state.Weather;
    w.OATmax = 30;
    w.OATmin = 20;
    w.OATrange = 10;
    const struct { double hour, OATdb; } cases[] = {{3, 20}, {9, 25}, {15, 30}, {21, 25}};
    for (const auto& c : cases) {
        state.Settings.StartHour = c.hour - 1;
        state.Settings.StartMin = 59;
        start();
        run.ClockSec = 59;  // the next step reads the whole hour
        step();
        EXPECT_EQ(run.HourOfDay, c.hour);
        EXPECT_NEAR(run.OATdb, c.OATdb, 1e-8) << c.hour;
        EXPECT_EQ(run.TcAirOn.number(), run.OATdb.number());
        const double p = SatVapourPressure(run.OATdb);
        EXPECT_DOUBLE_EQ(run.OATrhNow, w.OATw / (0.622 * p / (1.01325 - p)));
    }
    w.OATmin = 30;  // fixed weather
    for (const auto& c : cases) {
        state.Settings.StartHour = c.hour;
        start();
        step();
        EXPECT_EQ(run.OATdb.number(), 30) << c.hour;
    }
}

// The store air moves by the step's gains less the evaporator duty of the step before.
TEST_F(RunStepTest, StoreAirStepsWithThePreviousEvaporatorDuty) {
    start();
    step(30);
    // The plant's own gains are those of the plant step before.
    const double T0 = run.Tstore;
    const double Qevap0 = run.Qevap;
    const double fan0 = run.EvapFanPwr;
    const double coil0 = run.GainCoil;
    step();
    const ColdStoreData& s = state.Store;
    EXPECT_DOUBLE_EQ(run.GainTotal, run.GainProduct + run.GainInfil + run.GainWalls +
                                        s.QinternalCont + run.GainLoading + run.GainDoor + coil0 +
                                        fan0);
    EXPECT_DOUBLE_EQ(run.Tstore, T0 + (run.GainTotal - Qevap0) / s.StoreHeatCap);
    EXPECT_EQ(run.TevapAirOn, run.Tstore.number());
    EXPECT_GT(run.GainWalls, 0);
    EXPECT_GT(run.GainInfil, 0);
    EXPECT_LT(run.Tstore, 5);
}

TEST_F(RunStepTest, StoreHumidityStaysBetweenDryAndSaturated) {
    start();
    run.MvapStore = 1;  // far more water than the air can hold
    step();
    EXPECT_EQ(run.RHstore.number(), 1);
    EXPECT_EQ(run.Wstore.number(), MoistAirProps(run.Tstore, 1).W);
    run.MvapStore = -1;
    step();
    EXPECT_EQ(run.RHstore.number(), 0);
}

TEST_F(RunStepTest, TerminationCaptions) {
    const struct {
        double mode, surface, core, mean;
        const char* caption;
    } cases[] = {
        {20, 5, 10, 10, "Run-time terminated on Food surface temp"}, {20, 5.1, 0, 0, nullptr},
        {21, 10, 5, 10, "Run-time terminated on Food core temp"},    {21, 0, 5.1, 0, nullptr},
        {22, 10, 10, 5, "Run-time terminated on Food mean temp"},    {22, 0, 0, 5.1, nullptr},
    };
    state.Settings.TermTemp = 5;
    for (const auto& c : cases) {
        state.Settings.TermMode = c.mode;
        start();
        run.TprodSurface[1] = c.surface;
        run.TprodCore[1] = c.core;
        run.TprodMean[1] = c.mean;
        events.terminations.clear();
        step();
        if (c.caption == nullptr)
            EXPECT_TRUE(events.terminations.empty()) << c.mode;
        else
            EXPECT_EQ(events.terminations, std::vector<std::string>{c.caption});
    }
}

// A run of 0 minutes terminates on its first step, which is computed in full; a run of 10
// minutes computes 601 steps.
TEST_F(RunStepTest, EndTimeTermination) {
    state.Settings.EndMin = 0;
    start();
    EXPECT_EQ(state.Settings.RunDuration.number(), 0);
    step();
    EXPECT_EQ(events.terminations, std::vector<std::string>{"Run-time terminated on 'End-time'"});
    EXPECT_EQ(run.SubStepCount, 10);

    state.Settings.EndMin = 10;
    start();
    events.terminations.clear();
    int steps = 0;
    while (events.terminations.empty() && steps < 1000) {
        step();
        ++steps;
    }
    EXPECT_EQ(steps, 601);
    EXPECT_EQ(run.ElapsedSec.number(), 601);
}

// Loading 10 minutes after the start: nothing happens before, the step at 10 minutes opens the
// door and prepares the food model's temperatures, and the model is called from the next step
// on, first as its first call. Loading lasts 10 minutes.
TEST_F(RunStepTest, LoadingTenMinutesAfterTheStart) {
    test::setDefaultFood(state);
    state.Settings.EndHour = 10;
    start();
    EXPECT_EQ(state.Settings.LoadStartMin[1].number(), 10);
    step(599);
    EXPECT_EQ(run.FoodArgs.firstCall, 1);
    EXPECT_EQ(state.Food.FoodModelOn.number(), 0);
    EXPECT_EQ(run.LoadingMark, 0);
    EXPECT_EQ(run.DoorOpen.number(), 0);
    EXPECT_EQ(run.GainProduct.number(), 0);
    EXPECT_EQ(run.MassLoaded, 0);
    EXPECT_EQ(run.TprodSurface[1].number(), 20);

    step();  // ElapsedSec 600
    EXPECT_EQ(run.FoodArgs.firstCall, 1);
    EXPECT_EQ(run.FoodArgs.modelTime, 0);  // not called yet
    EXPECT_EQ(run.FoodArgs.nodeT[kFoodSurfaceNode], 20);
    EXPECT_EQ(run.FoodArgs.TeqProd, 20);
    EXPECT_EQ(run.FoodArgs.nodeT[kFoodSlabCoreNode], 20);
    EXPECT_EQ(state.Food.FoodModelOn.number(), 1);
    EXPECT_EQ(run.LoadingMark, 1);
    EXPECT_EQ(run.DoorOpen.number(), 1);
    EXPECT_DOUBLE_EQ(run.MassLoaded, 100.0 / 600);
    EXPECT_GT(run.GainDoor, 0);
    EXPECT_EQ(run.GainLoading, state.Store.QinternalLoading.number());
    EXPECT_EQ(run.GainProduct.number(), 0);  // no heat counted before the first call

    step();  // ElapsedSec 601
    EXPECT_EQ(run.FoodArgs.firstCall, 0);
    EXPECT_GT(run.FoodArgs.modelTime, 0);
    EXPECT_GT(run.GainProduct.number(), 0);
    EXPECT_DOUBLE_EQ(run.GainProduct.number(),
                     run.FoodArgs.heatRemoved * (2 * 100.0 / 600) / run.TimeStep);
    EXPECT_EQ(run.ProdEnergyPrev, run.FoodArgs.heatRemoved);
    EXPECT_EQ(run.ProdHTC, productSurfaceHTC(run.ProdAirVel));

    step(598);  // ElapsedSec 1199, the last step of loading
    EXPECT_EQ(run.LoadingMark, 1);
    EXPECT_NEAR(run.MassLoaded, 100, 1e-9);
    step();  // ElapsedSec 1200: loading just at its end, the heat rate kept
    EXPECT_EQ(run.LoadingMark, 1);
    step();
    EXPECT_EQ(run.LoadingMark, 2);
    EXPECT_EQ(run.DoorOpen.number(), 0);
    EXPECT_EQ(run.GainDoor, 0);
    EXPECT_EQ(run.GainLoading, 0);
    EXPECT_EQ(run.StoreElecLoad, 0);
    EXPECT_LT(run.TprodSurface[1].number(), run.TprodMean[1].number());
    EXPECT_LT(run.TprodMean[1].number(), 20);
    EXPECT_EQ(run.TprodMean[1].number(), run.FoodArgs.TeqProd);
    EXPECT_TRUE(events.ends.empty());
    EXPECT_TRUE(events.terminations.empty());
}

TEST_F(RunStepTest, LoadingAtTheStartCallsTheModelOnTheFirstStep) {
    test::setDefaultFood(state);
    state.Settings.LoadMinute[1] = 0;
    start();
    EXPECT_EQ(state.Settings.LoadStartMin[1].number(), 0);
    step();
    EXPECT_EQ(run.FoodArgs.firstCall, 0);
    EXPECT_GT(run.FoodArgs.modelTime, 0);
    EXPECT_EQ(run.LoadingMark, 1);
    EXPECT_EQ(state.Food.FoodModelOn.number(), 1);
}

// A second run takes its product heat from its own food simulation, not against the count the
// previous run ended with.
TEST_F(RunStepTest, SecondRunStartsItsProductHeatFromZero) {
    test::setDefaultFood(state);
    state.Settings.LoadMinute[1] = 0;
    start();
    step(120);
    finishRun(state, food, output);
    EXPECT_GT(run.ProdEnergyPrev, 0);
    start();
    step();
    EXPECT_GT(run.GainProduct.number(), 0);
    EXPECT_DOUBLE_EQ(run.GainProduct.number(), run.FoodArgs.heatRemoved * (100.0 / 600));
}

// A load taken in no time: the whole mass at once, without the door.
TEST_F(RunStepTest, LoadingTimeOfZeroLoadsAtOnce) {
    test::setDefaultFood(state);
    state.Settings.LoadMinute[1] = 0;
    state.Settings.LoadTime[1] = 0;
    start();
    step(3);
    EXPECT_EQ(run.MassLoaded, 100);
    EXPECT_EQ(run.LoadingMark, 2);
    EXPECT_EQ(run.GainDoor, 0);
    EXPECT_EQ(run.DoorOpen.number(), 0);
    EXPECT_EQ(state.Food.FoodModelOn.number(), 1);
    EXPECT_TRUE(std::isfinite(run.Tstore));
    EXPECT_GT(run.GainProduct.number(), 0);
    EXPECT_TRUE(std::isfinite(run.GainProduct.number()));
    EXPECT_TRUE(events.ends.empty());
}

// Colder air outside the door than in the store: no air comes in through the door.
TEST_F(RunStepTest, NoDoorGainFromDenserOutsideAir) {
    test::setDefaultFood(state);
    state.Settings.LoadMinute[1] = 0;
    state.Store.SurfaceTemp[kWallA].TsurfMax = 0;
    state.Store.SurfaceTemp[kWallA].TsurfMin = 0;
    start();
    step(5);
    EXPECT_EQ(run.DoorOpen.number(), 1);
    EXPECT_EQ(run.GainDoor, 0);
    EXPECT_EQ(run.MoistDoor, 0);
}

TEST_F(RunStepTest, WithoutFoodDataNoProductIsLoaded) {
    state.Settings.LoadMinute[1] = 0;
    start();
    step(120);
    EXPECT_EQ(run.GainProduct.number(), 0);
    EXPECT_EQ(run.GainDoor, 0);
    EXPECT_EQ(run.MassLoaded, 0);
    EXPECT_EQ(run.LoadingMark, 0);
    EXPECT_TRUE(run.TprodSurface[1].isEmpty());
}

// The overload test is made only on steps that call the food model.
TEST_F(RunStepTest, OverloadOnlyOnceTheFoodModelIsCalled) {
    test::setDefaultFood(state);
    state.Settings.LoadMinute[1] = 1;
    start();
    for (int i = 0; i < 60; ++i) {
        run.Tstore = 35.0;  // the outdoor air is at 25 degC
        step();
    }
    EXPECT_TRUE(events.ends.empty());
    run.Tstore = 35.0;
    step();
    EXPECT_EQ(events.ends, std::vector<std::string>{kOverload});
    EXPECT_EQ(events.endKinds, std::vector<RunEnd>{RunEnd::Overload});  // not a failure
}

// Several causes in one step end the run once, with the first of them.
TEST_F(RunStepTest, ARunEndsOncePerStep) {
    test::setDefaultFood(state);
    state.Settings.LoadMinute[1] = 0;
    state.Design.EvapLoCutOut = 100;   // cut out at once
    state.Design.CondHiCutOut = -100;  // and the other one too
    start();
    run.Tstore = 40.0;
    step();
    EXPECT_EQ(events.ends, std::vector<std::string>{kOverload});

    events.ends.clear();
    events.endKinds.clear();
    start();
    step();
    EXPECT_EQ(events.ends, std::vector<std::string>{kEvapCutOut});
    EXPECT_EQ(events.endKinds, std::vector<RunEnd>{RunEnd::CutOut});  // not a failure
}

// A food calculation that fails ends the run with its message; the product keeps its
// temperatures and heat rate.
TEST_F(RunStepTest, FailedFoodCallEndsTheRun) {
    test::setDefaultFood(state);
    state.Food.FoodShape = 3;  // a sphere, which the model cannot compute
    state.Settings.LoadMinute[1] = 0;
    state.Design.EvapLoCutOut = 100;
    start();
    step();
    ASSERT_EQ(events.ends.size(), 1u);
    EXPECT_EQ(events.ends[0], foodFailureMessage(QUILLON_FAILED_GEOMETRY));
    EXPECT_EQ(events.endKinds, std::vector<RunEnd>{RunEnd::ModelFailure});
    EXPECT_EQ(run.TprodSurface[1].number(), 20);
    EXPECT_EQ(run.TprodCore[1].number(), 20);
    EXPECT_EQ(run.TprodMean[1].number(), 20);
    EXPECT_EQ(run.ProdHeatRate, 0);
    EXPECT_TRUE(events.lastEnd.foodMessage.empty());  // nothing left to end
}

// A store balance that is no number ends the run with a message naming the store.
TEST_F(RunStepTest, StoreBalanceThatIsNoNumberEndsTheRun) {
    start();
    state.Store.StoreHeatCap = 0.0;
    run.Qevap = 0.0;
    step();
    ASSERT_EQ(events.ends.size(), 1u);
    EXPECT_EQ(events.ends[0],
              "Cold store model failed: the store air temperature or humidity is not a number: "
              "Run-time terminated");
    EXPECT_EQ(events.endKinds, std::vector<RunEnd>{RunEnd::ModelFailure});
}

TEST_F(RunStepTest, MissingFoodLibraryEndsTheRun) {
    FoodLibrary missing("libquillon_no_such_library.so");
    test::RecordingEvents ends{state, missing, output};
    test::setDefaultFood(state);
    state.Settings.LoadMinute[1] = 0;
    start();
    RunStep(state, missing, output, ends);
    ASSERT_EQ(ends.ends.size(), 1u);
    EXPECT_EQ(ends.ends[0].rfind("Food model library libquillon_no_such_library.so could not be "
                                 "loaded (",
                                 0),
              0u);
    EXPECT_EQ(ends.endKinds, std::vector<RunEnd>{RunEnd::ModelFailure});
    EXPECT_EQ(run.TprodSurface[1].number(), 20);
}

}  // namespace
}  // namespace tarrow
