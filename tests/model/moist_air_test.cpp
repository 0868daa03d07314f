/*
 * Checks the moist-air functions in three ways. Saturation pressure is compared with reference
 * values, and the dew-point and wet-bulb searches in MoistAirState are compared with brute-force
 * scans over the same grids. The full, short and saturated property sets are also checked against
 * each other.
 */
#include "model/properties/moist_air.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/constants.h"

namespace tarrow {
namespace {

// The searches as a plain scan over the same grid of trial temperatures.
double scanDewPoint(double Tdb, double Pw) {
    // Grid points are computed as -100 + k * 0.01 rather than by adding 0.01 repeatedly, so each
    // trial value is reproduced exactly. When no point up to Tdb reaches Pw, the first point past
    // Tdb is returned.
    long k = 0;
    for (double td = -100; td <= Tdb; td = -100 + static_cast<double>(++k) * 0.01)
        if (SatVapourPressure(td) >= Pw)
            return td;
    return -100 + static_cast<double>(k) * 0.01;
}

double scanWetBulb(double Tdb, double Tdp, double Pw) {
    long k = 0;
    for (double tw = Tdp; tw <= Tdb; tw = Tdp + static_cast<double>(++k) * 0.0001) {
        // The wet bulb implied by the psychrometer equation for a trial value; the trial is
        // accepted once it lies within 0.002 K of it, on a 0.0001 K grid starting at the dew
        // point.
        const double estimate = Tdb - (SatVapourPressure(tw) - Pw) / (0.000666 * Patm);
        if (std::fabs(estimate - tw) <= 0.002)
            return tw;
    }
    return Tdp + static_cast<double>(k) * 0.0001;
}

TEST(MoistAir, SaturationPressureReferenceValues) {
    const struct {
        double t;
        double pws;
        // Half a unit of the reference's last digit. Pressures are in bar, so 611.15 Pa at 0 degC
        // appears as 0.0061115.
        double halfUnit;
    } references[] = {
        {-10, 0.0025990, 0.00000005}, {0, 0.0061115, 0.00000005}, {0.01, 0.0061166, 0.00000005},
        {20, 0.023388, 0.0000005},    {40, 0.073835, 0.0000005},
    };
    for (const auto& r : references)
        EXPECT_NEAR(SatVapourPressure(r.t), r.pws, r.halfUnit) << r.t;
}

TEST(MoistAir, SearchesReturnTheGridValueOfTheStepwiseScan) {
    // Includes cases at the grid start (-99.99), near the triple point (0.005, -0.004), almost dry
    // air (RH 0.01) and humidity above saturation (RH 1.05).
    const struct {
        double Tdb;
        double RH;
    } cases[] = {
        {20, 0.5},  {-20, 0.8},  {0, 0.5},   {0.005, 0.9},  {35, 0.3},  {45, 0.15},
        {-1, 0.95}, {5, 0.999},  {30, 0.97}, {12.3, 0.6},   {-30, 0.2}, {2, 0.01},
        {50, 0.9},  {-0.004, 1}, {25, 1.05}, {-99.99, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "Tdb " << c.Tdb << " RH " << c.RH);
        const AirState air = MoistAirState(c.Tdb, c.RH);
        EXPECT_EQ(air.Tdp, scanDewPoint(c.Tdb, air.Pw));
        // Saturated air gets its wet bulb without the search; see the next test.
        if (c.RH != 1) {
            EXPECT_EQ(air.Twb, scanWetBulb(c.Tdb, air.Tdp, air.Pw));
        }
    }
}

TEST(MoistAir, SaturatedAirHasItsWetBulbWithoutSearch) {
    const AirState air = MoistAirState(14.37, 1);
    EXPECT_EQ(air.Twb, 14.37);
    EXPECT_LE(std::fabs(air.Tdp - 14.37), 0.01);
}

TEST(MoistAir, DryAirHasNoVapour) {
    const AirState air = MoistAirState(22, 0);
    EXPECT_EQ(air.Pw, 0);
    EXPECT_EQ(air.W, 0);
    EXPECT_DOUBLE_EQ(air.hAir, 1.006 * 22);
    // With no vapour, SatVapourPressure(-100) already reaches Pw = 0, so the first grid point is
    // the dew point.
    EXPECT_EQ(air.Tdp, -100);
    // Dry-air gas constant 287 J/(kg K); 100000 * Patm converts bar to Pa.
    EXPECT_DOUBLE_EQ(air.RhoAir, 100000 * Patm / (287 * (22 + 273.15)));
}

TEST(MoistAir, WetBulbLiesBetweenDewPointAndDryBulb) {
    for (double Tdb : {-15.0, 3.0, 21.0, 38.0}) {
        for (double RH : {0.2, 0.5, 0.9}) {
            const AirState air = MoistAirState(Tdb, RH);
            EXPECT_LT(air.Tdp, air.Twb) << Tdb << " " << RH;
            EXPECT_LT(air.Twb, Tdb) << Tdb << " " << RH;
        }
    }
}

TEST(MoistAir, ShortStateAgreesWithTheFullState) {
    const AirState full = MoistAirState(27, 0.65);
    const AirProps props = MoistAirProps(27, 0.65);
    EXPECT_EQ(props.Pw, full.Pw);
    EXPECT_EQ(props.W, full.W);
    EXPECT_EQ(props.hAir, full.hAir);
    EXPECT_EQ(props.RhoAir, full.RhoAir);
    // Humidity ratio from the vapour partial pressure; 0.622 is the ratio of the molar masses of
    // water and dry air.
    EXPECT_NEAR(full.W, 0.622 * full.Pw / (Patm - full.Pw), 1e-15);
}

TEST(MoistAir, SaturatedAirMatchesMoistAirAtFullHumidity) {
    for (double t : {-20.0, 0.0, 5.0, 30.0}) {
        const SaturatedAir sat = SaturatedAirProps(t);
        const AirProps props = MoistAirProps(t, 1);
        EXPECT_DOUBLE_EQ(sat.WSat, props.W) << t;
        EXPECT_DOUBLE_EQ(sat.hSat, props.hAir) << t;
        // Two gas laws for the same mixture differ only in the vapour's gas constant.
        EXPECT_NEAR(sat.RhoSat, props.RhoAir, 0.002 * props.RhoAir) << t;
    }
}

}  // namespace
}  // namespace tarrow
