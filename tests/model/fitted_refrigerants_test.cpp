#include "model/properties/fitted_refrigerants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <string_view>

#include "model/properties/refrigerant_state.h"
#include "tests/model/fitted_refrigerant_points.h"

namespace tarrow {
namespace {

using test::FittedPoint;
using test::FittedTolerance;

struct FittedCase {
    std::string_view name;
    std::span<const FittedPoint> points;
    const FittedTolerance& tolerance;
};

// Each refrigerant fitted by tools/refprops, with points of its equation of state from -50 degC
// to the cut-out and the largest deviations the generator measured (with a margin).
const FittedCase kCases[] = {
    {"R290", test::kR290Points, test::kR290Tolerance},
    {"R600a", test::kR600aPoints, test::kR600aTolerance},
    {"R1270", test::kR1270Points, test::kR1270Tolerance},
    {"R32", test::kR32Points, test::kR32Tolerance},
    {"R1234yf", test::kR1234yfPoints, test::kR1234yfTolerance},
    {"R1234ze(E)", test::kR1234zeEPoints, test::kR1234zeETolerance},
    {"R744", test::kR744Points, test::kR744Tolerance},
    {"R507A", test::kR507APoints, test::kR507ATolerance},
    {"R448A", test::kR448APoints, test::kR448ATolerance},
    {"R449A", test::kR449APoints, test::kR449ATolerance},
    {"R452A", test::kR452APoints, test::kR452ATolerance},
    {"R454C", test::kR454CPoints, test::kR454CTolerance},
    {"R513A", test::kR513APoints, test::kR513ATolerance},
};

double percent(double fit, double eos) {
    return 100 * (fit - eos) / eos;
}

// The compiled rows, evaluated by the program's own calculator, stay within the deviations the
// documentation states for them at every checked-in point: a row regenerated without its points
// (or the other way round), or a change in how the calculator evaluates a correlation, shows.
TEST(FittedRefrigerants, StayWithinTheirStatedDeviationsFromTheEquationOfState) {
    ASSERT_EQ(fittedRefrigerantCount(), std::size(kCases));
    for (const FittedCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const RefrigerantCoeffs* row = fittedRefrigerantCoeffs(c.name);
        ASSERT_NE(row, nullptr);
        const FittedTolerance& tol = c.tolerance;
        for (const FittedPoint& p : c.points) {
            SCOPED_TRACE(p.t);
            RefrigerantState s{};
            ASSERT_EQ(CalcRefrigerantState(*row, p.t, p.t, s), RefrigerantFailure::None);
            EXPECT_LE(std::abs(percent(s.PsatBubble, p.PsatBubble)), tol.PsatBubble);
            EXPECT_LE(std::abs(percent(s.PsatDew, p.PsatDew)), tol.PsatDew);
            EXPECT_LE(std::abs(s.hLiq - p.hLiq), tol.hLiq);
            EXPECT_LE(std::abs(percent(s.hfg, p.hfg)), tol.hfg);
            EXPECT_LE(std::abs(s.hVap - p.hVap), tol.hVap);
            EXPECT_LE(std::abs(1000 * (s.sLiq - p.sLiq)), tol.sLiq);
            EXPECT_LE(std::abs(1000 * (s.sVap - p.sVap)), tol.sVap);
            EXPECT_LE(std::abs(percent(s.RhoLiq, p.RhoLiq)), tol.RhoLiq);
            EXPECT_LE(std::abs(percent(s.RhoVap, p.RhoVap)), tol.RhoVap);
            EXPECT_LE(std::abs(percent(s.CpLiq, p.CpLiq)), tol.CpLiq);
            EXPECT_LE(std::abs(percent(s.CpVap, p.CpVap)), tol.CpVap);
            EXPECT_LE(std::abs(percent(s.MuLiq, p.MuLiq)), tol.MuLiq);
            EXPECT_LE(std::abs(percent(s.MuVap, p.MuVap)), tol.MuVap);
            EXPECT_LE(std::abs(percent(s.kLiq, p.kLiq)), tol.kLiq);
            EXPECT_LE(std::abs(percent(s.kVap, p.kVap)), tol.kVap);
        }
    }
}

// The dew temperature (degC) at the bubble pressure of saturation temperature t: the glide is it
// less t.
double dewTemperatureAtBubblePressure(const RefrigerantCoeffs& row, double t) {
    const auto pressures = [&row](double tsat) {
        RefrigerantState s{};
        EXPECT_EQ(CalcSaturatedRefrigerantState(row, tsat, s), RefrigerantFailure::None);
        return s;
    };
    const double bubble = pressures(t).PsatBubble;
    double low = t - 1, high = t + 20;
    while (high - low > 1e-6) {
        const double mid = (low + high) / 2;
        (pressures(mid).PsatDew < bubble ? low : high) = mid;
    }
    return low;
}

// The blends boil over their glide as published for them: R448A, R449A, R452A and R454C over
// some 4 to 8 K at an evaporating temperature, the azeotropic R513A and R507A over hundredths
// of a kelvin. Swapped bubble and dew curves, or a blend fitted at the wrong composition, show.
TEST(FittedRefrigerants, BlendsBoilOverTheirGlide) {
    const struct {
        std::string_view name;
        double glideAtMinus10;  // K
    } blends[] = {{"R448A", 6.13}, {"R449A", 5.71}, {"R452A", 4.20},
                  {"R454C", 8.27}, {"R513A", 0.04}, {"R507A", 0.02}};
    for (const auto& b : blends) {
        SCOPED_TRACE(b.name);
        const double glide =
            dewTemperatureAtBubblePressure(*fittedRefrigerantCoeffs(b.name), -10) + 10;
        EXPECT_NEAR(glide, b.glideAtMinus10, 0.05);
        EXPECT_GE(glide, 0);
    }
}

// The reference state of the fits is the program's (IIR): saturated liquid at 0 degC has
// h = 200 kJ/kg and s = 1 kJ/(kg K), as for the refrigerants it already had; and a name
// without a fitted row has none.
TEST(FittedRefrigerants, ShareTheProgramsReferenceStateAndAreFoundByName) {
    for (const FittedCase& c : kCases) {
        SCOPED_TRACE(c.name);
        RefrigerantState s{};
        ASSERT_EQ(CalcSaturatedRefrigerantState(*fittedRefrigerantCoeffs(c.name), 0, s),
                  RefrigerantFailure::None);
        EXPECT_NEAR(s.hLiq, 200, 1.5);
        EXPECT_NEAR(s.sLiq, 1, 0.004);
    }
    EXPECT_EQ(fittedRefrigerantCoeffs("R404A"), nullptr);
    EXPECT_EQ(fittedRefrigerantCoeffs("r290"), nullptr);
    EXPECT_EQ(fittedRefrigerantCoeffs(""), nullptr);
}

}  // namespace
}  // namespace tarrow
