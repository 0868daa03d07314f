#include <gtest/gtest.h>

#include <cmath>

#include "model/weather/daily_oat.h"
#include "model/weather/sat_press_bar.h"

namespace tarrow {
namespace {

TEST(DailyOAT, PeaksAtThreeInTheAfternoonAndBottomsOutAtThreeInTheMorning) {
    // London in July: 22.8 degC maximum, 13.6 degC minimum.
    const double range = 22.8 - 13.6;
    const struct {
        double hour;
        double t;
    } exact[] = {{15, 22.8}, {3, 13.6}, {9, 18.2}};
    for (const auto& c : exact)
        EXPECT_EQ(DailyOAT(c.hour, 22.8, range), c.t) << c.hour;
    // The ten-digit pi leaves 21:00 a few nanokelvin below the mid value.
    EXPECT_NEAR(DailyOAT(21, 22.8, range), 18.2, 1e-8);
    EXPECT_LT(DailyOAT(21, 22.8, range), 18.2);
    EXPECT_NEAR(DailyOAT(0, 22.8, range), DailyOAT(24, 22.8, range), 1e-8);
}

TEST(DailyOAT, NoRangeIsAConstantDay) {
    for (double hour : {0.0, 3.0, 11.25, 15.0, 24.0})
        EXPECT_EQ(DailyOAT(hour, 20, 0), 20) << hour;
}

TEST(SatPressBar, WaterAndIceFormulas) {
    // Over water at 0 and 20 degC, bar.
    EXPECT_NEAR(SatPressBar(0), 0.0061078, 0.0000001);
    EXPECT_NEAR(SatPressBar(20), 0.0233696, 0.0000001);
    // The one-argument form stays on the water formula below 0 (supercooled water).
    EXPECT_NEAR(SatPressBar(-10), 0.0028626, 0.0000001);
    EXPECT_NEAR(SatPressBar(-10, kDewPointToff), 0.0026021, 0.0000001);
    EXPECT_LT(SatPressBar(-10, kWetBulbToff), SatPressBar(-10, kDewPointToff));
    // From 0 up both forms agree.
    for (double t : {0.0, 0.5, 25.0})
        EXPECT_EQ(SatPressBar(t, kDewPointToff), SatPressBar(t)) << t;
}

TEST(SatPressBar, IceFormulaOfTheDewPointSearchJumpsDownwardAtZero) {
    // Just below 0 the ice formula with 273.16 lies above the water formula at 0: the pressure
    // does not rise steadily through 0 degC, which the searches must allow for.
    EXPECT_GT(SatPressBar(-0.0001, kDewPointToff), SatPressBar(0, kDewPointToff));
    EXPECT_LT(SatPressBar(-0.001, kWetBulbToff), SatPressBar(0, kWetBulbToff));
}

}  // namespace
}  // namespace tarrow
