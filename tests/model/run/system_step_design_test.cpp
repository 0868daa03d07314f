// The plant step on the default 10 kW design, solved by the design-point calculation.
#include <gtest/gtest.h>

#include <cmath>

#include "model/design/design_point_calc.h"
#include "model/run/system_step.h"
#include "plant_start.h"
#include "tests/model/default_design.h"

namespace tarrow {
namespace {

ModelState designedPlant() {
    ModelState state = test::defaultDesignState();
    const DesignCalcOutcome outcome = CalcDesignPoint(state);
    EXPECT_TRUE(outcome.ok) << outcome.message;
    return state;
}

// Runs the plant for a number of steps with the store and outdoor air held; false as soon as
// a step does not complete.
bool runSteps(ModelState& state, int steps) {
    for (int i = 0; i < steps; ++i) {
        if (!SystemStep(state).completed())
            return false;
    }
    return true;
}

TEST(DesignedPlant, SettlesNearItsDesignPointAtTheDesignConditions) {
    ModelState state = designedPlant();
    test::startPlant(state, 10, 0.5, 25);
    ASSERT_TRUE(runSteps(state, 900));
    const RunState& run = state.Run;
    const DesignPoint& point = state.Design.Point;
    const double TeSat = run.TeSat, TcSat = run.TcSat;
    ASSERT_TRUE(runSteps(state, 60));
    EXPECT_NEAR(run.TeSat, TeSat, 0.01);  // steady
    EXPECT_NEAR(run.TcSat, TcSat, 0.01);

    // The coil's latent duty, which the dry-air design leaves out, adds to the load: the coil
    // evaporates a few kelvin above its design temperature.
    EXPECT_GT(run.TeSat, -5);
    EXPECT_LT(run.TeSat, 0);
    EXPECT_NEAR(run.TcSat, 40, 2);
    EXPECT_NEAR(run.SuperheatNow, 5, 0.5);
    EXPECT_NEAR(run.CompSpd, 1445, 1e-6);
    EXPECT_NEAR(run.CompPwr, point.CompPwr, 0.1 * point.CompPwr);
    EXPECT_NEAR(run.CompRefFlo, point.RefFlo, 0.2 * point.RefFlo);
    EXPECT_NEAR(run.TEVRefFlo, run.CompRefFlo, 1e-3 * run.CompRefFlo);  // valve matches
    EXPECT_NEAR(run.Qevap, 10, 1.5);
    EXPECT_NEAR(run.EvapFanPwr, point.EvapFanPwr, 0.05 * point.EvapFanPwr);
    EXPECT_EQ(run.SubcoolNow, 0);  // a receiver
    EXPECT_GT(run.COP, 2.5);
    EXPECT_LT(run.COSP, run.COP);
}

TEST(DesignedPlant, ThermostatOffDriftsTowardTheAirTemperatures) {
    ModelState running = designedPlant();
    test::startPlant(running, 10, 0.5, 25);
    ASSERT_TRUE(runSteps(running, 300));
    running.Run.CompRunning = 0.0;
    running.Run.OffTimeS = 1;
    ModelState fanStopped = running;
    fanStopped.Design.Controls.EvapFanWhenThermoOff = 0.0;

    ASSERT_TRUE(runSteps(running, 600));
    const RunState& run = running.Run;
    EXPECT_NEAR(run.TeSat, 10, 0.01);
    EXPECT_NEAR(run.TcSat, 25, 0.01);
    EXPECT_EQ(run.CompPwr, 0);
    EXPECT_EQ(run.Qevap, 0);
    EXPECT_EQ(run.EvapFanSpd, 1);
    EXPECT_GT(run.EvapFanPwr, 0);
    EXPECT_TRUE(run.CompOvEff.isEmpty());

    ASSERT_TRUE(runSteps(fanStopped, 600));
    EXPECT_NEAR(fanStopped.Run.TeSat, 10, 0.01);
    EXPECT_EQ(fanStopped.Run.EvapFanPwr, 0);
}

TEST(DesignedPlant, WaterRemovedFromTheAirIsTheFrostGrownOnARunningCoil) {
    ModelState state = designedPlant();
    test::startPlant(state, -20, 0.9, 25);
    ASSERT_TRUE(runSteps(state, 120));
    const double frost = state.Run.FrostMass;
    ASSERT_TRUE(runSteps(state, 1));
    EXPECT_GT(state.Run.MCondensed, 0);
    EXPECT_NEAR(state.Run.FrostMass - frost, state.Run.MCondensed, 1e-12);
}

TEST(DesignedPlant, DefrostWindowStopsTheCompressorAndMeltsTheFrost) {
    ModelState state = designedPlant();
    ControlSettings& controls = state.Design.Controls;
    controls.DefrostIntervalMin = 20.0;
    controls.DefrostDurationMin = 10.0;
    test::startPlant(state, 2, 0.9, 25);  // a chill store: the coil frosts below 0 degC
    const RunState& run = state.Run;
    ASSERT_TRUE(runSteps(state, 20 * 60));
    const double frost = run.FrostMass;
    ASSERT_GT(frost, 0.5);
    ASSERT_TRUE(runSteps(state, 30));
    ASSERT_EQ(run.DefrostOn, 1);
    EXPECT_EQ(run.CompRunning, 0);
    EXPECT_EQ(run.CompPwr, 0);
    EXPECT_EQ(run.CompSpd, 0);
    EXPECT_EQ(run.TEVRefFlo, 0);
    EXPECT_EQ(run.DefrostPwr, 2);
    EXPECT_EQ(run.EvapFanSpd, 1);
    EXPECT_NEAR(run.TevapAirOn, 2 + 2 / run.EvapAirMassOff / 1.005, 1e-12);
    EXPECT_NEAR(run.TotPwr, run.EvapFanPwr + 2, 1e-12);
    EXPECT_LT(run.FrostMass, frost);

    // Once the coil is clean and above 0 degC the heater stays off.
    ASSERT_TRUE(runSteps(state, 5 * 60));
    EXPECT_EQ(run.FrostMass, 0);
    EXPECT_EQ(run.DefrostPwr, 0);
    ASSERT_TRUE(runSteps(state, 5 * 60));
    EXPECT_EQ(run.DefrostOn, 0);
    EXPECT_EQ(run.CompRunning, 0);  // left for the thermostat
}

// In a freezer the air warmed by the heater stays below 0 degC: the frost neither melts nor
// grows. With the fan stopped the heater melts it and the coil warms the store.
TEST(DesignedPlant, FreezerDefrostMeltsOnlyWithTheFanStopped) {
    ModelState fanRunning = designedPlant();
    fanRunning.Design.Controls.DefrostIntervalMin = 10.0;
    fanRunning.Design.Controls.DefrostDurationMin = 5.0;
    test::startPlant(fanRunning, -20, 0.9, 25);
    ModelState fanStopped = fanRunning;
    fanStopped.Design.Controls.DefrostFanPct = 0.0;
    ASSERT_TRUE(runSteps(fanRunning, 10 * 60 + 1));
    const double frost = fanRunning.Run.FrostMass;
    ASSERT_GT(frost, 0);
    ASSERT_TRUE(runSteps(fanRunning, 60));
    EXPECT_NEAR(fanRunning.Run.FrostMass, frost, 1e-3 * frost);
    EXPECT_EQ(fanRunning.Run.GainCoil, 0);

    ASSERT_TRUE(runSteps(fanStopped, 10 * 60 + 61));
    EXPECT_EQ(fanStopped.Run.FrostMass, 0);
    EXPECT_GT(fanStopped.Run.GainCoil, 0);
    ASSERT_TRUE(runSteps(fanStopped, 4 * 60));
    EXPECT_EQ(fanStopped.Run.DefrostOn, 0);
    EXPECT_EQ(fanStopped.Run.GainCoil, 0);
}

TEST(DesignedPlant, CutOutsEndTheRun) {
    ModelState freezer = designedPlant();
    freezer.Design.EvapLoCutOut = -35.0;
    test::startPlant(freezer, -32, 0.8, 25);
    SystemStepOutcome outcome;
    for (int i = 0; i < 600 && outcome.completed(); ++i)
        outcome = SystemStep(freezer);
    EXPECT_EQ(outcome.end, SystemStepEnd::EvaporatorCutOut);
    EXPECT_LE(freezer.Run.TeSat, -35);

    ModelState hot = designedPlant();
    hot.Design.CondHiCutOut = 55.0;
    test::startPlant(hot, 10, 0.5, 45);
    outcome = {};
    for (int i = 0; i < 600 && outcome.completed(); ++i)
        outcome = SystemStep(hot);
    EXPECT_EQ(outcome.end, SystemStepEnd::CondenserCutOut);
    EXPECT_GE(hot.Run.TcSat, 55);
}

TEST(DesignedPlant, EnergyAccumulatesThePowerOfEverySubStep) {
    ModelState state = designedPlant();
    state.Store.ElecLoadCont = 0.4;
    test::startPlant(state, 10, 0.5, 25);
    ASSERT_TRUE(runSteps(state, 600));
    const RunState& run = state.Run;
    EXPECT_NEAR(run.TotPwr, run.CompPwr + run.EvapFanPwr + run.CondFanPwr + 0.4, 1e-12);
    const double before = run.kWhrs;
    ASSERT_TRUE(runSteps(state, 3600));
    // Steady running: one hour at very nearly the same power.
    EXPECT_NEAR(run.kWhrs - before, run.TotPwr, 1e-3 * run.TotPwr);
}

// Two hours of a freezer with a defrost every half hour and the compressor restarted after
// each, as the thermostat would: every step completes and stays a number.
TEST(DesignedPlant, HoursOfRunningDefrostsAndRestartsStayFinite) {
    ModelState state = designedPlant();
    state.Design.Controls.DefrostIntervalMin = 20.0;
    state.Design.Controls.DefrostDurationMin = 10.0;
    test::startPlant(state, -20, 0.9, 30);
    RunState& run = state.Run;
    int restarts = 0;
    for (int i = 0; i < 2 * 3600 + 60; ++i) {
        const SystemStepOutcome outcome = SystemStep(state);
        ASSERT_TRUE(outcome.completed()) << "step " << i << ": " << outcome.message;
        if (run.DefrostOn == 0 && run.CompRunning == 0) {
            run.CompRunning = 1.0;
            run.OffTimeS = 0;
            run.TliqCondOut = run.TcSat.number();
            ++restarts;
        } else if (run.CompRunning == 0) {
            run.OffTimeS += 1;
        }
        ASSERT_TRUE(std::isfinite(run.TeSat + run.TcSat + run.Qevap + run.TotPwr + run.FrostMass +
                                  run.SuperheatNow + run.TeAirOff + run.MCondensed))
            << "step " << i;
    }
    EXPECT_EQ(restarts, 4);
    EXPECT_LT(run.TeSat, -20);
    EXPECT_GT(run.FrostMass, 0);
}

}  // namespace
}  // namespace tarrow
