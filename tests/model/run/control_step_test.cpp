#include "model/run/control_step.h"

#include <gtest/gtest.h>

#include "run_fixture.h"

namespace tarrow {
namespace {

// The controllers alone on the default plant, the compressor running at the start of a run.
ModelState controlledPlant() {
    ModelState state = test::defaultDesignState();
    RunState& run = state.Run;
    run.TimeStep = 1;
    run.CompRunning = 1;
    run.CondFanOn = 1;
    run.EvapFanEnable = 1;
    run.EvapFanSpd = 1;
    run.DefrostOn = 0;
    run.TcSat = 30;
    run.Tstore = -10;
    return state;
}

// Thermostat on the store air, -14 / -6 degC, 6 minutes off at least, condenser fan 10 s:
// the compressor stops in the step the store reaches -14, the condenser fan runs on for 10 s
// and one step more, and after 6 minutes off with the store above -6 the fan starts and the
// compressor follows 10 s later.
TEST(ControlStep, ThermostatCycle) {
    ModelState state = controlledPlant();
    RunState& run = state.Run;

    run.Tstore = -13.9;
    ControlStep(state);
    EXPECT_EQ(run.CompRunning.number(), 1);

    run.Tstore = -14;
    ControlStep(state);  // step 1 of the stop
    EXPECT_EQ(run.CompRunning.number(), 0);
    EXPECT_EQ(run.CondFanOn.number(), 1);
    EXPECT_EQ(run.OffTimeS, 1);

    int step = 1;
    int condFanOff = 0;
    int condFanLeads = 0;
    int restart = 0;
    while (run.CompRunning == 0 && step < 1000) {
        ++step;
        run.Tstore = step < 100 ? -15.0 : -5.9;
        ControlStep(state);
        if (run.CondFanOn == 0 && condFanOff == 0)
            condFanOff = step;
        if (condFanOff != 0 && run.CondFanOn == 1 && condFanLeads == 0)
            condFanLeads = step;
        if (run.CompRunning == 1)
            restart = step;
    }
    EXPECT_EQ(condFanOff, 11);
    EXPECT_EQ(condFanLeads, 362);  // the first step that sees more than 360 s off
    EXPECT_EQ(restart, 371);
    EXPECT_EQ(run.TliqCondOut.number(), 30);
    EXPECT_EQ(run.OffTimeS, 0);
    EXPECT_EQ(run.PreStartTimerS, 0);
    EXPECT_EQ(run.CondFanTimerS, 0);
}

TEST(ControlStep, ThermostatRestsDuringADefrostAndWithoutASensor) {
    ModelState state = controlledPlant();
    RunState& run = state.Run;
    run.Tstore = -20;
    run.DefrostOn = 1;
    ControlStep(state);
    EXPECT_EQ(run.CompRunning.number(), 1);

    run.DefrostOn = 0;
    state.Design.Controls.ThermoMode = 0;
    ControlStep(state);
    EXPECT_EQ(run.CompRunning.number(), 1);

    // Stopped by a defrost with no thermostat: nothing restarts the compressor.
    run.CompRunning = 0;
    run.Tstore = 10;
    for (int i = 0; i < 1000; ++i)
        ControlStep(state);
    EXPECT_EQ(run.CompRunning.number(), 0);
    EXPECT_EQ(run.OffTimeS, 1000);
}

TEST(ControlStep, EvaporatorFanStandingStillIsHeldOffForItsDelays) {
    ModelState state = controlledPlant();
    RunState& run = state.Run;
    state.Design.Controls.ThermoMode = 0;
    state.Design.Controls.CompDelayMin = 1;
    state.Design.Controls.EvapFanStartDelayS = 10;
    run.EvapFanSpd = 0;
    for (int i = 1; i < 70; ++i) {
        ControlStep(state);
        ASSERT_EQ(run.EvapFanEnable, 0) << i;
    }
    ControlStep(state);  // 70 steps = 60 * 1 min + 10 s
    EXPECT_EQ(run.EvapFanEnable, 1);
    EXPECT_EQ(run.EvapFanOffSteps, 0);
}

TEST(ControlStep, VariableSpeedEvaporatorFan) {
    ModelState state = controlledPlant();
    ControlSettings& c = state.Design.Controls;
    c.EvapFanCtl = 1;
    c.EvapFanCtlTemp = 3;
    c.EFSpeed1 = 50;
    c.EFTempLower = -10;
    c.EFTemp1 = 0;
    const struct {
        double Tc, speed;
    } cases[] = {{-5, 0.75}, {-12, 0.5}, {-10, 0.5}, {0, 1}, {0.5, 1}};
    for (const auto& k : cases) {
        state.Run.Tstore = k.Tc;
        ControlStep(state);
        EXPECT_DOUBLE_EQ(state.Run.EvapFanSpdSet, k.speed) << k.Tc;
    }
    // A range of no width: the minimum speed up to its temperature, full speed above.
    c.EFTempLower = 0;
    state.Run.Tstore = 0;
    ControlStep(state);
    EXPECT_DOUBLE_EQ(state.Run.EvapFanSpdSet, 0.5);
}

TEST(ControlStep, SteppedEvaporatorFanOnEachControlTemperature) {
    ModelState state = controlledPlant();
    ControlSettings& c = state.Design.Controls;
    c.EvapFanCtl = 2;
    c.EFTemp1 = -2, c.EFTemp2 = -8, c.EFTemp3 = -14;
    c.EFSpeed1 = 80, c.EFSpeed2 = 60, c.EFSpeed3 = 40;
    const struct {
        double Tc, speed;
    } bands[] = {{0, 1}, {-2, 0.8}, {-5, 0.8}, {-8, 0.6}, {-10, 0.6}, {-14, 0.4}, {-20, 0.4}};
    for (int sensor = 1; sensor <= 3; ++sensor) {
        c.EvapFanCtlTemp = sensor;
        for (const auto& b : bands) {
            RunState& run = state.Run;
            run.TprodSurface[1] = sensor == 1 ? b.Tc : 50.0;
            run.TairProd = sensor == 2 ? b.Tc : 50.0;
            run.Tstore = sensor == 3 ? b.Tc : 50.0;
            ControlStep(state);
            EXPECT_DOUBLE_EQ(run.EvapFanSpdSet, b.speed) << "sensor " << sensor << " at " << b.Tc;
        }
    }
    // Manual control leaves the set-point to the buttons.
    c.EvapFanCtl = 0;
    state.Run.EvapFanSpdSet = 0.73;
    ControlStep(state);
    EXPECT_EQ(state.Run.EvapFanSpdSet, 0.73);
}

TEST(ControlStep, VariableSpeedCompressor) {
    ModelState state = controlledPlant();
    ControlSettings& c = state.Design.Controls;
    c.CompCtl = 1;
    c.CompVSLower = -20;
    c.CompVSUpper = -5;
    c.NumComps = 2;
    const struct {
        double TeSat, rpm;
    } cases[] = {{-12.5, 1083.75}, {-25, 722.5}, {-20, 722.5}, {-5, 1445}, {3, 1445}};
    for (const auto& k : cases) {
        state.Run.TeSat = k.TeSat;
        ControlStep(state);
        EXPECT_DOUBLE_EQ(state.Run.CompSpdSet, k.rpm) << k.TeSat;
    }
    EXPECT_EQ(state.Run.StagesOn.number(), 1);
    EXPECT_EQ(c.NumComps.number(), 1);
}

// Four compressors, at least 3 minutes between stage changes.
TEST(ControlStep, StagedCompressorsWaitBetweenChanges) {
    ModelState state = controlledPlant();
    ControlSettings& c = state.Design.Controls;
    c.CompCtl = 2;
    c.NumComps = 4;
    c.StageRestartMin = 3;
    c.StageT2 = -10, c.StageT3 = -5, c.StageT4 = 0;
    RunState& run = state.Run;
    run.StagesOn.clear();
    run.StageTimerMin = 0;
    run.TeSat = -3;  // three stages wanted
    ControlStep(state);
    EXPECT_EQ(run.StagesOn.number(), 1);  // an unset count becomes 1
    for (int i = 1; i < 175; ++i)
        ControlStep(state);
    EXPECT_EQ(run.StagesOn.number(), 1);
    for (int i = 0; i < 10; ++i)
        ControlStep(state);
    EXPECT_EQ(run.StagesOn.number(), 3);
    EXPECT_LT(run.StageTimerMin, 10 / 60.0);

    run.TeSat = 5;  // all four wanted, but only 3 minutes after the last change
    for (int i = 0; i < 170; ++i)
        ControlStep(state);
    EXPECT_EQ(run.StagesOn.number(), 3);
    for (int i = 0; i < 20; ++i)
        ControlStep(state);
    EXPECT_EQ(run.StagesOn.number(), 4);

    run.TeSat = -11;
    for (int i = 0; i < 200; ++i)
        ControlStep(state);
    EXPECT_EQ(run.StagesOn.number(), 1);
    EXPECT_EQ(run.CompSpdSet, 0);  // stages leave the speed set-point alone
}

TEST(ControlStep, ManualSpeedButtons) {
    RunState run;
    DesignData design;
    design.CompSpeedRpm = 1445;

    run.CondFanSpd = 1;
    raiseCondFanSpeed(run);
    EXPECT_DOUBLE_EQ(run.CondFanSpd, 1.01);  // no upper limit
    EXPECT_DOUBLE_EQ(run.CondFanSpdSet, 1.01);
    run.CondFanSpd = 0.7;
    lowerCondFanSpeed(run);
    EXPECT_DOUBLE_EQ(run.CondFanSpdSet, 0.69);
    run.CondFanSpd = 0.505;
    lowerCondFanSpeed(run);
    EXPECT_EQ(run.CondFanSpd.number(), 0.5);
    lowerCondFanSpeed(run);
    EXPECT_EQ(run.CondFanSpdSet, 0.5);

    run.EvapFanSpd = 0.8;
    raiseEvapFanSpeed(run);
    EXPECT_DOUBLE_EQ(run.EvapFanSpdSet, 0.81);
    run.EvapFanSpd = 0.5;
    lowerEvapFanSpeed(run);
    EXPECT_EQ(run.EvapFanSpd.number(), 0.5);
    EXPECT_EQ(run.EvapFanSpdSet, 0.5);

    run.CompSpdSet = 1445;
    raiseCompSpeed(run, design);
    EXPECT_EQ(run.CompSpdSet, 1495);
    run.CompSpdSet = 760;
    lowerCompSpeed(run, design);
    EXPECT_EQ(run.CompSpdSet, 722.5);
    lowerCompSpeed(run, design);
    EXPECT_EQ(run.CompSpdSet, 722.5);
}

}  // namespace
}  // namespace tarrow
