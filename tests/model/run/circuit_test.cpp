// The parts of the running circuit: lines, suction-line heat exchanger, compressor, condenser
// and expansion valve.
#include <gtest/gtest.h>

#include <cmath>

#include "model/run/compressor.h"
#include "model/run/condenser.h"
#include "model/run/expansion_valve.h"
#include "model/run/heat_exchange.h"
#include "model/run/plant_lines.h"
#include "model/run/suction_line_heat_exchanger.h"
#include "plant_test_support.h"

namespace tarrow {
namespace {

using test::handSetPlant;
using test::r404a;

// A running sub-step's working values at -5 / 40 degC.
PlantWork runningWork(const RunState& run) {
    // The evaporator outlet and inlet pressures sit 5 below and 5 above the evaporating saturation
    // pressure. The expansion valve tests place the valve inlet between these two equalising
    // pressures, or below both.
    PlantWork work;
    work.E = r404a(run.TeSat);
    work.C = r404a(run.TcSat);
    work.RE = work.E.Rgas / 1000;
    work.CvE = work.E.CpVap - work.RE * work.E.ZVap;
    work.PeOut = work.E.Psat - 5;
    work.PeIn = work.E.Psat + 5;
    // With runningPlant's -5 degC saturation and 5 K superheat, the suction temperature is 0 degC.
    work.Tsuc = run.TeSat + run.SuperheatNow;
    // The condenser density is taken halfway between the saturated vapour and liquid densities at
    // 40 degC.
    work.rhoC = (work.C.RhoVap + work.C.RhoLiq) / 2;
    work.w08 = std::pow(2.0, 0.8);
    work.v08 = std::pow(2.0, 0.8);
    return work;
}

// A hand-set plant caught mid-run. The evaporator and valve flows are both 0.08, so the
// condenser's liquid stays put unless a test changes one of them. The line pressures are offset
// from saturation so compressor tests can tell line pressures from saturation pressures.
ModelState runningPlant() {
    ModelState state = handSetPlant();
    RunState& run = state.Run;
    run.TeSat = -5.0;
    run.TcSat = 40.0;
    run.PeSat = r404a(-5).Psat;
    run.PcSat = r404a(40).Psat;
    run.SuperheatNow = 5;
    run.CompRunning = 1.0;
    run.OffTimeS = 0;
    run.EvapRefFlo = 0.08;
    run.TEVRefFlo = 0.08;
    run.CompSpd = 1445.0;
    run.CompSpdSet = 1445;
    run.TsucLineOutNow = 2;
    run.TslhxVapOut = 10;
    run.TliqCondOut = 35.0;
    // The suction line ends 10 below the evaporating pressure and the discharge line starts 20
    // above the condensing pressure. Later compressor sub-steps must therefore give a ratio of
    // (PcSat + 20) / (PeSat - 10).
    run.PsucLineOut = run.PeSat - 10;
    run.PdisLine = run.PcSat + 20;
    run.TdisCalc = 70;
    run.CondAirFlo = 1.2;
    return state;
}

TEST(RefrigerantLine, WithoutFlowNoFrictionAndTheSameConductance) {
    // At zero flow the friction drop must be exactly 0. The conductance must equal its value at
    // 0.08.
    const PlantLine line = plantLine(RefLine{3.0, 28.58, 4.0, 5.0}, 26.142);
    const LineLosses flowing = lineLosses(line, 0.08, 1.2e-5, 20, 0.012);
    const LineLosses still = lineLosses(line, 0, 1.2e-5, 20, 0.012);
    EXPECT_GT(flowing.dP, 0);
    EXPECT_EQ(still.dP, 0);
    EXPECT_DOUBLE_EQ(still.UA, flowing.UA);
    EXPECT_GT(still.UA, 0);
}

// The line's fixed terms are worked out once per plant step; the losses are still exactly what
// the line routines give, for laminar and turbulent flow.
TEST(RefrigerantLine, LossesAreExactlyThoseOfTheLineRoutines) {
    // The record's fields are checked against the arguments LineDP and LineHeatGain take. 7.5 goes
    // in as the length, 22.23 mm becomes D in metres, and 19 mm is added to half of D for the
    // outer radius.
    const RefLine record{7.5, 22.23, 6.0, 19.0};
    const double DiMm = 20.193;
    const PlantLine line = plantLine(record, DiMm);
    const double D = 22.23 / 1000;
    // The four flows run from 1e-5 to 0.6, so both laminar and turbulent flow are covered.
    for (const double flow : {1e-5, 0.003, 0.08, 0.6}) {
        const LineLosses losses = lineLosses(line, flow, 1.2e-5, 20, 0.012);
        // Exact equality rather than a tolerance. The precomputed line terms must reproduce the
        // routines' arithmetic bit for bit.
        EXPECT_EQ(losses.dP, LineDP(flow, D, DiMm / 1000, 7.5, 6, 1.2e-5, 20).dP) << flow;
        const LineHeat heat = LineHeatGain(flow, 0.9, 7.5, DiMm / 2000, 19.0 / 1000 + D / 2, D / 2,
                                           -5, 20, 0, 1.2e-5, 0.012);
        // The line routines give the conductance 1000 times larger than lineLosses' UA.
        EXPECT_EQ(losses.UA, heat.Conductance / 1000) << flow;
    }
}

TEST(RefrigerantLine, NodeFollowsItsInletWithoutHeatGainAndHoldsItsSteadyState) {
    // No conductance: the outlet approaches the inlet with rate 2 cpm / Cn.
    const double Tout = lineNodeOutlet(5, -3, 20, 0.07, 0, 1.5);
    // Worked example: the node starts at 5 against a -3 inlet, a gap of 8. The rate is 2 × 0.07 /
    // 1.5 ≈ 0.0933, times the 0.1 factor, so the gap shrinks to 8·e^-0.00933 ≈ 7.93, leaving Tout
    // ≈ 4.93.
    EXPECT_NEAR(Tout, -3 + std::exp(-2 * 0.07 / 1.5 * 0.1) * (5 + 3), 1e-12);
    // At its steady state (A / B) the node stays put.
    const double cpm = 0.07, UA = 0.002, Tin = -3, Tamb = 20;
    // Worked example: (2·0.07·-3 + 0.002·(40 + 3)) / 0.142 = (-0.42 + 0.086) / 0.142 ≈ -2.35.
    const double steady = (2 * cpm * Tin + UA * (2 * Tamb - Tin)) / (2 * cpm + UA);
    EXPECT_NEAR(lineNodeOutlet(steady, Tin, Tamb, cpm, UA, 1.5), steady, 1e-12);
}

TEST(SuctionLine, FirstSubStepOfTheRunStartsFromTheSteadyOutlet) {
    ModelState state = runningPlant();
    RunState& run = state.Run;
    run.TambLines = 7.5;
    PlantWork work = runningWork(run);
    preparePlantLines(state.Design, work);
    work.FirstOfRun = true;
    suctionLineStep(run, state.Design, work);
    const double Tsuc = work.Tsuc;
    // The heat gained divided by CpVap times the 0.08 flow is the temperature rise. Dividing that
    // by the 7.5 K gap between the ambient and the 0 degC suction gives the fraction of the way to
    // ambient.
    const double eps = (run.QsucLine / (work.E.CpVap * 0.08)) / (7.5 - Tsuc);
    EXPECT_NEAR(run.TsucLineOutNow, Tsuc + (7.5 - Tsuc) * eps, 1e-12);
    EXPECT_EQ(work.TsucLineOutNowNew, run.TsucLineOutNow);
    EXPECT_DOUBLE_EQ(run.PsucLineIn, work.PeOut);
    EXPECT_LT(run.PsucLineOut, run.PsucLineIn);

    // Later sub-steps leave the present outlet to the end of the sub-step.
    work.FirstOfRun = false;
    // An outlet far from any steady value shows that a later sub-step writes only
    // TsucLineOutNowNew and leaves the present outlet alone.
    run.TsucLineOutNow = -20;
    suctionLineStep(run, state.Design, work);
    EXPECT_EQ(run.TsucLineOutNow, -20);
    EXPECT_GT(work.TsucLineOutNowNew, -20);
}

TEST(Counterflow, EffectivenessOfTheExchanger) {
    // The first argument acts as UA. 0.2 over equal stream rates of 0.1 gives NTU 2, and with
    // equal rates effectiveness is NTU / (1 + NTU) = 2/3.
    const CounterflowExchange equal = counterflowExchange(0.2, 0.1, 0.1);
    EXPECT_DOUBLE_EQ(equal.eps, 2.0 / 3.0);
    EXPECT_DOUBLE_EQ(equal.Cmin, 0.1);

    const CounterflowExchange unequal = counterflowExchange(0.2, 0.2, 0.1);
    // With rates 0.2 and 0.1, Cr is 0.5 and NTU is 0.2 / 0.1 = 2. The exponent is -NTU(1 - Cr) =
    // -1.
    const double e = std::exp(-2 * 0.5);
    EXPECT_NEAR(unequal.eps, (1 - e) / (1 - 0.5 * e), 1e-12);
    EXPECT_DOUBLE_EQ(unequal.Cmin, 0.1);

    // A stream that hardly flows counts as 1e-7 kW/K.
    EXPECT_DOUBLE_EQ(counterflowExchange(0.2, 0.1, 1e-9).Cmin, 1e-7);
    // With no flow on either side, the effectiveness is exactly 0 rather than a value built from
    // the 1e-7 floor.
    EXPECT_EQ(counterflowExchange(0.2, 0, 0).eps, 0);
}

TEST(SuctionLineHeatExchanger, NotFittedPassesBothStreamsThrough) {
    ModelState state = runningPlant();
    // Zero effectiveness stands for no exchanger. The vapour keeps the 2 degC suction-line outlet
    // and the liquid keeps the 35 degC condenser outlet.
    state.Design.SlhxEff = 0.0;
    RunState& run = state.Run;
    const PlantWork work = runningWork(run);
    slhxStep(run, state.Design, work);
    EXPECT_EQ(run.Qslhx, 0);
    EXPECT_EQ(run.TslhxVapOut, run.TsucLineOutNow);
    EXPECT_EQ(run.TslhxLiqOut, 35);
}

TEST(SuctionLineHeatExchanger, WhatTheLiquidLosesTheVapourGains) {
    ModelState state = runningPlant();
    RunState& run = state.Run;
    run.TEVRefFlo = 0.07;
    const PlantWork work = runningWork(run);
    slhxStep(run, state.Design, work);
    EXPECT_GT(run.Qslhx, 0);
    // Energy balance: the vapour side uses the evaporator's CpVap with the 0.08 evaporator flow.
    // The liquid side uses the condenser's CpLiq with the 0.07 valve flow.
    EXPECT_NEAR((run.TslhxVapOut - run.TsucLineOutNow) * work.E.CpVap * 0.08, run.Qslhx, 1e-12);
    EXPECT_NEAR((35 - run.TslhxLiqOut) * work.C.CpLiq * 0.07, run.Qslhx, 1e-12);

    // With no suction flow the vapour leaves as it came.
    run.EvapRefFlo = 0.0;
    slhxStep(run, state.Design, work);
    EXPECT_EQ(run.TslhxVapOut, run.TsucLineOutNow);
}

TEST(SuctionLineHeatExchanger, AnUnsetLiquidTemperatureCountsAsZeroThenStartsFromSaturation) {
    ModelState state = runningPlant();
    RunState& run = state.Run;
    // clear() leaves the liquid temperature unset, and the exchanger then reads it as 0 degC.
    run.TliqCondOut.clear();
    run.SubcoolNow = 3;
    run.TsucLineOutNow = 2;
    const PlantWork work = runningWork(run);
    slhxStep(run, state.Design, work);
    EXPECT_LT(run.Qslhx, 0);  // 0 degC liquid against 2 degC vapour
    // Afterwards the liquid temperature is restarted at 40 - 3 = 37, the condensing temperature
    // less SubcoolNow.
    EXPECT_DOUBLE_EQ(run.TliqCondOut, 37);
}

TEST(Compressor, FirstSubStepOfTheRunCompressesBetweenTheSaturationPressures) {
    ModelState state = runningPlant();
    RunState& run = state.Run;
    PlantWork work = runningWork(run);
    work.FirstOfRun = true;
    compressorStep(run, state.Design, work);
    // On the first sub-step the compressor works between the saturation pressures, not the line
    // pressures.
    EXPECT_EQ(run.PcompSuc, run.PeSat.number());
    EXPECT_EQ(run.PcompDis, run.PcSat);
    EXPECT_DOUBLE_EQ(run.PRatio, run.PcSat / run.PeSat);

    work.FirstOfRun = false;
    compressorStep(run, state.Design, work);
    EXPECT_DOUBLE_EQ(run.PRatio, (run.PcSat + 20) / (run.PeSat - 10));
    EXPECT_GT(run.CompRefFlo, 0);
    EXPECT_GT(run.TdisCalc, run.TcSat);
    EXPECT_GT(run.CompPwr, run.CompShaftPwr);
    EXPECT_GT(run.TmotorRise, 0);
}

TEST(Compressor, PressureRatioAtOrBelowOneIsRaised) {
    ModelState state = runningPlant();
    RunState& run = state.Run;
    // Suction is set above discharge so the raw ratio falls below 1.
    run.PsucLineOut = run.PdisLine + 1;
    PlantWork work = runningWork(run);
    compressorStep(run, state.Design, work);
    EXPECT_EQ(run.PRatio, 1.0001);
    EXPECT_TRUE(std::isfinite(run.CompPwr));
}

TEST(Compressor, StagesShareTheSweptVolumeAndTheMotorLoad) {
    ModelState all = runningPlant();
    all.Design.Controls.NumComps = 4.0;
    all.Run.StagesOn = 4.0;
    ModelState half = all;
    // Two of four stages should deliver half the flow at the same motor efficiency.
    half.Run.StagesOn = 2.0;
    // No stages set: the whole swept volume.
    ModelState unset = all;
    unset.Run.StagesOn.clear();
    const PlantWork work = runningWork(all.Run);
    compressorStep(all.Run, all.Design, work);
    compressorStep(half.Run, half.Design, work);
    compressorStep(unset.Run, unset.Design, work);
    EXPECT_NEAR(half.Run.CompRefFlo, all.Run.CompRefFlo / 2, 1e-15);
    EXPECT_DOUBLE_EQ(half.Run.CompMotorEff, all.Run.CompMotorEff);

    EXPECT_DOUBLE_EQ(unset.Run.CompRefFlo, all.Run.CompRefFlo);
}

TEST(Compressor, ShaftPowerAboveTheRatingLoadsTheMotorFully) {
    ModelState state = runningPlant();
    // A tiny rating puts the shaft power above it. The expected efficiency of 0.95 is then the
    // motor's full-load value.
    state.Design.Point.CompMotorRating = 0.01;
    const PlantWork work = runningWork(state.Run);
    compressorStep(state.Run, state.Design, work);
    EXPECT_NEAR(state.Run.CompMotorEff, 0.95, 1e-12);
}

TEST(Compressor, StandingStillDrawsNothingAndKeepsTheDischargeTemperature) {
    ModelState state = runningPlant();
    RunState& run = state.Run;
    run.CompSpd = 0.0;
    run.CompSpdSet = 0;
    // TmotorRise 4 and runningPlant's discharge temperature of 70 must both survive a standstill
    // step.
    run.TmotorRise = 4;
    const PlantWork work = runningWork(run);
    compressorStep(run, state.Design, work);
    EXPECT_EQ(run.CompRefFlo, 0);
    EXPECT_EQ(run.CompShaftPwr, 0);
    EXPECT_EQ(run.CompPwr, 0);
    EXPECT_EQ(run.TdisCalc, 70);
    EXPECT_EQ(run.TmotorRise, 4);
}

TEST(Condenser, WithAReceiverTheLiquidLeavesSaturated) {
    ModelState state = runningPlant();
    RunState& run = state.Run;
    // With a receiver, the 2 held as liquid is cleared, and the whole 0.03 volume counts as
    // condensing.
    run.CondMassLiq = 2;
    PlantWork work = runningWork(run);
    work.hCondIn = work.C.hVap + 20;
    condenserStep(run, state.Design, work);
    EXPECT_EQ(run.CondMassLiq, 0);
    EXPECT_EQ(run.CondVolSub, 0);
    EXPECT_DOUBLE_EQ(run.CondVolCond, 0.03);
    EXPECT_DOUBLE_EQ(run.CondMassVap, work.C.RhoVap * 0.03);
    EXPECT_EQ(run.SubcoolNow, 0);
    EXPECT_EQ(run.TliqCondOut, 40);
    EXPECT_EQ(work.TliqCondOutNew, work.TcSatNew);
    EXPECT_TRUE(work.TliqCondOutNewSet);
}

TEST(Condenser, LiquidInventoryFollowsTheFlowsAndNeverEmpties) {
    ModelState state = runningPlant();
    state.Design.ReceiverFitted = 0.0;
    RunState& run = state.Run;
    run.CondMassLiq = 1.0;
    run.TEVRefFlo = 0.09;
    run.EvapRefFlo = 0.08;
    PlantWork work = runningWork(run);
    work.hCondIn = work.C.hVap + 20;
    condenserStep(run, state.Design, work);
    // Worked example: the valve draws 0.09 while the evaporator passes 0.08. The expectation takes
    // 0.1 × 0.01 = 0.001 off the 1.0 held.
    EXPECT_NEAR(run.CondMassLiq, 1.0 - 0.1 * 0.01, 1e-15);
    EXPECT_NEAR(run.CondVolSub, run.CondMassLiq / work.C.RhoLiq, 1e-15);
    EXPECT_NEAR(run.CondVolCond, 0.03 - run.CondVolSub, 1e-15);
    EXPECT_LT(work.TliqCondOutNew, 40);  // subcooled
    // The subcooling is measured against the 35 degC liquid temperature runningPlant set, not
    // against the new outlet value.
    EXPECT_NEAR(run.SubcoolNow, 40 - 35, 1e-12);

    // An inventory below 0.001 is raised to 0.001, so the liquid never empties.
    run.CondMassLiq = 0.0005;
    condenserStep(run, state.Design, work);
    EXPECT_EQ(run.CondMassLiq, 0.001);

    // The first sub-step of the run keeps the inventory it starts with.
    run.CondMassLiq = 1.0;
    work.FirstOfRun = true;
    condenserStep(run, state.Design, work);
    EXPECT_EQ(run.CondMassLiq, 1.0);
}

TEST(Condenser, ShutValveLeavesTheLiquidAtSaturationAndOnlyCondensingRejectsHeat) {
    ModelState state = runningPlant();
    state.Design.ReceiverFitted = 0.0;
    RunState& run = state.Run;
    run.CondMassLiq = 1.0;
    run.CondVolSub = 0.001;
    run.CondVolCond = 0.029;
    run.TEVRefFlo = 0.0;
    PlantWork work = runningWork(run);
    work.FirstOfRun = true;
    work.hCondIn = work.C.hVap + 20;
    condenserStep(run, state.Design, work);
    EXPECT_EQ(work.TliqCondOutNew, 40);
    // The air side's capacity is 1.005 × 1.2, with 1.2 being runningPlant's condenser air flow.
    // The heat is scaled by the condensing share 0.029 / 0.03 of the volume and by 40 - 25.
    const double eps = 1 - std::exp(-60 * 0.03 * work.w08 / (1.005 * 1.2));
    EXPECT_NEAR(run.Qcond, eps * 1.005 * 1.2 * (0.029 / 0.03) * (40 - 25), 1e-9);
    // Gas condensing with nothing drawn off warms the condenser.
    EXPECT_GT(work.TcSatNew, 40);
}

TEST(ExpansionValve, ShutsAtOnceBelowTheEqualisingPressure) {
    ModelState state = runningPlant();
    RunState& run = state.Run;
    PlantWork work = runningWork(run);
    // An inlet 1 below the outlet pressure is below both equalising pressures.
    work.PtevIn = work.PeOut - 1;
    ASSERT_EQ(expansionValveStep(run, state.Design, test::r404aCoeffs(), work),
              RefrigerantFailure::None);
    EXPECT_EQ(work.TEVRefFloNew, 0);
}

TEST(ExpansionValve, EqualisesOnTheOutletExternallyAndOnTheInletInternally) {
    ModelState state = runningPlant();
    RunState& run = state.Run;
    PlantWork work = runningWork(run);
    work.PtevIn = (work.PeOut + work.PeIn) / 2;  // between the two equalising pressures
    ASSERT_EQ(expansionValveStep(run, state.Design, test::r404aCoeffs(), work),
              RefrigerantFailure::None);
    EXPECT_GT(work.TEVRefFloNew, 0);
    // Internal equalising compares against the higher inlet pressure PeIn. An inlet below that
    // shuts the valve.
    state.Design.Controls.TevExternalEq = 0.0;
    ASSERT_EQ(expansionValveStep(run, state.Design, test::r404aCoeffs(), work),
              RefrigerantFailure::None);
    EXPECT_EQ(work.TEVRefFloNew, 0);
}

TEST(ExpansionValve, ApproachesItsSteadyFlowAtItsResponseRate) {
    ModelState state = runningPlant();
    RunState& run = state.Run;
    run.TEVRefFlo = 0.0;
    PlantWork work = runningWork(run);
    work.TevDecay = lagDecay(state.Design.TevRate);
    work.PtevIn = work.C.Psat - 50;
    const double Pb = r404a(work.Tsuc).Psat;
    const double Peq = work.PeOut;
    const double mInf =
        1e-5 * ((Pb - run.PeSat) - 12) * std::sqrt(2 * work.C.RhoLiq * (work.PtevIn - Peq));
    ASSERT_GT(mInf, 0);
    ASSERT_EQ(expansionValveStep(run, state.Design, test::r404aCoeffs(), work),
              RefrigerantFailure::None);
    // The valve starts from zero, so one sub-step covers 1 - e^-0.04605 ≈ 4.5 % of the way to
    // mInf.
    EXPECT_NEAR(work.TEVRefFloNew, (1 - std::exp(-0.4605 * 0.1)) * mInf, 1e-15);

    // A bulb too cold to open the valve against its static setting shuts it.
    state.Design.Point.dPdTe = 1000.0;
    ASSERT_EQ(expansionValveStep(run, state.Design, test::r404aCoeffs(), work),
              RefrigerantFailure::None);
    EXPECT_EQ(work.TEVRefFloNew, 0);
}

TEST(ExpansionValve, ReportsABulbStateThatCannotBeComputed) {
    ModelState state = runningPlant();
    PlantWork work = runningWork(state.Run);
    // A suction temperature of 200 degC puts the bulb at or above the critical point. The step
    // then reports a failure instead of a flow.
    work.Tsuc = 200;
    EXPECT_EQ(expansionValveStep(state.Run, state.Design, test::r404aCoeffs(), work),
              RefrigerantFailure::AtOrAboveCritical);
}

}  // namespace
}  // namespace tarrow
