#include <gtest/gtest.h>

#include <cmath>

#include "model/design/compressor_efficiency.h"
#include "model/design/fan_design.h"
#include "model/design/line_geometry.h"
#include "model/design/motor_efficiency_estimate.h"
#include "model/state/number_text.h"

namespace tarrow {
namespace {

TEST(CompressorMotorEfficiency, FullLoadGivesTheMaximumAndTheDefaultLoadFactorLess) {
    EXPECT_NEAR(compressorMotorEfficiency(0.95, 1), 0.95, 1e-12);
    // A load factor of 1.6 runs the motor at 1 / 1.6 = 0.625 of its rating.
    EXPECT_NEAR(compressorMotorEfficiency(1, 1 / 1.6), 0.9603, 5e-5);
    EXPECT_NEAR(compressorMotorEfficiency(0.95, 1 / 1.6), 0.912, 5e-4);
}

TEST(VolumetricEfficiency, ClearanceGasReExpands) {
    EXPECT_NEAR(volumetricEfficiency(0.04, 4, 1.2), 0.863, 5e-4);
    EXPECT_EQ(volumetricEfficiency(0, 4, 1.2), 0.95);
}

TEST(LineGeometry, VolumeAndCopperHeatCapacityOfATube) {
    const LineGeometry line = lineGeometry(28.58, 3);  // wall 1.219 mm
    EXPECT_NEAR(line.Di, 26.142, 1e-12);
    EXPECT_NEAR(line.Vol, 0.0016102, 5e-8);
    EXPECT_NEAR(line.HeatCap, 1.1234, 5e-5);
}

TEST(FanDesign, TheCurvePassesThroughTheDesignPointAndFreeDelivery) {
    const struct {
        double V, dp, pctFlow, pctPressure;
    } cases[] = {{0.76, 0.15, 0.3, 0.7}, {1.05, 0.12, 0.25, 0.6}, {2.2, 0.2, 0.5, 0.5}};
    for (const auto& c : cases) {
        const double Vmax = c.V / c.pctFlow;
        const double pmax = c.dp / c.pctPressure;
        const FanCurveCoefficients curve = fanCurveThrough(c.V, c.dp, Vmax, pmax);
        EXPECT_NEAR(pmax + curve.b * c.V + curve.a * c.V * c.V, c.dp, 1e-12);
        EXPECT_NEAR(pmax + curve.b * Vmax + curve.a * Vmax * Vmax, 0, 1e-12);
    }
    // 30 % of the flow at 70 % of the pressure puts the design point on a straight line.
    EXPECT_NEAR(fanCurveThrough(0.76, 0.15, 0.76 / 0.3, 0.15 / 0.7).a, 0, 1e-12);
}

TEST(FanDesign, EfficienciesOfFanAndMotor) {
    EXPECT_NEAR(fanAeroEfficiency(0.6, 0.3, 1), 0.504, 1e-15);
    EXPECT_EQ(fanAeroEfficiency(0.6, 0.5, 1), 0.6);
    // Both branches of the motor curve meet at half load.
    EXPECT_EQ(fanMotorEfficiency(0.8, 0.5), 0.8);
    EXPECT_NEAR(0.8 * (0.5 - 0.25) * 3.8 / 0.95, 0.8, 1e-15);
    EXPECT_NEAR(fanMotorEfficiency(0.8, 0.25), 0.8 * 0.75, 1e-15);
    EXPECT_EQ(fanMotorEfficiency(0.8, 0.8), 0.8);
}

TEST(MotorEfficiencyEstimate, BandsByRating) {
    // The band is the first whose upper limit is not below the rating.
    const struct {
        double P, eta;
    } cases[] = {{0.5, -0.076 + 1.152 * 0.5},     {0.75, -0.076 + 1.152 * 0.75},
                 {1, 0.775 + 0.017333},           {5.33, 0.825 + 0.004 * 5.33},
                 {20, 0.873667 + 0.000756 * 20},  {80, 0.889 + 0.000373 * 80},
                 {500, 0.92131 + 0.000373 * 500}, {1200, 0.00095 * 1200}};
    for (const auto& c : cases)
        EXPECT_NEAR(estimateMotorEffMax(c.P), c.eta, 1e-15) << c.P;
    // Shown as a percentage truncated to one decimal.
    EXPECT_EQ(floorTo(estimateMotorEffMax(5.33) * 1000, 0) / 10, 84.6);
}

}  // namespace
}  // namespace tarrow
