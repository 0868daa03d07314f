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
