#include "model/run/plant_fans.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/design/fan_design.h"
#include "model/run/heat_exchange.h"

namespace tarrow {
namespace {

// A condenser fan whose design point is 1 m3/s against 0.12 kPa at 25 degC air, the design
// point at 30 % of the fan's maximum flow and 70 % of its maximum pressure rise.
struct CondenserFanFixture {
    RunState run;
    DesignData design;
    double rho = 101325 / 287.0 / 298.15;
    double shaftAtDesign = 0.12 * 1.0 / (4 * 0.6 * (0.3 - 0.09));

    CondenserFanFixture() {
        const FanCurveCoefficients curve = fanCurveThrough(1.0, 0.12, 1.0 / 0.3, 0.12 / 0.7);
        design.Point.CondFanCurve.a = curve.a;
        design.Point.CondFanCurve.b = curve.b;
        design.Point.CondFanCurve.pmax = 0.12 / 0.7;
        design.Point.CondAirLossCoef = 0.12 / (1.0 * rho);
        design.Point.CondFanVmax = 1.0 / 0.3;
        design.Point.CondFaceArea = 0.5;
        design.Point.CondFanMotorRating = 1.25 * shaftAtDesign;
        design.Point.CondFanPwrMax = 10.0;
        design.CondFanAeroEffMax = 0.6;
        design.CondFanMotorEffMax = 0.5;
        run.TcAirOn = 25.0;
        run.CondFanOn = 1.0;
        run.CompRunning = 1.0;
        run.CondFanSpd = 1.0;
        run.CondFanSpdSet = 1;
    }
};

// With the fan's design point at 30 % of its maximum flow and 70 % of its maximum pressure rise
// the evaporator fan's curve is a straight line.
TEST(FanCurve, StraightAtTheDefaultFractions) {
    const double Vd = 0.76, dPd = 0.15;
    EXPECT_NEAR(fanCurveThrough(Vd, dPd, Vd / 0.3, dPd / 0.7).a, 0, 1e-12);
    EXPECT_GT(std::abs(fanCurveThrough(Vd, dPd, Vd / 0.4, dPd / 0.7).a), 1e-3);
}

TEST(FanEfficiency, PartSpeedFactorIsOneAtFullSpeed) {
    EXPECT_NEAR(fanPartSpeedEfficiency(0.6, 0.3, 1, 1), 0.504, 1e-12);
    EXPECT_NEAR(fanPartSpeedEfficiency(0.6, 0.5, 1, 1), 0.6, 1e-12);
    EXPECT_NEAR(fanPartSpeedEfficiency(0.6, 0.5, 1, 0.5), 0.6 * 0.5, 1e-12);
}

TEST(CondenserFan, MeetsTheAirPathAtTheDesignPoint) {
    CondenserFanFixture f;
    condenserFanStep(f.run, f.design);
    EXPECT_DOUBLE_EQ(f.run.CondFanSpd, 1.0);
    EXPECT_NEAR(f.run.CondAirFlo, f.rho * 1.0, 1e-9);
    EXPECT_NEAR(f.run.CondFaceVelNow, 2.0, 1e-9);
    // Load 1 / 1.25 = 0.8, above half load: the motor's maximum efficiency.
    EXPECT_NEAR(f.run.CondFanPwr, f.shaftAtDesign / 0.5, 1e-9);
}

TEST(CondenserFan, FollowsItsSetPointAndObeysTheFanLaws) {
    CondenserFanFixture f;
    f.run.CondFanSpd = 0.6;
    condenserFanStep(f.run, f.design);
    const double s = std::exp(-0.047) * (0.6 - 1) + 1;
    EXPECT_NEAR(f.run.CondFanSpd, s, 1e-12);
    EXPECT_NEAR(f.run.CondAirFlo, f.rho * s, 1e-9);
    const double eta = 0.504 * (4 * s - 2 * s * s - 1);
    const double shaft = s * s * s * 0.12 / eta;
    const double load = shaft / (1.25 * f.shaftAtDesign);
    EXPECT_NEAR(f.run.CondFanPwr, shaft / (0.5 * 4 * (load - load * load)), 1e-9);
}

TEST(CondenserFan, StandsStillWithTheFanSwitchedOffAndTheCompressorStopped) {
    CondenserFanFixture f;
    f.run.CondFanOn = 0.0;
    f.run.CompRunning = 0.0;
    f.run.CondFanSpd = 0.7;
    f.run.CondAirFlo = 3.0;
    f.run.CondFanPwr = 0.4;
    condenserFanStep(f.run, f.design);
    EXPECT_EQ(f.run.CondAirFlo, 0);
    EXPECT_EQ(f.run.CondFanPwr, 0);
    EXPECT_EQ(f.run.CondFanSpd, 0.7);

    // A running compressor keeps the air moving whatever the fan switch says.
    f.run.CompRunning = 1.0;
    condenserFanStep(f.run, f.design);
    EXPECT_GT(f.run.CondAirFlo, 0);
}

TEST(CondenserFan, SlowsDownAtTheMotorsMaximumPower) {
    CondenserFanFixture f;
    f.design.Point.CondFanPwrMax = f.shaftAtDesign / 0.5 / 0.99;
    condenserFanStep(f.run, f.design);
    EXPECT_NEAR(f.run.CondFanSpd, 0.95, 1e-12);
}

// The evaporator fan's speed rules, a later rule overriding an earlier one.
TEST(EvaporatorFanSpeed, RulesOfRunningThermostatOffAndDefrost) {
    struct Case {
        int defrost, enable, running, fanWhenThermoOff;
        double defrostFanPct;
        double expected;  // -1: lagged toward the set-point, -2: unchanged
    };
    const Case cases[] = {
        {0, 1, 1, 0, 100, -1},  // running with the fan enabled
        {0, 0, 1, 1, 100, -2},  // running, fan held by its start delay
        {0, 1, 0, 1, 100, -1},  // thermostat off, fan kept running
        {0, 1, 0, 0, 100, 0},   // thermostat off, fan stopped
        {1, 1, 0, 0, 100, 1},   // defrost with the fan at full speed
        {1, 1, 0, 1, 0, 0},     // defrost with the fan stopped
    };
    for (const Case& c : cases) {
        RunState run;
        DesignData design;
        design.Point.FrostMassMax = 50.0;
        design.Controls.EvapFanWhenThermoOff = c.fanWhenThermoOff;
        design.Controls.DefrostFanPct = c.defrostFanPct;
        run.DefrostOn = c.defrost;
        run.EvapFanEnable = c.enable;
        run.CompRunning = c.running;
        run.EvapFanSpd = 0.4;
        run.EvapFanSpdSet = 0.9;
        run.FrostMass = 5;
        run.TcAirOn = 30.0;
        run.Tstore = -10.0;
        evaporatorFanSpeedStep(run, design);
        const double expected = c.expected == -1   ? speedLag(0.4, 0.9)
                                : c.expected == -2 ? 0.4
                                                   : c.expected;
        EXPECT_DOUBLE_EQ(run.EvapFanSpd, expected)
            << "defrost " << c.defrost << " enable " << c.enable << " running " << c.running;
        if (c.defrost == 1 && c.defrostFanPct == 0) {
            EXPECT_DOUBLE_EQ(run.TambLines, 10);
            EXPECT_DOUBLE_EQ(run.IceBlock, 0.1);
        }
    }
}

}  // namespace
}  // namespace tarrow
