/*
 * Provides fixtures for plant tests: R404A coefficients and saturated states, and a hand-sized
 * plant whose design point is written in directly rather than computed. handSetPlant starts from
 * freshSession and selects the refrigerant. It then fills in the design values, the design point
 * and a run state whose volumes and masses agree with each other. Tests can therefore call single
 * step functions on it without running a design-point calculation.
 */
#pragma once

#include <gtest/gtest.h>

#include "model/properties/refrigerant_state.h"
#include "model/run/plant_work.h"
#include "model/state/model_state.h"

namespace tarrow::test {

inline const RefrigerantCoeffs& r404aCoeffs() {
    return LoadRefrigerantData(RefrigerantId::R404A);
}

// The refrigerant state of R404A at a saturation temperature.
inline RefrigerantState r404a(double Tsat) {
    // A failed CalcRefrigerantState is recorded as a test failure, but the state is still
    // returned, so the caller gets whatever the call left in it.
    RefrigerantState state{};
    EXPECT_EQ(CalcRefrigerantState(r404aCoeffs(), Tsat, 0, state), RefrigerantFailure::None);
    return state;
}

// A plant of about 10 kW on R404A whose design values are set by hand to plausible sizes: good
// enough for the parts of a step that do not depend on a balanced design point (fans, off-cycle,
// defrost, energy, cut-outs). The compressor is off, nothing is frosted, the store is at -10 degC
// and the outdoor air at 25 degC.
inline ModelState handSetPlant() {
    ModelState state = freshSession();
    DesignData& d = state.Design;
    d.RefrigerantId = 1.0;
    selectRefrigerant(state);
    d.EvapDryVol = 0.01;
    d.EvapFaceVel = 2.0;
    d.EvapAirDP = 0.15;
    d.EvapFanPctFlow = 0.3;
    d.EvapFanPctPressure = 0.7;
    d.EvapFanAeroEffMax = 0.6;
    d.EvapFanMotorEffMax = 0.5;
    d.CondDryVol = 0.03;
    d.CondFanAeroEffMax = 0.6;
    d.CondFanMotorEffMax = 0.5;
    d.SuctionLine = {3.0, 28.58, 4.0, 5.0};
    d.LiquidLine = {3.0, 15.88, 4.0, 5.0};
    d.HotGasLine = {1.0, 22.23, 4.0, 5.0};
    d.SlhxEff = 0.7;
    d.ReceiverFitted = 1.0;
    d.CondHiCutOut = 67.0;
    d.EvapLoCutOut = -40.0;
    d.TevCapFactor = 1.0;
    d.TevRate = 0.4605;
    d.CompSweptVol = 1.2e-4;
    d.CompClearance = 0.04;
    d.CompPolyEff = 0.85;
    d.CompMechEff = 0.95;
    d.CompMotorEffMax = 0.95;
    d.CompHeatToSuction = 0.9;
    d.Controls.ThermoMode = 3.0;
    d.Controls.EvapFanWhenThermoOff = 1.0;
    d.Controls.DefrostOption = 1.0;
    d.Controls.DefrostHeaterKW = 2.0;
    d.Controls.DefrostFanPct = 100.0;
    d.Controls.DefrostIntervalMin = 240.0;
    d.Controls.DefrostDurationMin = 20.0;
    d.Controls.CondFanDelayS = 10.0;
    d.Controls.NumComps = 1.0;
    d.Controls.TevExternalEq = 1.0;

    DesignPoint& p = d.Point;
    // Ideal-gas air density at 101325 Pa and 283.15 K with R = 287 J/(kg K). The loss coefficient
    // is chosen so that coefficient times density times 0.76 squared gives back the 0.15 kPa
    // design pressure drop.
    const double rhoEvap = 101325 / 287.0 / 283.15;
    p.EvapAirVolFlo = 0.76;
    p.EvapFaceArea = 0.38;
    p.EvapAirLossCoef = 0.15 / (0.76 * 0.76 * rhoEvap);
    p.EvapFanVmax = 0.76 / 0.3;
    // The motor rating is 25 % above the shaft power at design, 0.15 x 0.76 / 0.504. Here 0.504 is
    // what fanPartSpeedEfficiency gives for a 0.6 peak aero efficiency at 30 % flow.
    p.EvapFanMotorRating = 1.25 * 0.15 * 0.76 / 0.504;
    p.EvapFanPwrMax = 1.25 * 0.5;
    p.FrostMassMax = 56.0;
    p.RefDPCoef = {20.0, 200.0};
    p.EvapHeatCap = 32.0;
    p.EvapUA2ph = 150.0;
    p.EvapUASh = 30.0;
    p.EvapUA = 1.0;
    p.EvapShFactor = 0.001;
    p.CondHeatCap = 32.0;
    p.CondUACond = 60.0;
    p.CondUASub = 60.0;
    const double rhoCond = 101325 / 287.0 / 298.15;
    // A zero a makes the curve straight, as the fan-curve test finds for a design point at 30 %
    // flow and 70 % pressure. With a at zero, b is -pmax / Vmax.
    p.CondFanCurve.a = 0.0;
    p.CondFanCurve.b = -0.12 / 0.7 / (1.0 / 0.3);
    p.CondFanCurve.pmax = 0.12 / 0.7;
    p.CondAirLossCoef = 0.12 / rhoCond;
    p.CondFanVmax = 1.0 / 0.3;
    p.CondFaceArea = 1.0 / 3.0;
    p.CondFanMotorRating = 1.25 * 0.12 / 0.504;
    p.CondFanPwrMax = 1.25 * 0.12 / 0.504 / 0.5 * 1.25;
    p.SucLineDi = 26.142;
    p.LiqLineDi = 14.052;
    p.HgLineDi = 20.198;
    p.SucLineVol = 0.0016;
    p.LiqLineVol = 0.00047;
    p.HgLineVol = 0.00032;
    p.SucLineHeatCap = 1.12;
    p.LiqLineHeatCap = 0.45;
    p.HgLineHeatCap = 0.22;
    p.EvapDutyScaled = 10 * 0.579462 / 60;
    p.CompMotorRating = 3.0;
    p.TevK = 1e-5;
    p.dPdTe = 12.0;

    state.Store.ElecLoadCont = 0.5;

    RunState& r = state.Run;
    r.Tstore = -10.0;
    r.RHstore = 0.85;
    r.Wstore = 0.00137;
    r.TcAirOn = 25.0;
    r.TevapAirOn = -10.0;
    r.TeSat = -12.0;
    r.TcSat = 28.0;
    r.TeAirOff = -11.0;
    r.TairOff2ph = -11.0;
    r.WeAirOff = 0.0012;
    r.EvapAirMassOff = 0.9;
    r.EvapFaceVelNow = 2.0;
    r.EvapFanSpd = 1.0;
    r.EvapFanSpdSet = 1;
    r.EvapFanEnable = 1;
    r.CondFanSpd = 1.0;
    r.CondFanSpdSet = 1;
    r.CondFanOn = 1.0;
    r.CompRunning = 0.0;
    r.OffTimeS = 60;
    r.DefrostOn = 0.0;
    r.DefrostHeaterEnable = 1;
    // The two-phase and superheated volumes add up to EvapDryVol (0.01 m3). The liquid and vapour
    // masses add up to EvapRefMass, and EvapVapFrac is vapour over that total.
    r.EvapVol2ph = 0.0067;
    r.EvapVolSh = 0.0033;
    r.EvapLiqMass = 6.0;
    r.EvapVapMass = 0.05;
    r.EvapRefMass = 6.05;
    r.EvapVapFrac = 0.05 / 6.05;
    // The condenser holds no liquid, and its condensing volume is the whole CondDryVol of 0.03 m3.
    r.CondMassLiq = 0.0;
    r.CondMassVap = 3.0;
    r.CondVolCond = 0.03;
    r.SubStepCount = 1000;
    r.kWhrs = 0.0;
    r.StoreElecLoad = 0.0;
    return state;
}

}  // namespace tarrow::test
