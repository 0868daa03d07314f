// The plant step as a whole, on a hand-set plant with the compressor held off.
#include "model/run/system_step.h"

#include <gtest/gtest.h>

#include <cmath>

#include "plant_test_support.h"

namespace tarrow {
namespace {

using test::handSetPlant;

TEST(SystemStep, AlwaysTenSubSteps) {
    ModelState state = handSetPlant();
    EXPECT_TRUE(SystemStep(state).completed());
    EXPECT_EQ(state.Run.SubStepCount, 1010);

    state.Design.Controls.DefrostIntervalMin = 0.0;  // a defrost from now on
    const SystemStepOutcome outcome = SystemStep(state);
    EXPECT_TRUE(outcome.completed());
    EXPECT_TRUE(outcome.message.empty());
    EXPECT_EQ(state.Run.DefrostOn, 1);
    EXPECT_EQ(state.Run.SubStepCount, 1020);
}

TEST(SystemStep, EnergyCountsEverySubStepsPower) {
    ModelState state = handSetPlant();
    state.Design.Controls.EvapFanWhenThermoOff = 0.0;
    state.Run.CondFanOn = 0.0;
    state.Run.StoreElecLoad = 0.3;
    state.Run.kWhrs = 2.0;
    ASSERT_TRUE(SystemStep(state).completed());
    // Fans and compressor stopped: the store's own loads only.
    EXPECT_DOUBLE_EQ(state.Run.TotPwr, 0.8);
    EXPECT_NEAR(state.Run.kWhrs, 2.0 + 0.8 / 3600, 1e-14);
}

// The water the coil takes from the store air over a step is the frost that grows on it.
TEST(SystemStep, WaterRemovedFromTheAirOverTheWholeStepIsTheFrostGrown) {
    ModelState state = handSetPlant();
    state.Design.Controls.EvapFanWhenThermoOff = 0.0;
    RunState& run = state.Run;
    run.Wstore = 0.0015;
    run.WeAirOff = 0.0012;
    run.FrostMass = 1.0;
    ASSERT_TRUE(SystemStep(state).completed());
    EXPECT_NEAR(run.MCondensed, 10 * 0.0003 * 0.9 * 0.1, 1e-15);
    EXPECT_NEAR(run.FrostMass - 1.0, run.MCondensed, 1e-12);
}

TEST(SystemStep, CoilGivesNoHeatToTheStoreOnceAFanStoppedDefrostHasEnded) {
    ModelState state = handSetPlant();
    ControlSettings& controls = state.Design.Controls;
    controls.DefrostFanPct = 0.0;
    controls.DefrostIntervalMin = 0.01;  // from 0.6 s to 3.6 s, then again 0.6 s later
    controls.DefrostDurationMin = 0.05;
    RunState& run = state.Run;
    run.FrostMass = 2;
    ASSERT_TRUE(SystemStep(state).completed());
    ASSERT_EQ(run.DefrostOn, 1);
    EXPECT_NE(run.GainCoil, 0);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(SystemStep(state).completed());
    ASSERT_EQ(run.DefrostOn, 0);
    EXPECT_EQ(run.GainCoil, 0);
}

TEST(SystemStep, ThermostatOffDriftsTowardTheAirTemperatures) {
    ModelState state = handSetPlant();
    RunState& run = state.Run;
    for (int i = 0; i < 600; ++i)
        ASSERT_TRUE(SystemStep(state).completed());
    // The frost forming on the coil keeps it a little above the air.
    EXPECT_NEAR(run.TeSat, -10, 0.05);
    EXPECT_LT(run.TcSat, 28);
    EXPECT_GT(run.TcSat, 25);
    EXPECT_EQ(run.CompPwr, 0);
    EXPECT_EQ(run.Qevap, 0);
    EXPECT_EQ(run.SuperheatNow, 0);
    EXPECT_TRUE(run.TliqCondOut.isEmpty());
}

TEST(SystemStep, EvaporatorCutOutStopsTheStepAtOnce) {
    ModelState state = handSetPlant();
    state.Design.EvapLoCutOut = -11.0;  // the coil is at -12 degC
    state.Run.kWhrs = 1.0;
    const SystemStepOutcome outcome = SystemStep(state);
    EXPECT_EQ(outcome.end, SystemStepEnd::EvaporatorCutOut);
    EXPECT_EQ(outcome.message, "Evaporator low temperature cutout activated: Run-time terminated");
    EXPECT_EQ(state.Run.SubStepCount, 1001);
    EXPECT_EQ(state.Run.kWhrs, 1.0);  // the energy of that sub-step is not counted
}

TEST(SystemStep, BothCutOutsEndTheRunOnceWithTheEvaporatorMessage) {
    ModelState state = handSetPlant();
    state.Design.EvapLoCutOut = -11.0;
    state.Design.CondHiCutOut = 20.0;  // the condenser is at 28 degC
    const SystemStepOutcome outcome = SystemStep(state);
    EXPECT_EQ(outcome.end, SystemStepEnd::EvaporatorCutOut);

    state = handSetPlant();
    state.Design.CondHiCutOut = 20.0;
    const SystemStepOutcome condenser = SystemStep(state);
    EXPECT_EQ(condenser.end, SystemStepEnd::CondenserCutOut);
    EXPECT_EQ(condenser.message,
              "Condenser high temperature cutout activated: Run-time terminated");
}

TEST(SystemStep, RefrigerantStateThatCannotBeComputedEndsTheRunNamingTheCause) {
    struct Case {
        double TeSat, TcSat;
        std::string_view message;
    };
    const Case cases[] = {
        {-12, 80,
         "Refrigerant properties cannot be computed at the condenser saturation temperature: it "
         "is at or above the critical temperature of the refrigerant: Run-time terminated"},
        {NAN, 28,
         "Refrigerant properties cannot be computed at the evaporator saturation temperature: the "
         "temperature is not a number: Run-time terminated"},
    };
    for (const Case& c : cases) {
        ModelState state = handSetPlant();
        state.Design.CondHiCutOut = 100.0;
        state.Run.TeSat = c.TeSat;
        state.Run.TcSat = c.TcSat;
        const SystemStepOutcome outcome = SystemStep(state);
        EXPECT_EQ(outcome.end, SystemStepEnd::RefrigerantFailure);
        EXPECT_EQ(outcome.message, c.message);
    }

    ModelState reserved = handSetPlant();
    reserved.ActiveRefrigerant = &NoRefrigerantData();
    EXPECT_EQ(SystemStep(reserved).message,
              "Refrigerant properties cannot be computed at the evaporator saturation "
              "temperature: the selected refrigerant has no property data: Run-time terminated");
}

TEST(SystemStep, QuantityThatIsNoNumberEndsTheRun) {
    ModelState state = handSetPlant();
    state.Design.Point.CondHeatCap = NAN;
    const SystemStepOutcome outcome = SystemStep(state);
    EXPECT_EQ(outcome.end, SystemStepEnd::NotANumber);
    EXPECT_EQ(outcome.message,
              "Refrigeration system model failed: the condenser saturation temperature is not a "
              "number: Run-time terminated");
    EXPECT_EQ(state.Run.SubStepCount, 1001);

    // A coil without room for frost: the ice blockage divides by 0.
    state = handSetPlant();
    state.Design.Point.FrostMassMax = 0.0;
    EXPECT_EQ(SystemStep(state).end, SystemStepEnd::NotANumber);
}

// A cut-out is what the plant did, so a run that ends on one has a result; a state that cannot
// be computed is a failure of the model.
TEST(SystemStepOutcomeKind, OnlyCutOutsAreResults) {
    const struct {
        SystemStepEnd end;
        bool cutOut;
    } cases[] = {
        {SystemStepEnd::Completed, false},      {SystemStepEnd::EvaporatorCutOut, true},
        {SystemStepEnd::CondenserCutOut, true}, {SystemStepEnd::RefrigerantFailure, false},
        {SystemStepEnd::NotANumber, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ((SystemStepOutcome{c.end, {}}.isCutOut()), c.cutOut) << static_cast<int>(c.end);
}

}  // namespace
}  // namespace tarrow
