/*
 * Checks the pipe pressure-drop, pipe heat-gain and fan models against their formulas, each
 * recomputed here from the same inputs. LineDP is driven to exact Reynolds numbers to pin where
 * laminar flow ends, LineHeatGain is compared with four resistances in series, and FanModel with
 * its quadratic pressure curve and its motor-efficiency derating.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/constants.h"
#include "model/properties/fan.h"
#include "model/properties/refrigerant_lines.h"

namespace tarrow {
namespace {

constexpr double kDi = 0.01;           // m
constexpr double kViscosity = 1.2e-5;  // Pa s
constexpr double kDensity = 20;        // kg/m3

// The mass flow for which LineDP computes exactly the Reynolds number wanted.
double flowForReynolds(double target) {
    // Starts from Re = 4 m / (pi D mu), then moves one representable double at a time toward the
    // target until LineDP's Re equals it exactly; after 64 steps the last flow is returned as it
    // stands, and callers assert the match.
    double flow = target * PiConst * kDi * kViscosity / 4;
    for (int i = 0; i < 64; ++i) {
        const double Re = LineDP(flow, 0.0127, kDi, 1, 0, kViscosity, kDensity).Re;
        if (Re == target)
            break;
        flow = std::nextafter(flow, Re < target ? INFINITY : 0.0);
    }
    return flow;
}

double velocityHead(double flow) {
    const double velocity = flow / kDensity / (0.25 * kDi * kDi * PiConst);
    // Half rho v squared is in Pa for these units; dividing by 1000 gives kPa.
    return 0.5 * kDensity * velocity * velocity / 1000;
}

TEST(LineDP, LaminarUpToReynolds2000ThenTurbulent) {
    const double L = 3;
    const double laminarFlow = flowForReynolds(2000);
    const LinePressureDrop laminar = LineDP(laminarFlow, 0.0127, kDi, L, 0, kViscosity, kDensity);
    ASSERT_EQ(laminar.Re, 2000);
    // Re 2000 itself is still laminar: Fanning factor 16 / 2000 = 0.008, and the drop is 4 f L / D
    // velocity heads.
    EXPECT_NEAR(laminar.dP, 4 * 0.008 * L / kDi * velocityHead(laminarFlow), 1e-12);

    const double turbulentFlow = flowForReynolds(2001);
    const LinePressureDrop turbulent =
        LineDP(turbulentFlow, 0.0127, kDi, L, 0, kViscosity, kDensity);
    // One Reynolds number higher, the turbulent correlation takes over.
    const double f = 0.001375 * (1 + std::cbrt(0.03 / kDi + 1000000 / 2001.0));
    EXPECT_NEAR(turbulent.dP, 4 * f * L / kDi * velocityHead(turbulentFlow), 1e-9);
}

TEST(LineDP, EveryBendCostsOneVelocityHead) {
    const double flow = 0.05;
    const LinePressureDrop drop = LineDP(flow, 0.0127, kDi, 0, 3, kViscosity, kDensity);
    EXPECT_DOUBLE_EQ(drop.dP, 3 * velocityHead(flow));
}

TEST(LineHeatGain, ResistancesInSeries) {
    const double L = 10, ri = 0.005, ro = 0.00635, rins = 0.02, k = 0.09;
    const LineHeat same = LineHeatGain(0.05, 1.2, L, ri, rins, ro, 5, 5, 0, 2e-4, k);
    EXPECT_EQ(same.Q, 0);
    EXPECT_EQ(same.dT, 0);
    EXPECT_GT(same.Conductance, 0);

    // Inner film coefficient 4.35 k / (2 ri), outer coefficient 8 at the insulation radius, then
    // conduction through the insulation and through the tube wall.
    const double R = 1 / (2 * PiConst * ri * L * (4.35 * k / (2 * ri))) +
                     1 / (2 * PiConst * rins * L * 8) +
                     std::log(rins / ro) / (2 * PiConst * InsulationK * L) +
                     std::log(ro / ri) / (2 * PiConst * TubeWallK * L);
    const LineHeat cold = LineHeatGain(0.05, 1.2, L, ri, rins, ro, -10, 20, 0, 2e-4, k);
    // Inside at -10 degC and outside at 20 degC put 30 K across R; dT is Q over 1000 times the
    // product of the first two arguments.
    EXPECT_NEAR(cold.Q, 30 / R, 1e-12);
    EXPECT_NEAR(cold.Conductance, 1 / R, 1e-15);
    EXPECT_NEAR(cold.dT, cold.Q / (1000 * 1.2 * 0.05), 1e-15);
    const LineHeat warm = LineHeatGain(0.05, 1.2, L, ri, rins, ro, 50, 20, 0, 2e-4, k);
    EXPECT_LT(warm.Q, 0);
}

TEST(FanModel, OperatingPoint) {
    const double etaMax = 0.6, Vmax = 2, a = -0.05, b = -0.02, pmax = 0.3;
    const FanOperatingPoint half = FanModel(etaMax, 1, Vmax, a, b, pmax, 10, 0.9);
    EXPECT_DOUBLE_EQ(half.FanEff, etaMax);
    // At V = 1, half of Vmax, efficiency is at its peak, and dP = pmax + b V + a V squared reduces
    // to pmax + b + a.
    EXPECT_DOUBLE_EQ(half.dP, pmax + b + a);
    EXPECT_DOUBLE_EQ(half.ShaftPwr, half.dP / etaMax);

    const FanOperatingPoint free = FanModel(etaMax, Vmax, Vmax, a, b, pmax, 10, 0.9);
    EXPECT_EQ(free.FanEff, 0);
    EXPECT_DOUBLE_EQ(free.dP, pmax + b * Vmax + a * Vmax * Vmax);
}

TEST(FanModel, MotorEfficiencyFallsBelowHalfLoad) {
    // Shaft power at V = Vmax / 2 is dP * V / etaMax = 0.25 * 1 / 0.5 = 0.5 kW.
    const struct {
        double rating;
        double expectedShare;
    } cases[] = {{2, 0.75}, {1, 1.0}, {0.5, 1.0}, {1.6, 4 * (0.3125 - 0.3125 * 0.3125)}};
    for (const auto& c : cases) {
        const FanOperatingPoint fan = FanModel(0.5, 1, 2, 0, 0, 0.25, c.rating, 0.9);
        ASSERT_DOUBLE_EQ(fan.ShaftPwr, 0.5);
        EXPECT_NEAR(fan.MotorEff, 0.9 * c.expectedShare, 1e-15) << c.rating;
        EXPECT_DOUBLE_EQ(fan.ElecPwr, fan.ShaftPwr / fan.MotorEff);
    }
}

}  // namespace
}  // namespace tarrow
