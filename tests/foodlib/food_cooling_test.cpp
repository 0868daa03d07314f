#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "tests/foodlib/food_test_support.h"

namespace tarrow::test {
namespace {

using FoodCooling = FoodLibTest;

// The last data row's field `column` of the output file (the trailer, if any, comes after it).
double lastRowField(int column) {
    const std::vector<std::string> lines = readLines("quillon_3_out.xls");
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        const std::vector<std::string> fields = splitTabs(*line);
        if (fields.size() == 22 && fields[0].find("time") == std::string::npos) {
            return std::stod(fields[static_cast<std::size_t>(column)]);
        }
    }
    return -1e9;
}

// A product already at the air temperature exchanges no heat, also at either end of its table
// (a node exactly at the lowest table temperature is interpolated in the first interval).
TEST_F(FoodCooling, ProductAtAirTemperatureStaysThere) {
    for (const double T : {5.0, -20.0, 79.5}) {
        for (QuillonArguments a : {defaultSlab(), defaultCylinder()}) {
            a.initialTemp = T;
            a.airTemp = T;
            ASSERT_EQ(runCalls(quillon1, a, 200), QUILLON_OK) << T << " shape " << a.geometry;
            for (double t : a.nodeT) {
                EXPECT_NEAR(t, T, 1e-9);
            }
            EXPECT_NEAR(a.TeqProd, T, 1e-9);
            EXPECT_NEAR(a.heatRemoved, 0.0, 1e-9);
            EXPECT_EQ(endSimulation(quillon1, a), QUILLON_OK);
        }
    }
}

// Air at the table's lowest temperature: the product approaches it and never rounds past it.
TEST_F(FoodCooling, CoolingToTheTableEndStaysOnTheTable) {
    for (QuillonArguments a : {defaultSlab(), defaultCylinder()}) {
        a.thickness = 0.02;
        a.hTop = a.hBottom = 200;
        a.initialTemp = -15;
        a.airTemp = -20;
        ASSERT_EQ(runCalls(quillon1, a, 3 * 3600), QUILLON_OK) << "shape " << a.geometry;
        EXPECT_NEAR(a.TeqProd, -20, 1e-6);
        for (double t : a.nodeT) {
            EXPECT_GE(t, -20.0);
        }
        EXPECT_EQ(endSimulation(quillon1, a), QUILLON_OK);
    }
}

// Equal surface coefficients keep the slab's profile symmetric about the middle node; without
// heat transfer at the bottom face the bottom stays the warmer.
TEST_F(FoodCooling, SlabProfileFollowsItsTwoSurfaceCoefficients) {
    QuillonArguments a = defaultSlab();
    ASSERT_EQ(runCalls(quillon1, a, 900), QUILLON_OK);
    for (int i = 0; i <= 10; ++i) {
        EXPECT_NEAR(a.nodeT[i], a.nodeT[10 - i], 1e-9) << "node " << i;
    }
    EXPECT_LT(a.nodeT[0], a.nodeT[5] - 10);

    QuillonArguments oneSided = defaultSlab();
    oneSided.hBottom = 0;
    ASSERT_EQ(runCalls(quillon2, oneSided, 900), QUILLON_OK);
    EXPECT_NEAR(oneSided.nodeT[0], a.nodeT[0], 0.05);
    EXPECT_GT(oneSided.nodeT[10], oneSided.nodeT[0] + 10);
    EXPECT_NEAR(oneSided.heatRemoved, a.heatRemoved / 2, 0.01 * a.heatRemoved);
}

// Cooling in air at 0 degC: every call leaves the product cooler and the heat removed larger,
// every node between the air and the loading temperature, the surfaces coolest; the heat taken
// through the surfaces equals the fall of the product's equalised enthalpy.
TEST_F(FoodCooling, SlabCoolsMonotonicallyTowardTheAirWithItsHeatAccounted) {
    QuillonArguments a = defaultSlab();
    a.firstCall = 1;
    double previousTeq = a.initialTemp;
    double previousHeat = 0;
    for (int call = 1; call <= 3600; ++call) {
        ASSERT_EQ(callOnce(quillon1, a), QUILLON_OK) << "call " << call;
        ASSERT_LT(a.TeqProd, previousTeq) << "call " << call;
        ASSERT_GT(a.heatRemoved, previousHeat) << "call " << call;
        for (double t : a.nodeT) {
            ASSERT_GT(t, a.airTemp);
            ASSERT_LE(t, a.initialTemp);
        }
        ASSERT_LE(a.nodeT[0], a.nodeT[1]);
        ASSERT_LE(a.nodeT[4], a.nodeT[5]);
        previousTeq = a.TeqProd;
        previousHeat = a.heatRemoved;
    }
    const double deltaH = lastRowField(16);  // kJ/kg, fall of the equalised enthalpy
    EXPECT_NEAR(a.heatRemoved, deltaH, 0.005 + 0.001 * deltaH);
    EXPECT_NEAR(a.heatRemoved, 21.30, 0.01);
}

// Through freezing the latent heat comes out too. The conduction works with the apparent specific
// heat interpolated between table rows, the heat content with the tabulated enthalpy; where cp
// curves steeply below the freezing point the two part on a one-kelvin table, and agree as the
// table is refined.
TEST_F(FoodCooling, FreezingProductKeepsItsHeatAccountAsTheTableIsRefined) {
    double mismatch[2] = {};
    const double steps[2] = {1, 0.1};
    for (int i = 0; i < 2; ++i) {
        QuillonArguments a = defaultSlab();
        a.thickness = 0.05;
        a.hTop = a.hBottom = 20;
        a.initialTemp = 10;
        a.airTemp = -15;
        a.tableStep = steps[i];
        ASSERT_EQ(runCalls(quillon1, a, 6 * 3600), QUILLON_OK);
        EXPECT_LT(a.nodeT[5], -2.5);  // frozen through
        const double deltaH = lastRowField(16);
        EXPECT_GT(deltaH, 150);  // mostly latent heat
        mismatch[i] = std::fabs(a.heatRemoved - deltaH) / deltaH;
        EXPECT_EQ(endSimulation(quillon1, a), QUILLON_OK);
    }
    EXPECT_LT(mismatch[0], 0.06);
    EXPECT_LT(mismatch[1], 0.002);
}

// Warmer air warms the product: the heat removed turns negative and keeps falling.
TEST_F(FoodCooling, WarmerAirHeatsTheProductAndTheHeatRemovedFalls) {
    QuillonArguments a = defaultSlab();
    a.initialTemp = 2;
    a.airTemp = 20;
    ASSERT_EQ(runCalls(quillon1, a, 600), QUILLON_OK);
    const double earlier = a.heatRemoved;
    EXPECT_LT(earlier, 0);
    for (int i = 0; i < 600; ++i) {
        ASSERT_EQ(callOnce(quillon1, a), QUILLON_OK);
    }
    EXPECT_LT(a.heatRemoved, earlier);
    EXPECT_GT(a.TeqProd, a.initialTemp);
}

// A cylinder has twice the surface per unit mass of a slab as thick as its diameter, so it first
// loses heat twice as fast; it cools from the surface toward the centre, and its missing eleventh
// node reports the surface.
TEST_F(FoodCooling, CylinderCoolsTwiceAsFastAsASlabAtFirst) {
    QuillonArguments slab = defaultSlab();
    QuillonArguments cylinder = defaultCylinder();
    ASSERT_EQ(runCalls(quillon1, slab, 1), QUILLON_OK);
    ASSERT_EQ(runCalls(quillon2, cylinder, 1), QUILLON_OK);
    EXPECT_NEAR(cylinder.heatRemoved / slab.heatRemoved, 2.0, 0.01);

    for (int i = 0; i < 1800; ++i) {
        ASSERT_EQ(callOnce(quillon1, slab), QUILLON_OK);
        ASSERT_EQ(callOnce(quillon2, cylinder), QUILLON_OK);
    }
    EXPECT_GT(cylinder.heatRemoved, 1.5 * slab.heatRemoved);
    EXPECT_LT(cylinder.TeqProd, slab.TeqProd);
    for (int i = 1; i <= 9; ++i) {
        EXPECT_LT(cylinder.nodeT[i], cylinder.nodeT[i - 1]) << "node " << i;
    }
    EXPECT_EQ(cylinder.nodeT[10], cylinder.nodeT[9]);
    EXPECT_GT(cylinder.nodeT[9], cylinder.airTemp);
}

// Call n ends at the first step at or beyond n call intervals of model time.
struct CallEndCase {
    const char* name;
    double P;
    double dt;  // the step those calls take: a tenth of the interval for this product
};

void PrintTo(const CallEndCase& c, std::ostream* os) {
    *os << c.name;
}

class FoodCallEnds : public FoodLibTest, public ::testing::WithParamInterface<CallEndCase> {};

TEST_P(FoodCallEnds, EachCallEndsAtItsMultipleOfTheCallInterval) {
    const CallEndCase& c = GetParam();
    QuillonArguments a = defaultSlab();
    a.callInterval = c.P;
    a.firstCall = 1;
    for (int n = 1; n <= 50; ++n) {
        ASSERT_EQ(callOnce(quillon1, a), QUILLON_OK);
        EXPECT_NEAR(a.modelTime, n * c.P, 1e-9 * n * c.P) << "call " << n;
    }
    EXPECT_EQ(endSimulation(quillon1, a), QUILLON_OK);
    char line[64];
    std::snprintf(line, sizeof line, "Calculation time step = %5.1f sec", c.dt);
    const std::vector<std::string> lines = readLines("quillon_3_out.xls");
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FoodCallEnds,
    ::testing::Values(CallEndCase{"OneSecond", 1, 0.1}, CallEndCase{"HalfSecond", 0.5, 0.05},
                      CallEndCase{"OneMinute", 60, 6}, CallEndCase{"SevenSeconds", 7, 0.7}),
    [](const ::testing::TestParamInfo<CallEndCase>& info) { return info.param.name; });

}  // namespace
}  // namespace tarrow::test
