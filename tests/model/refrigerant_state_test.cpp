/*
 * Checks refrigerant property evaluation in several ways. CalcRefrigerantState is compared with
 * published values and thermodynamic identities, and its failure codes are checked.
 * CalcSaturatedRefrigerantState and CalcSaturationPressure must reproduce it exactly. Each state
 * is computed from a coefficient row loaded by refrigerant id, with Tsat the saturation
 * temperature and Tvap the vapour temperature. A Tvap above Tsat fills the superheated fields
 * hSup, sSup and RhoSup.
 */
#include "model/properties/refrigerant_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tarrow {
namespace {

RefrigerantState stateOf(RefrigerantId id, double Tsat, double Tvap) {
    RefrigerantState state{};
    // A failure is recorded as a test failure, but the partly filled state is still returned.
    EXPECT_EQ(CalcRefrigerantState(LoadRefrigerantData(id), Tsat, Tvap, state),
              RefrigerantFailure::None);
    return state;
}

// Each published value is given to its last shown digit; the tolerance is half a unit of it.
struct Reference {
    RefrigerantId id;
    double Tsat;
    double Tvap;
    // A member pointer to the checked field, so one table covers every output.
    double RefrigerantState::*field;
    double value;
    double halfUnit;
};

TEST(RefrigerantState, ReproducesPublishedReferenceValues) {
    using S = RefrigerantState;
    // R404A at -10 degC shows the blend rule: Psat is the mean of bubble 443.4 and dew 434.6,
    // which is 439.0. R22 at 0 degC with vapour at 10 degC gives the superheated hSup, RhoSup and
    // sSup.
    const Reference references[] = {
        {RefrigerantId::R22, 0, 10, &S::Psat, 498.3, 0.05},
        {RefrigerantId::R22, 0, 10, &S::hLiq, 200.0, 0.05},
        {RefrigerantId::R22, 0, 10, &S::hfg, 204.4, 0.05},
        {RefrigerantId::R22, 0, 10, &S::hVap, 404.4, 0.05},
        {RefrigerantId::R22, 0, 10, &S::hSup, 411.7, 0.05},
        {RefrigerantId::R22, 0, 10, &S::RhoLiq, 1282, 0.5},
        {RefrigerantId::R22, 0, 10, &S::RhoVap, 21.24, 0.005},
        {RefrigerantId::R22, 0, 10, &S::RhoSup, 20.49, 0.005},
        {RefrigerantId::R22, 0, 10, &S::sVap, 1.748, 0.0005},
        {RefrigerantId::R22, 0, 10, &S::sSup, 1.774, 0.0005},
        {RefrigerantId::R22, 0, 10, &S::MuLiq, 218.2, 0.05},
        {RefrigerantId::R22, 0, 10, &S::MuVap, 11.50, 0.005},
        {RefrigerantId::R22, 0, 10, &S::kLiq, 0.0948, 0.00005},
        {RefrigerantId::R22, 0, 10, &S::kVap, 0.0094, 0.00005},
        {RefrigerantId::R404A, -10, 0, &S::PsatBubble, 443.4, 0.05},
        {RefrigerantId::R404A, -10, 0, &S::PsatDew, 434.6, 0.05},
        {RefrigerantId::R404A, -10, 0, &S::Psat, 439.0, 0.05},
        {RefrigerantId::R404A, -10, 0, &S::hVap, 359.9, 0.05},
        {RefrigerantId::R404A, -10, 0, &S::hSup, 368.5, 0.05},
        {RefrigerantId::R404A, -10, 0, &S::RhoLiq, 1188, 0.5},
        {RefrigerantId::R404A, -10, 0, &S::RhoVap, 22.08, 0.005},
        {RefrigerantId::R404A, 0, 0, &S::PsatBubble, 614.6, 0.05},
        {RefrigerantId::R404A, 0, 0, &S::PsatDew, 604.2, 0.05},
        {RefrigerantId::R717, 0, 0, &S::Psat, 429.4, 0.05},
        {RefrigerantId::R717, 0, 0, &S::RhoLiq, 638.6, 0.05},
        {RefrigerantId::R717, 0, 0, &S::hfg, 1260, 0.5},
        {RefrigerantId::R134a, 0, 0, &S::Psat, 292.8, 0.05},
        {RefrigerantId::R134a, 0, 0, &S::RhoLiq, 1295, 0.5},
        {RefrigerantId::R407C, 0, 0, &S::PsatBubble, 568.3, 0.05},
        {RefrigerantId::R407C, 0, 0, &S::PsatDew, 461.5, 0.05},
        {RefrigerantId::R407C, -10, -10, &S::PsatBubble, 406.6, 0.05},
        {RefrigerantId::R407C, -10, -10, &S::PsatDew, 321.9, 0.05},
    };
    for (const Reference& r : references) {
        const RefrigerantState state = stateOf(r.id, r.Tsat, r.Tvap);
        EXPECT_NEAR(state.*r.field, r.value, r.halfUnit)
            << refrigerantName(r.id) << " at " << r.Tsat << " degC, reference " << r.value;
    }
}

TEST(RefrigerantState, IdentitiesHoldForEveryRefrigerant) {
    const RefrigerantId usable[] = {RefrigerantId::R404A, RefrigerantId::R407C, RefrigerantId::R717,
                                    RefrigerantId::R134a, RefrigerantId::R22};
    for (RefrigerantId id : usable) {
        for (double t : {-40.0, -10.0, 0.0, 35.0, 50.0}) {
            SCOPED_TRACE(std::string(refrigerantName(id)) + " at " + std::to_string(t));
            const RefrigerantState s = stateOf(id, t, t);
            // Without superheat the vapour is saturated vapour.
            EXPECT_EQ(s.hSup, s.hVap);
            EXPECT_EQ(s.sSup, s.sVap);
            EXPECT_EQ(s.RhoSup, s.RhoVap);
            // Liquid internal energy equals its enthalpy, so its slope equals the liquid specific
            // heat.
            EXPECT_EQ(s.ULiq, s.hLiq);
            EXPECT_EQ(s.dULiqdT, s.CpLiq);
            EXPECT_EQ(s.Psat, (s.PsatBubble + s.PsatDew) / 2);
            // The saturated vapour density takes the dew pressure, not the mean.
            EXPECT_DOUBLE_EQ(s.RhoVap, 1000 * s.PsatDew / (s.ZVap * s.Rgas * (t + 273.15)));
            // u = h - p / rho with the dew pressure; p in kPa and rho in kg/m3 give kJ/kg.
            EXPECT_DOUBLE_EQ(s.UVap, s.hVap - s.PsatDew / s.RhoVap);
            // Only the two blends have separate bubble and dew pressures; each other refrigerant
            // in the list has one curve.
            if (id != RefrigerantId::R404A && id != RefrigerantId::R407C) {
                EXPECT_EQ(s.PsatBubble, s.PsatDew);
            }
        }
    }
}

TEST(RefrigerantState, InternalEnergySlopeIsTheForwardDifferenceOverOneKelvin) {
    const RefrigerantState at = stateOf(RefrigerantId::R134a, -5, -5);
    const RefrigerantState above = stateOf(RefrigerantId::R134a, -4, -4);
    // dUVapdT at -5 degC equals UVap at -4 minus UVap at -5, a one-sided difference with a 1 K
    // step.
    EXPECT_NEAR(at.dUVapdT, above.UVap - at.UVap, 1e-9);
}

TEST(RefrigerantState, ChangingRefrigerantChangesEveryProperty) {
    const RefrigerantState r22 = stateOf(RefrigerantId::R22, -10, 5);
    const RefrigerantState r717 = stateOf(RefrigerantId::R717, -10, 5);
    const double RefrigerantState::*fields[] = {
        &RefrigerantState::Psat,   &RefrigerantState::CpLiq,  &RefrigerantState::CpVap,
        &RefrigerantState::hLiq,   &RefrigerantState::hfg,    &RefrigerantState::ZVap,
        &RefrigerantState::RhoLiq, &RefrigerantState::RhoVap, &RefrigerantState::sLiq,
        &RefrigerantState::MuLiq,  &RefrigerantState::MuVap,  &RefrigerantState::kLiq,
        &RefrigerantState::kVap,   &RefrigerantState::Rgas,   &RefrigerantState::dUVapdT};
    // A field read from a fixed row rather than from the selected one would compare equal here.
    for (auto field : fields)
        EXPECT_NE(r22.*field, r717.*field);
}

TEST(RefrigerantState, FailsWhereNoStateExists) {
    struct Case {
        RefrigerantId id;
        double Tsat;
        double Tvap;
        RefrigerantFailure expected;
    };
    // R22's critical temperature in degC, which is 96.15.
    const double r22Critical = 369.3 - 273.15;
    // The critical temperature itself already fails, so the bound is inclusive. An infinite Tvap
    // is reported as NotANumber, like a NaN Tsat.
    const Case cases[] = {
        {RefrigerantId::R22, r22Critical, r22Critical, RefrigerantFailure::AtOrAboveCritical},
        {RefrigerantId::R22, 120, 130, RefrigerantFailure::AtOrAboveCritical},
        {RefrigerantId::R404A, NAN, 0, RefrigerantFailure::NotANumber},
        {RefrigerantId::R404A, 0, INFINITY, RefrigerantFailure::NotANumber},
        // CO2's critical point is 30.98 degC: a warm condenser has no liquid.
        {RefrigerantId::R744, 31, 31, RefrigerantFailure::AtOrAboveCritical},
        // The liquid specific heat fit grows without bound far below any evaporator.
        {RefrigerantId::R22, -200, -200, RefrigerantFailure::Implausible},
    };
    for (const Case& c : cases) {
        RefrigerantState state{};
        EXPECT_EQ(CalcRefrigerantState(LoadRefrigerantData(c.id), c.Tsat, c.Tvap, state),
                  c.expected)
            << refrigerantName(c.id) << " at " << c.Tsat;
        EXPECT_FALSE(describeRefrigerantFailure(c.expected).empty());
    }
    // A code that names no refrigerant has no row to evaluate.
    RefrigerantState state{};
    EXPECT_EQ(CalcRefrigerantState(NoRefrigerantData(), 0, 0, state),
              RefrigerantFailure::NoCoefficients);
}

TEST(RefrigerantState, JustBelowCriticalEveryOutputIsFinite) {
    // The internal-energy slope looks 1 K ahead, past the critical point.
    const RefrigerantState s = stateOf(RefrigerantId::R22, 369.3 - 273.15 - 0.5, 100);
    const double RefrigerantState::*fields[] = {&RefrigerantState::hfg, &RefrigerantState::RhoLiq,
                                                &RefrigerantState::UVap, &RefrigerantState::dUVapdT,
                                                &RefrigerantState::sSup};
    for (auto field : fields)
        EXPECT_TRUE(std::isfinite(s.*field));
}

// The plant's shorter calculations give exactly what the full one gives, field by field and
// failure by failure, for every refrigerant from deep below any evaporator to past the critical
// point (the pure refrigerants share one pressure curve, the blends have two).
TEST(RefrigerantState, SaturatedAndPressureOnlyAgreeBitForBitWithTheFullState) {
    using S = RefrigerantState;
    const double S::*saturatedFields[] = {
        &S::Psat,    &S::PsatBubble, &S::PsatDew, &S::CpLiq,  &S::CpVap,  &S::hLiq,
        &S::hfg,     &S::hVap,       &S::ZVap,    &S::RhoLiq, &S::RhoVap, &S::sLiq,
        &S::sfg,     &S::sVap,       &S::MuLiq,   &S::MuVap,  &S::kLiq,   &S::kVap,
        &S::dUVapdT, &S::dULiqdT,    &S::UVap,    &S::ULiq,   &S::Rgas};
    std::vector<RefrigerantId> ids;
    // Refrigerant ids run from 1 to kRefrigerantCount.
    for (int n = 1; n <= kRefrigerantCount; ++n)
        ids.push_back(static_cast<RefrigerantId>(n));
    // The grid spans -200, values either side of 0, 96.15 exactly at R22's critical point, 95.5
    // just below it, and NaN and infinity.
    const double temperatures[] = {-200, -40.123456789, -10,   -0.1, 0,   0.1,     25.5, 45,
                                   70,   95.5,          96.15, 150,  NAN, INFINITY};
    for (const RefrigerantId id : ids) {
        const RefrigerantCoeffs& r = LoadRefrigerantData(id);
        for (const double t : temperatures) {
            S full{};
            S saturated{};
            // With -1 as the start value, an output left unwritten differs from full.Psat.
            double Psat = -1;
            // The full state is the reference. Each shorter call must return the same failure code
            // and, on success, identical bits in every saturated field. Failed states are not
            // compared field by field.
            const RefrigerantFailure expected = CalcRefrigerantState(r, t, 0, full);
            EXPECT_EQ(CalcSaturatedRefrigerantState(r, t, saturated), expected);
            EXPECT_EQ(CalcSaturationPressure(r, t, Psat), expected);
            if (expected != RefrigerantFailure::None)
                continue;
            for (const auto field : saturatedFields)
                EXPECT_EQ(saturated.*field, full.*field) << refrigerantName(id) << " at " << t;
            EXPECT_EQ(Psat, full.Psat) << refrigerantName(id) << " at " << t;
        }
    }
}

}  // namespace
}  // namespace tarrow
