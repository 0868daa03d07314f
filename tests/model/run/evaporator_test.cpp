// The evaporator of a running sub-step: charge and zones, two-phase and superheat balances,
// frost and condensate.
#include "model/run/evaporator.h"

#include <gtest/gtest.h>

#include <cmath>

#include "plant_test_support.h"

namespace tarrow {
namespace {

using test::handSetPlant;
using test::r404a;

// A hand-set plant running at -18 degC evaporating with 5 K superheat and equal valve and coil
// flows of 0.06, plus the working values the step functions read from PlantWork: refrigerant
// properties at -18, suction gas at -13 and air on at -10 degC and 85 %.
struct RunningCoil {
    ModelState state = handSetPlant();
    PlantWork work;

    RunningCoil() {
        RunState& run = state.Run;
        run.TeSat = -18.0;
        run.SuperheatNow = 5;
        run.CompRunning = 1.0;
        run.OffTimeS = 0;
        run.EvapRefFlo = 0.06;
        run.TEVRefFlo = 0.06;
        run.CompPwr = 4.0;
        run.EvapFanPwr = 0.3;
        run.CondFanPwr = 0.3;
        run.hEvapIn = 250;
        work.E = r404a(-18);
        work.RE = work.E.Rgas / 1000;
        work.CvE = work.E.CpVap - work.RE * work.E.ZVap;
        work.Tsuc = -13;
        // The outlet enthalpy is saturated vapour plus 5 K of vapour specific heat, matching the 5
        // K superheat set on run.
        work.hEvapOut = work.E.hVap + 5 * work.E.CpVap;
        work.AirOn = MoistAirProps(-10, 0.85);
        work.hOn = work.AirOn.hAir;
        work.WOn = run.Wstore;
        // Both hold 2 to the power 0.8, the velocity factor that the expected effectiveness values
        // multiply into their exponents.
        work.v08 = std::pow(2.0, 0.8);
        work.EvapFaceVel08 = std::pow(2.0, 0.8);
    }
};

TEST(EvaporatorCharge, FirstSubStepFillsTheTwoPhaseZoneWithLiquid) {
    RunningCoil c;
    RunState& run = c.state.Run;
    // On the first sub-step the masses come from volumes, not from the flows: the expectations put
    // 0.0067 of the 0.01 coil volume as liquid and the rest as vapour.
    c.work.FirstOfRun = true;
    evaporatorChargeStep(run, c.state.Design, c.work);
    EXPECT_DOUBLE_EQ(run.EvapLiqMass, c.work.E.RhoLiq * 0.0067);
    EXPECT_DOUBLE_EQ(run.EvapVapMass, c.work.E.RhoVap * (0.01 - 0.0067));
    EXPECT_DOUBLE_EQ(run.EvapRefMass, run.EvapLiqMass + run.EvapVapMass);
    // The first sub-step uses the dry-air 1.005 for cpE, and the effectiveness follows 1 -
    // exp(-150*0.01*v08/(1.005*0.9)).
    EXPECT_EQ(c.work.cpE, 1.005);
    EXPECT_NEAR(run.EvapEffAir, 1 - std::exp(-150 * 0.01 * c.work.v08 / (1.005 * 0.9)), 1e-12);
}

TEST(EvaporatorCharge, LiquidFollowsTheFlowsAndCannotOverfillTheCoil) {
    RunningCoil c;
    RunState& run = c.state.Run;
    // The valve feeds 0.02 kg/s more than the coil draws off, so over a 0.1 s sub-step the liquid
    // grows from 6.0 by 0.002.
    run.TEVRefFlo = 0.08;
    run.EvapRefFlo = 0.06;
    evaporatorChargeStep(run, c.state.Design, c.work);
    EXPECT_NEAR(run.EvapLiqMass, 6.0 + 0.1 * 0.02, 1e-12);
    // The two-phase zone is the liquid's volume, and the superheat zone takes what is left of the
    // 0.01 coil volume.
    EXPECT_NEAR(run.EvapVol2ph, run.EvapLiqMass / c.work.E.RhoLiq, 1e-15);
    EXPECT_NEAR(run.EvapVol2ph + run.EvapVolSh, 0.01, 1e-15);
    // The wet coil's effective air specific heat includes the water condensed.
    EXPECT_GT(c.work.cpE, 1.005);

    // This much liquid cannot fit, so the two-phase zone is clamped to the whole coil and the
    // superheat volume and vapour mass drop to zero.
    run.EvapLiqMass = 100;
    evaporatorChargeStep(run, c.state.Design, c.work);
    EXPECT_EQ(run.EvapVol2ph, 0.01);
    EXPECT_EQ(run.EvapVolSh, 0);
    EXPECT_EQ(run.EvapVapMass, 0);
}

TEST(TwoPhaseZone, EvaporatingTemperatureMovesAtMostOneTenthOfAKelvin) {
    RunningCoil c;
    RunState& run = c.state.Run;
    // With little heat capacity, the computed change exceeds 0.1 K either way, so -18 moves only
    // to -17.9 with no draw-off and to -18.1 with a large one.
    c.state.Design.Point.EvapHeatCap = 0.1;  // a light coil: any imbalance hits the limit
    run.EvapRefMass = 0.01;
    c.work.cpE = 1.005;
    run.EvapEffAir = 0.5;
    run.EvapRefFlo = 0.0;  // nothing drawn off: the air warms the coil
    twoPhaseZoneStep(run, c.state.Design, c.work);
    EXPECT_DOUBLE_EQ(c.work.TeSatNew, -17.9);
    // The air leaves the two-phase zone at -10 - (-10 + 18) * 0.5 = -14.
    EXPECT_DOUBLE_EQ(run.TairOff2ph, -10 - (-10 + 18) * 0.5);

    run.EvapRefFlo = 1.0;  // far more drawn off than the air gives
    twoPhaseZoneStep(run, c.state.Design, c.work);
    EXPECT_DOUBLE_EQ(c.work.TeSatNew, -18.1);
}

TEST(TwoPhaseZone, CoilAboveTheStoreAirIsHeldAtItForTheRestOfTheSubStep) {
    RunningCoil c;
    RunState& run = c.state.Run;
    // This is above the -10 degC store air, so run.TeSat is pinned to -10, while work.TeSatNew
    // keeps its own computed value.
    run.TeSat = -9.95;
    twoPhaseZoneStep(run, c.state.Design, c.work);
    EXPECT_EQ(run.TeSat, -10);
    EXPECT_NE(c.work.TeSatNew, -10);
}

TEST(SuperheatZone, WithoutVolumeTheSuctionGasIsSaturatedAndTheAirLeavesTheTwoPhaseZone) {
    RunningCoil c;
    RunState& run = c.state.Run;
    // With no superheat volume the gas leaves saturated, and the air leaves at the two-phase
    // zone's -14. The expected 0.05 K is the old -18 less the new -18.05.
    run.EvapVolSh = 0;
    run.EvapVol2ph = 0.01;
    run.TairOff2ph = -14;
    c.work.cpE = 1.2;
    c.work.TeSatNew = -18.05;
    c.work.Q2ph = 8;
    superheatZoneStep(run, c.state.Design, c.work);
    EXPECT_NEAR(c.work.SuperheatNowNew, 0.05, 1e-12);
    EXPECT_TRUE(c.work.SuperheatNowNewSet);
    EXPECT_DOUBLE_EQ(run.TeAirOff, -14);
}

TEST(SuperheatZone, SuctionTemperatureMovesAtMostOneTenthOfAKelvinAndStaysBelowTenKAbove) {
    RunningCoil c;
    RunState& run = c.state.Run;
    c.work.cpE = 1.2;
    c.work.hSatE = MoistAirProps(-18, 1).hAir;
    c.work.TeSatNew = -18;
    // A near-zero zone capacity makes any imbalance hit the 0.1 K limit, so superheat goes from 5
    // to 5.1.
    c.state.Design.Point.EvapHeatCap = 1e-6;  // a light zone: any imbalance hits the limit
    run.EvapVapMass = 1e-4;
    run.EvapRefFlo = 0.0001;
    superheatZoneStep(run, c.state.Design, c.work);
    EXPECT_NEAR(c.work.SuperheatNowNew, 5.1, 1e-12);

    // -8 is already 10 K above the -18 saturation, which is the cap, so superheat stays at 10.
    c.work.Tsuc = -8;  // already 10 K above
    superheatZoneStep(run, c.state.Design, c.work);
    EXPECT_NEAR(c.work.SuperheatNowNew, 10, 1e-12);
}

TEST(SuperheatZone, FirstSubStepStartsFromTheSteadyZoneAndCarriesNoSuperheat) {
    RunningCoil c;
    RunState& run = c.state.Run;
    // The first sub-step starts from the steady zone. SuperheatNow becomes eps times the 8 K
    // between -10 air and -18 refrigerant, and QevapNew adds 8*eps*Cr to the two-phase 7. COP
    // divides by the 4.0 compressor power, and COSP by 4.6, which includes both 0.3 fans.
    c.work.FirstOfRun = true;
    c.work.Q2ph = 7;
    superheatZoneStep(run, c.state.Design, c.work);
    // This is the refrigerant-side capacity rate: vapour specific heat times the 0.06 flow.
    const double Cr = c.work.E.CpVap * 0.06;
    const double eps = 1 - std::exp(-30 * 0.01 * c.work.v08 / Cr);
    EXPECT_NEAR(run.SuperheatNow, 8 * eps, 1e-12);
    EXPECT_EQ(c.work.SuperheatNowNew, 0);
    EXPECT_NEAR(c.work.QevapNew, 7 + 8 * eps * Cr, 1e-12);
    EXPECT_NEAR(run.COP, c.work.QevapNew / 4, 1e-12);
    EXPECT_NEAR(run.COSP, c.work.QevapNew / 4.6, 1e-12);
}

TEST(SuperheatZone, CoefficientOfPerformanceNeverNegative) {
    RunningCoil c;
    RunState& run = c.state.Run;
    c.work.cpE = 1.2;
    // A negative duty, and later zero compressor power, each give a COP of 0 rather than a
    // negative or unbounded value.
    c.work.Q2ph = -50;
    superheatZoneStep(run, c.state.Design, c.work);
    EXPECT_EQ(run.COP, 0);
    run.CompPwr = 0.0;
    c.work.Q2ph = 5;
    superheatZoneStep(run, c.state.Design, c.work);
    EXPECT_EQ(run.COP, 0);
}

// Frost grows only below 0 degC; above it frost melts, and a clean coil drains condensate.
TEST(FrostWhileRunning, FrostMeltOrCondensate) {
    struct Case {
        double frost, TeSat;
        bool frosting, melting, condensing;
    };
    const Case cases[] = {
        {0, -5, true, false, false},
        {3, -5, true, false, false},
        {3, 2, false, true, false},
        {0, 2, false, false, true},
    };
    for (const Case& k : cases) {
        RunningCoil c;
        RunState& run = c.state.Run;
        run.Tstore = 10.0;
        run.Wstore = 0.006;
        run.TevapAirOn = 10;
        run.TeAirOff = 6.0;
        run.TeSat = k.TeSat;
        run.FrostMass = k.frost;
        run.EvapEffAir = 0.6;
        c.work.WOn = 0.006;
        frostWhileRunningStep(run, c.state.Design, c.work);
        // The coil's saturation humidity is capped at the incoming 0.006, so a coil that is warm
        // enough removes nothing. The removal is the humidity drop times 0.9.
        const double WsatE = std::min(MoistAirProps(k.TeSat, 1).W, 0.006);
        EXPECT_NEAR(run.WeAirOff, 0.006 - (0.006 - WsatE) * 0.6, 1e-15);
        const double removal = (0.006 - run.WeAirOff) * 0.9;
        EXPECT_EQ(run.FrostRate, k.frosting ? removal : 0) << k.frost << " " << k.TeSat;
        EXPECT_EQ(run.MeltRate > 0, k.melting);
        // Condensate is the removal on a clean coil above freezing and the melt water on a frosted
        // one. It is zero while frosting.
        EXPECT_EQ(run.CondensFlo, k.condensing ? removal : k.melting ? run.MeltRate : 0.0);
        if (k.frosting) {
            // Frost formation releases 333.5 per unit mass, the latent heat these tests use for
            // ice.
            EXPECT_DOUBLE_EQ(c.work.Qfrost, 333.5 * removal);
        }
    }
}

}  // namespace
}  // namespace tarrow

namespace tarrow {
namespace {

TEST(FrostMelting, FollowsTheMeanAirTemperatureAboveFreezingAndNeverGrowsIce) {
    RunningCoil c;
    RunState& run = c.state.Run;
    run.TevapAirOn = 6;
    run.TeAirOff = 2.0;
    // The 4 here is both the mean of 6 and 2 and their difference, times 1.0 over 333.5. Air below
    // freezing gives zero, never a negative melt rate.
    EXPECT_NEAR(frostMeltRate(run, c.state.Design, c.work), 1.0 * 4 / 333.5, 1e-15);
    run.TevapAirOn = -18;
    run.TeAirOff = -19.0;
    EXPECT_EQ(frostMeltRate(run, c.state.Design, c.work), 0);
}

}  // namespace
}  // namespace tarrow
